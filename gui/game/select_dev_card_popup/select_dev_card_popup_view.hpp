/*
 * Declares the interface the mediator works with and the component that implements it. The row
 * owns the pick, so the view stores no second copy that could disagree with it.
 */
#pragma once
// Another player's development cards to take one from: the cards in a row that scrolls sideways, one pooled slot
// per card, with the picked card's name and description. Confirm raises DevCardSelected with the picked card's id.
#include <memory>
#include <vector>

#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_view.hpp"
#include "gui/game/select_dev_card_popup/select_dev_card_popup_types.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUISelectDevCardPopupView : public virtual IUIFullScreenPopupView
{
  public:
    // The id arrives by reference to the picked slot's model, so a handler that needs it later
    // must copy it.
    virtual platform::events::Event<const contract::Guid&>& DevCardSelected() = 0;
    virtual void SetCanCanceled(bool canCanceled) = 0;
    virtual void SetDevCards(const std::vector<UIDevCardsModel>& cards) = 0;
};

class UISelectDevCardPopupView final : public UIFullScreenPopupView, public virtual IUISelectDevCardPopupView
{
  public:
    using UIFullScreenPopupView::UIFullScreenPopupView;
    // Copies the base only: the event, the row and the subscriptions start fresh, and a clone
    // needs its own Initialize.
    UISelectDevCardPopupView(const UISelectDevCardPopupView& other) : UIFullScreenPopupView(other) {}

    platform::events::Event<const contract::Guid&>& DevCardSelected() override { return selected_; }
    void Initialize() override;
    void SetCanCanceled(bool canCanceled) override;
    void SetDevCards(const std::vector<UIDevCardsModel>& cards) override;

    void OnDevCardSelected(UISelectedCardView& slot);
    void OnConfirm();

    const std::vector<UISelectedDevCardView*>& Slots() const { return row_.Slots(); }
    // Null while nothing is picked.
    UISelectedDevCardView* Selected() const { return row_.Picked(); }
    const WidgetIds<DevCardsPopupWidget>& Parts() const
    {
        // Dereferenced directly, so the widget ids must sit on the same node as the view.
        return *Owner().GetComponent<WidgetIds<DevCardsPopupWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UISelectDevCardPopupView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    platform::events::Event<const contract::Guid&> selected_;
    UIDevCardRow row_;
    // Declared last and so destroyed first, while the row and the event that the clicks lead to
    // still exist.
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
