#include "main/installers/screens_installer.hpp"

#include "gui/framework/animation/ui_transition_animation_service.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"
#include "gui/framework/main_menu/ui_main_menu_mediator.hpp"

namespace client {

void ScreensInstaller::InstallBindings(platform::di::Container& container)
{
    if (!animations_.IsInitialized()) {
        gui::InstallTransitionAnimations(animations_, std::make_shared<gui::UITransitionAnimationService>(tweens_),
                                         gui::UITransitionAnimationMeta::Default());
    }
    ui_.emplace(gui_, animations_, tweens_, input_);
    container.Install(*ui_);
    auto& registry = ui_->Registry();
    gui::RegisterLoadingOverlay(registry, animations_);
    gui::RegisterMainMenu(registry, animations_);
}

} // namespace client
