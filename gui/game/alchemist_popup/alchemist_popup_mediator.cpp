#include "gui/game/alchemist_popup/alchemist_popup_mediator.hpp"

#include <utility>

namespace gui {

void UIDevCardAlchemistPopupMediator::Setup(const Payload& model)
{
    onConfirm_ = model.Confirm;
    View()->Setup();
}

void UIDevCardAlchemistPopupMediator::OnActivationCompleted()
{
    selected_ = View()->DicesSelected().Subscribe(
        [this](std::int32_t value1, std::int32_t value2) { OnDicesSelected(value1, value2); });
    UIFullScreenPopupMediator::OnActivationCompleted();
}

void UIDevCardAlchemistPopupMediator::OnDeactivationStarted()
{
    selected_ = {};
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIDevCardAlchemistPopupMediator::OnDicesSelected(std::int32_t value1, std::int32_t value2)
{
    if (value1 == 0 || value2 == 0) {
        return;
    }
    if (auto confirm = std::exchange(onConfirm_, nullptr)) {
        confirm(value1, value2);
    }
    // Closed through the view manager as its own key, so the stack forgets it; the sound is the back step's.
    PLayCancelSound();
    Context().viewManager->HideView<IUIDevCardAlchemistPopupMediator>({}, false);
}

} // namespace gui
