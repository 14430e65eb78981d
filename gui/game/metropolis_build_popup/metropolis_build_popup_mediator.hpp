#pragma once
// The metropolis banner over the board while my cities are offered for a metropolis. Unlike other full-screen
// popups it leaves board input on, since the choice is a tap on the board; the camera holds still meanwhile, so
// the offered cities stay where the player sees them. The back key cancels through the game screen, which owns
// the offer.
#include <memory>

#include "gui/board/camera/gameplay_focus_controller_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/metropolis_build_popup/metropolis_build_popup_view.hpp"
#include "gui/keys/metropolis_build_popup_key.hpp"

namespace gui {

class UIMetropolisBuildPopupMediator final
    : public UIFullScreenPopupMediator<IUIMetropolisBuildPopupView, IUIMetropolisBuildPopupMediator>
{
  public:
    // The camera may be absent where no board runs.
    UIMetropolisBuildPopupMediator(MediatorContext context, std::shared_ptr<camera::IGameplayFocusController> camera)
        : UIFullScreenPopupMediator(std::move(context)), camera_(std::move(camera))
    {
    }

    bool IsDeactivateMap() const override { return false; }
    bool IsBlurredBackgroundRequired() const override { return false; }

  protected:
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    std::shared_ptr<camera::IGameplayFocusController> camera_;
};

} // namespace gui
