/*
 * Switches the camera's controller off once activation has completed and on again as deactivation
 * starts; without a controller it leaves both steps out.
 */
#include "gui/game/metropolis_build_popup/metropolis_build_popup_mediator.hpp"

namespace gui {

void UIMetropolisBuildPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    if (camera_) {
        camera_->SetActive(false);
    }
}

void UIMetropolisBuildPopupMediator::OnDeactivationStarted()
{
    if (camera_) {
        camera_->SetActive(true);
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

} // namespace gui
