#pragma once
// The settings popup of the main menu: the interface language among the languages of the game meta configuration,
// and the music and sound switches. What it shows is read once, when its view is first made; reopening it shows
// the choices as the player last left them here.
#include <memory>
#include <vector>

#include "app/localization/localization_service.hpp"
#include "app/repositories/game_meta_config_repository_interface.hpp"
#include "app/repositories/settings_tasks_provider_interface.hpp"
#include "gui/framework/main_settings_popup/ui_main_settings_popup_view.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/keys/main_settings_popup_key.hpp"

namespace gui {

struct MainSettingsServices
{
    std::shared_ptr<app::repositories::IGameMetaConfigRepository> configRepository;
    std::shared_ptr<app::ISettingsRepository> settingsRepository;
    std::shared_ptr<app::repositories::ISettingsTasksProvider> settingsTasksProvider;
    std::shared_ptr<app::ILocalizationService> localizationService;
};

class UIMainSettingsPopupMediator final
    : public UIFullScreenPopupMediator<IUIMainSettingsPopupView, IUIMainSettingsPopupMediator>
{
  public:
    UIMainSettingsPopupMediator(MediatorContext context, MainSettingsServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

  protected:
    void Initialize() override;

  private:
    void OnLanguageSelectionChanged(int selectedIndex);
    void OnSoundToggleSwitched(bool state);
    void OnMusicToggleSwitched(bool state);

    MainSettingsServices services_;
    std::vector<app::LanguageConfigModel> langConfigs_;
    platform::events::SubscriptionList toggles_;
};

// The container must bind the meta configuration repository, the settings repository, the settings tasks and the
// localisation service.
void RegisterMainSettingsPopup(ViewRegistry& registry, UIAnimationProvider& animations);

} // namespace gui
