/*
 * Declares the single-card view as an interface for its users and a final component that
 * implements it. A clone takes over only the base, so it has to go through both Initialize
 * overloads and then Setup before it can offer cards.
 */
#pragma once
// One resource or commodity to choose: the rows the view type names, every card in them choosable. A tap marks
// the card (a second tap on it changes nothing); confirm raises ResourceSelected with the marked card's id.
#include <map>
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_trading_card_holder.hpp"
#include "gui/game/select_resource_popup/select_resource_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUISelectResourcePopupView : public virtual IUIFullScreenPopupView
{
  public:
    virtual platform::events::Event<const contract::Guid&>& ResourceSelected() = 0;
    virtual void Initialize(const UITradingModel& catalogue) = 0;
    // Starts a fresh choice as well as selecting the rows, so calling it drops a card already
    // marked.
    virtual void Setup(session::UISelectResourceViewType viewType) = 0;
};

class UISelectResourcePopupView final : public UIFullScreenPopupView, public virtual IUISelectResourcePopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // cards_ and selectedCard_ point into the source's rows, so they start empty in the copy, and
    // subscribers to the source's event are not carried over.
    UISelectResourcePopupView(const UISelectResourcePopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<const contract::Guid&>& ResourceSelected() override { return selected_; }
    void Initialize() override;
    void Initialize(const UITradingModel& catalogue) override;
    void Setup(session::UISelectResourceViewType viewType) override;

    void OnTap(IUICardHolder& slot);
    void OnConfirm();

    UIHandTradingCardHolder* Slot(const contract::Guid& id) const;
    // Null from Setup until the first accepted tap.
    UIHandTradingCardHolder* Selected() const { return selectedCard_; }
    // The owner node must carry the WidgetIds component, as the result is dereferenced unchecked.
    const WidgetIds<SelectResourcePopupWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<SelectResourcePopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UISelectResourcePopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<const contract::Guid&> selected_;
    // Cards of both rows by id, including those in a row that Setup has hidden.
    std::map<contract::Guid, UIHandTradingCardHolder*> cards_;
    UIHandTradingCardHolder* selectedCard_ = nullptr;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
