#pragma once
// My hand: the cards in a row that scrolls sideways, one pooled slot per card, with the picked card's name and
// description below and the play button. Picking a card marks it; play raises UseDevCard with its id. Each setup
// starts with nothing picked and play disabled.
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_types.hpp"
#include "gui/game/dev_cards_popup/ui_dev_card_row.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

// The hand's panel, shared with the card picker: the title, the row of cards, the picked card's name and
// description, the button; the view adds its own component and then the look.
std::unique_ptr<platform::ui::Node> BuildDevCardPanel(const std::string& viewName);
void SetupDevCardPanelLook(UIView& view);
// The picked card's name and description, or empty texts without one.
void ShowDevCardTexts(const WidgetIds<DevCardsPopupWidget>& parts, const UIDevCardsModel* card);

class IUIDevCardsPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<const contract::Guid&>& UseDevCard() = 0;
    virtual void Setup(const std::vector<UIDevCardsModel>& models) = 0;
};

class UIDevCardsPopupView final : public UIFullScreenPopupView, public virtual IUIDevCardsPopupView
{
  public:
    // The most cards a hand shows; the rules keep hands far smaller.
    static constexpr std::size_t MaxCards = UIDevCardRow::MaxCards;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIDevCardsPopupView(const UIDevCardsPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<const contract::Guid&>& UseDevCard() override { return useDevCard_; }
    void Initialize() override;
    void Setup(const std::vector<UIDevCardsModel>& models) override;

    void OnDevCardSelected(UISelectedCardView& slot);
    void OnUseDevCard();

    // The slots showing cards, in hand order.
    const std::vector<UISelectedDevCardView*>& Slots() const { return row_.Slots(); }
    UISelectedDevCardView* Selected() const { return row_.Picked(); }
    const WidgetIds<DevCardsPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<DevCardsPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIDevCardsPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<const contract::Guid&> useDevCard_;
    UIDevCardRow row_;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
