#pragma once
// The discard after a seven: my hand as two rows of counted cards (resources, commodities) and the discard pile. A
// tap on a hand card lays one card of its kind on the pile, a tap on the pile takes one back; the counter shows the
// chosen against the due number and the discard button and arrows wake exactly when they are equal. The view works
// on a copy of my hand, so a refused discard leaves the hand record as the game keeps it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/board/scene_object_pool.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_trading_card_holder.hpp"
#include "platform/events/subscription_list.hpp"
#include "session/game/game_controller.hpp"

namespace gui {

enum class CardDiscardsPopupWidget : std::uint8_t {
    Backdrop,
    Panel,
    Title,
    Close,
    Hint,
    HandCaption,
    Resources,
    Commodities,
    PileCaption,
    Pile,
    LeftArrow,
    RightArrow,
    Counter,
    DiscardButton,
    Error,
    Parking,
};

struct UICardDiscardModel : UICardModel
{
    bool IsDiscardedCard = false;
    bool IsPlayerCard = false;
};

struct UICardDiscardsModel
{
    std::vector<UICardDiscardModel> Resources;
    std::vector<UICardDiscardModel> Commodities;
};

class IUICardDiscardsPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<const session::ResourceDiscardsModel&>& Discard() = 0;
    virtual void Initialize(const UICardDiscardsModel& model) = 0;
    virtual void SetGameResources(const BrimholtGameplay::Models::GamePlayerModel& player) = 0;
    // The reason a discard was refused; empty hides it.
    virtual void ShowError(const std::string& text) = 0;
};

class UICardDiscardsPopupView final : public UIFullScreenPopupView, public virtual IUICardDiscardsPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UICardDiscardsPopupView(const UICardDiscardsPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<const session::ResourceDiscardsModel&>& Discard() override { return discard_; }
    void Initialize() override;
    void Initialize(const UICardDiscardsModel& model) override;
    void SetGameResources(const BrimholtGameplay::Models::GamePlayerModel& player) override;
    void ShowError(const std::string& text) override;

    void OnClick(IUICardHolder& slot);
    void OnDiscardCards();

    std::int32_t CurrentDiscardedCardsCount() const;
    std::int32_t CardToDiscard() const { return cardToDiscard_; }
    bool IsDiscardPossible() const { return CurrentDiscardedCardsCount() == cardToDiscard_; }
    UIHandTradingCardHolder* HandSlot(const contract::Guid& id) const;
    UIHandTradingCardHolder* PileSlot(const contract::Guid& id) const;
    const std::vector<UIHandTradingCardHolder*>& Pile() const { return createdDiscardedCards_; }

    const WidgetIds<CardDiscardsPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<CardDiscardsPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UICardDiscardsPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             platform::ui::SpriteId arrowSprite = 0);

  protected:
    void OnHideStarted() override;

  private:
    std::int32_t& HandAmount(const contract::Guid& id);
    void MoveCardToDiscards(const UITradingResourceModel& card);
    void MoveCardToPlayerHand(const UITradingResourceModel& card);
    void ClearPile();
    void UpdateView();

    platform::events::Event<const session::ResourceDiscardsModel&> discard_;
    std::map<contract::Guid, UIHandTradingCardHolder*> createdPlayerCardsMap_;
    std::map<contract::Guid, UIHandTradingCardHolder*> createdDiscardedCardsMap_;
    // In the order the kinds first reached the pile; a kind taken back to 0 stays listed.
    std::vector<std::pair<contract::Guid, std::int32_t>> discardedCardsCounter_;
    std::vector<UIHandTradingCardHolder*> createdDiscardedCards_;
    board::SceneObjectPool<UIHandTradingCardHolder> discardedCardsPooler_;
    std::unique_ptr<platform::ui::Node> pileTemplate_;
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> hand_; // the copy the taps change
    std::int32_t cardToDiscard_ = 0;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
