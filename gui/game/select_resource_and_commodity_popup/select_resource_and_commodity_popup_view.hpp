/*
 * Declares the popup's view as an interface for its users and a final component behind it.
 * Templates are cloned through the copy constructor, which passes on only the base, so a clone
 * starts with empty maps, no choice and no subscribers. It needs both Initialize overloads before
 * SetGameResources can show a hand.
 */
#pragma once
// One resource from my hand and one commodity: a resource I hold none of cannot be chosen, every commodity can.
// A tap replaces the choice of its kind; confirm wakes when both are chosen and raises ResourcesSelected.
#include <map>
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_trading_card_holder.hpp"
#include "gui/game/select_resource_and_commodity_popup/select_resource_and_commodity_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUISelectResourceAndCommodityPopupView : public virtual IUIFullScreenPopupView
{
  public:
    // The first argument is the resource's id, the second the commodity's.
    virtual platform::events::Event<const contract::Guid&, const contract::Guid&>& ResourcesSelected() = 0;
    virtual void Initialize(const UITradingModel& catalogue) = 0;
    virtual void SetGameResources(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& resources) = 0;
};

class UISelectResourceAndCommodityPopupView final : public UIFullScreenPopupView,
                                                    public virtual IUISelectResourceAndCommodityPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // The members are left out on purpose of the copy: slots_, resource_ and commodity_ point at
    // holders of the source, and a clone sharing them would mark cards in another popup.
    UISelectResourceAndCommodityPopupView(const UISelectResourceAndCommodityPopupView& other)
        : UIFullScreenPopupView(other)
    {
    }

    platform::events::Event<const contract::Guid&, const contract::Guid&>& ResourcesSelected() override
    {
        return selected_;
    }
    void Initialize() override;
    void Initialize(const UITradingModel& catalogue) override;
    void SetGameResources(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& resources) override;

    void OnTap(IUICardHolder& slot);
    void OnConfirm();

    // Null for an id that has no card in either row.
    UIHandTradingCardHolder* Slot(const contract::Guid& id) const;
    UIHandTradingCardHolder* SelectedResource() const { return resource_; }
    UIHandTradingCardHolder* SelectedCommodity() const { return commodity_; }
    // Dereferences without a check, so the owner node must carry the WidgetIds component.
    const WidgetIds<SelectResourceAndCommodityPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<SelectResourceAndCommodityPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UISelectResourceAndCommodityPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    std::int32_t AmountOf(const contract::Guid& id) const;
    void Refresh();

    platform::events::Event<const contract::Guid&, const contract::Guid&> selected_;
    std::map<contract::Guid, UIHandTradingCardHolder*> slots_;
    std::map<contract::Guid, bool> isCommodity_;
    // A copy of the list last given; changes to the caller's vector show only after the next
    // SetGameResources.
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> resources_;
    // Null while no resource is chosen, as commodity_ is for its kind.
    UIHandTradingCardHolder* resource_ = nullptr;
    UIHandTradingCardHolder* commodity_ = nullptr;
    // As the last member it is destroyed first, before the maps that the view's handlers use.
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
