#pragma once
// The Alchemist's dice choice: confirming with both values calls the model's Confirm once and closes the popup;
// leaving it by the back key or a button plays no card, and the card stays in my hand.
#include <functional>

#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/alchemist_popup/alchemist_popup_view.hpp"

namespace gui {

class UIDevCardAlchemistPopupMediator final
    : public UIFullScreenPopupMediator<IUIDevCardAlchemistPopupView, IUIDevCardAlchemistPopupMediator>
{
  public:
    using UIFullScreenPopupMediator::UIFullScreenPopupMediator;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnDicesSelected(std::int32_t value1, std::int32_t value2);

    std::function<void(std::int32_t, std::int32_t)> onConfirm_;
    platform::events::Subscription selected_;
};

} // namespace gui
