#pragma once
// The automatic-trade popup's view: my hand as a row of counted cards, the missing cards, and one pressable row per
// offer with the cards it gives and the cards it brings. Offer rows and their cards come from pools: each showing
// takes them and each completed hide returns them.
#include <functional>
#include <memory>
#include <vector>

#include "gui/board/scene_object_pool.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_trading_card_holder.hpp"
#include "gui/game/auto_trade_popup/auto_trade_popup_types.hpp"
#include "gui/keys/auto_trade_possibilities.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

using ResourceList = std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>;
using AutoTradeResourceTable = std::vector<AutoTradeResourceModel>;

// One offer: its press raises AutoTraded with the cards it gives.
class AutoTradeOptionView final : public platform::ui::Cloneable<AutoTradeOptionView>
{
  public:
    platform::ui::NodeRef tradedResourcesRoot;
    platform::ui::NodeRef missingResourcesRoot;
    platform::ui::NodeRef button; // an object with a Button

    AutoTradeOptionView() = default;
    AutoTradeOptionView(const AutoTradeOptionView& other);

    // Makes the two card pools from the card template, parked under parking.
    void Init(const platform::ui::Node& cardTemplate, platform::ui::Node& parking);
    void Setup(const BrimholtGameplay::Models::AutoTradeOption& option, const ResourceList& missingResources,
               std::function<void(const ResourceList&)> autoTraded, const AutoTradeResourceTable& table);
    void Release();
    void OnAutoTrade();

    const ResourceList& TradedResources() const { return tradedOptionResources_; }
    const std::vector<UIHandTradingCardHolder*>& GiveCards() const { return createdTradedResources_; }
    const std::vector<UIHandTradingCardHolder*>& ReceiveCards() const { return createdMissingResources_; }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::function<void(const ResourceList&)> autoTraded_;
    ResourceList tradedOptionResources_;
    board::SceneObjectPool<UIHandTradingCardHolder> tradedResourcesPool_, missingResourcesPool_;
    std::vector<UIHandTradingCardHolder*> createdTradedResources_, createdMissingResources_;
    platform::events::Subscription press_;
};

class IUIAutoTradePopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual void Initialize(const AutoTradeResourceTable& resources) = 0;
    virtual void SetupView(const AutoTradePossibilities& possibilities,
                           std::function<void(const ResourceList&)> pickTradeOption, const ResourceList& hand) = 0;
    virtual void ReleaseView() = 0;
};

class UIAutoTradePopupView final : public UIFullScreenPopupView, public virtual IUIAutoTradePopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIAutoTradePopupView(const UIAutoTradePopupView& other) : UIFullScreenPopupView(other) {}

    void Initialize() override;
    void Initialize(const AutoTradeResourceTable& resources) override;
    void SetupView(const AutoTradePossibilities& possibilities,
                   std::function<void(const ResourceList&)> pickTradeOption, const ResourceList& hand) override;
    void ReleaseView() override;

    const std::vector<AutoTradeOptionView*>& Options() const { return createdAutoTradeViews_; }
    const std::vector<UIHandTradingCardHolder*>& MissingCards() const { return createdMissingCards_; }
    // The hand slot of a resource; none for one the table lacks.
    UIHandTradingCardHolder* HandSlot(const contract::Guid& id) const;

    const WidgetIds<AutoTradePopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<AutoTradePopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIAutoTradePopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    const AutoTradeResourceModel* Find(const contract::Guid& id) const;

    AutoTradeResourceTable viewResources_;
    std::vector<std::pair<contract::Guid, UIHandTradingCardHolder*>> resources_;
    std::vector<AutoTradeOptionView*> createdAutoTradeViews_;
    std::vector<UIHandTradingCardHolder*> createdMissingCards_;
    board::SceneObjectPool<AutoTradeOptionView> autoTradeViewPool_;
    board::SceneObjectPool<UIHandTradingCardHolder> missingResourcesPool_;
    std::unique_ptr<platform::ui::Node> cardTemplate_, rowTemplate_;
    platform::events::SubscriptionList clicks_;
};

// Shows a counted card in a pooled slot: face, cover and count, under root at the end of its row.
void ShowCountedCard(UIHandTradingCardHolder& slot, platform::ui::Node& root, const AutoTradeResourceModel* pictures,
                     std::int32_t count);

} // namespace gui
