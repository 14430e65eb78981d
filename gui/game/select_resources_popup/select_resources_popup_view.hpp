#pragma once
// Cards to choose from a hand into the table's slots: a tap on a hand card lays one of its kind in the first empty
// slot while some are left, a tap on a laid card takes it back. Confirm wakes once the required slots are filled and
// raises ResourcesSelected with the laid cards in slot order. The view counts on a copy of the given hand.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_trading_card_holder.hpp"
#include "gui/game/select_resources_popup/select_resources_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUISelectResourcesPopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<const std::vector<contract::Guid>&>& ResourcesSelected() = 0;
    virtual void Initialize(const UITradingModel& catalogue) = 0;
    virtual void SetViewType(session::UISelectResourceViewType viewType) = 0;
    virtual void SetCanCanceled(bool canCanceled) = 0;
    virtual void SetGameResources(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& resources,
                                  std::int32_t requiredCount) = 0;
};

class UISelectResourcesPopupView final : public UIFullScreenPopupView, public virtual IUISelectResourcesPopupView
{
  public:
    static constexpr std::size_t SlotCount = session::UISelectResourcesModel::SlotCount;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UISelectResourcesPopupView(const UISelectResourcesPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<const std::vector<contract::Guid>&>& ResourcesSelected() override { return selected_; }
    void Initialize() override;
    void Initialize(const UITradingModel& catalogue) override;
    void SetViewType(session::UISelectResourceViewType viewType) override;
    void SetCanCanceled(bool canCanceled) override;
    void SetGameResources(const std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>& resources,
                          std::int32_t requiredCount) override;

    void OnTap(IUICardHolder& slot);
    void OnConfirm();

    bool IsComplete() const;
    UIHandTradingCardHolder* HandSlot(const contract::Guid& id) const;
    const std::array<UITableTradingCardHolder*, SlotCount>& TableSlots() const { return table_; }
    std::int32_t Count(const contract::Guid& id) const;
    const WidgetIds<SelectResourcesPopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<SelectResourcesPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UISelectResourcesPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             platform::ui::SpriteId tableSlot = 0);

  private:
    void Refresh();

    platform::events::Event<const std::vector<contract::Guid>&> selected_;
    std::map<contract::Guid, UIHandTradingCardHolder*> hand_;
    std::array<UITableTradingCardHolder*, SlotCount> table_{};
    std::map<contract::Guid, std::int32_t> counts_;
    std::size_t required_ = SlotCount;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
