#include "main/installers/screens_installer.hpp"

#include "gui/framework/animation/ui_transition_animation_service.hpp"
#include "gui/framework/force_update_popup/force_update_popup_mediator.hpp"
#include "gui/framework/how_to_play_popup/ui_how_to_play_popup_mediator.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"
#include "gui/framework/main_menu/ui_main_menu_mediator.hpp"
#include "gui/framework/main_settings_popup/ui_main_settings_popup_mediator.hpp"
#include "gui/framework/rules_popup/ui_rules_popup_mediator.hpp"
#include "gui/meta/sign_in_screens.hpp"
#include "platform/assets/text_asset_store.hpp"

namespace client {

void ScreensInstaller::InstallBindings(platform::di::Container& container)
{
    if (!animations_.IsInitialized()) {
        gui::InstallTransitionAnimations(animations_, std::make_shared<gui::UITransitionAnimationService>(tweens_),
                                         gui::UITransitionAnimationMeta::Default());
    }
    ui_.emplace(gui_, animations_, tweens_, input_, pictures_);
    container.Install(*ui_);
    auto& registry = ui_->Registry();
    gui::RegisterLoadingOverlay(registry, animations_);
    gui::RegisterMainMenu(registry, animations_, pictures_);
    gui::RegisterSignInScreens(registry, animations_, input_, clipboard_);
    gui::RegisterMainSettingsPopup(registry, animations_);
    gui::RegisterHowToPlayPopup(
        registry, animations_,
        gui::LinkSettings::FromJson(platform::assets::TextAssetStore(assets_).Read(gui::LinkSettings::Address)));
    gui::RegisterRulesPopup(registry, animations_);
    gui::RegisterForceUpdatePopup(registry, animations_);
}

} // namespace client
