#pragma once
// The device's settings (language, music, sound), kept in the save file apart from the player record so that
// they survive a change of player; each change is stored at once and announced on the bus.
#include <memory>
#include <optional>
#include <string>

#include "app/localization/localization_service.hpp"
#include "app/storage/local_storage_controller.hpp"

namespace domain {

class SettingsRepository final : public app::BaseLocalRepository, public app::ISettingsRepository
{
  public:
    SettingsRepository(std::shared_ptr<app::ILocalStorageController> localStorage,
                       std::shared_ptr<app::ISessionService> session, std::shared_ptr<app::ICommandsProvider> commands);

    std::optional<app::UserSettingsModel> GetSettings() override;
    std::shared_ptr<app::UserLocalSettingsModel> GetLocalSettings() override;
    void UpdateLocalSettings(std::shared_ptr<app::UserLocalSettingsModel> settings) override;
    void UpdateLanguageCode(const std::string& code) override;
    void UpdateMusic(bool isEnabled) override;
    void UpdateSound(bool isEnabled) override;

    // "en" with music and sound on: what a new device starts with.
    static std::shared_ptr<app::UserLocalSettingsModel> MakeDefaultLocalSettings();

  private:
    // Handed out until the first change stores one.
    std::shared_ptr<app::UserLocalSettingsModel> defaults_;
};

} // namespace domain
