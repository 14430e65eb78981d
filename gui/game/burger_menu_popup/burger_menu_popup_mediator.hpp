#pragma once
// The in-game menu, opened empty from the HUD's menu button: music and sound switches, which show the stored
// settings of the moment the view was first made and switch and store a change at once through the settings
// tasks, and surrender, which leaves the game at once (ExitGameCmd; the game state takes the player to the main
// menu).
#include <memory>

#include "app/localization/localization_service.hpp"
#include "app/repositories/settings_tasks_provider_interface.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/game/burger_menu_popup/burger_menu_popup_view.hpp"
#include "gui/keys/burger_menu_popup_key.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class UIBurgerMenuPopupMediator final
    : public UIFullScreenPopupMediator<IUIBurgerMenuPopupView, IUIBurgerMenuPopupMediator>
{
  public:
    UIBurgerMenuPopupMediator(MediatorContext context, std::shared_ptr<app::ISettingsRepository> settingsRepository,
                              std::shared_ptr<app::repositories::ISettingsTasksProvider> settingsTasksProvider)
        : UIFullScreenPopupMediator(std::move(context)), settingsRepository_(std::move(settingsRepository)),
          settingsTasksProvider_(std::move(settingsTasksProvider))
    {
    }

    bool IsBlurredBackgroundRequired() const override { return false; }

  protected:
    void Initialize() override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnSoundToggleSwitched(bool state);
    void OnMusicToggleSwitched(bool state);
    void OnSurrenderPressed();

    std::shared_ptr<app::ISettingsRepository> settingsRepository_;
    std::shared_ptr<app::repositories::ISettingsTasksProvider> settingsTasksProvider_;
    platform::events::SubscriptionList toggles_;
    platform::events::Subscription surrender_;
};

} // namespace gui
