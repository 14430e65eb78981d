/*
 * Reads and changes the device's settings record through the local storage. The single-value
 * updates share one path: GetLocalSettings fetches the stored record or the defaults, one field is
 * set, UpdateLocalSettings saves the whole record and a bus message follows. The save comes before
 * the message, so that a receiver reading the settings back finds the new value.
 */
#include "domain/settings/settings_repository.hpp"

#include <algorithm>
#include <cctype>

#include "app/commands/ui_commands.hpp"

namespace domain {

SettingsRepository::SettingsRepository(std::shared_ptr<app::ILocalStorageController> localStorage,
                                       std::shared_ptr<app::ISessionService> session,
                                       std::shared_ptr<app::ICommandsProvider> commands)
    : BaseLocalRepository(std::move(localStorage), std::move(session), std::move(commands)),
      defaults_(MakeDefaultLocalSettings())
{
}

std::shared_ptr<app::UserLocalSettingsModel> SettingsRepository::MakeDefaultLocalSettings()
{
    // The record's own member defaults switch music and sound off, so each value is set here.
    auto settings = std::make_shared<app::UserLocalSettingsModel>();
    settings->LanguageCode = "en";
    settings->IsMusicEnabled = true;
    settings->IsSoundEnabled = true;
    return settings;
}

// Empty in two cases: no player is stored, or the stored player carries no settings. This reads
// the player record, not the device record the other methods work on.
std::optional<app::UserSettingsModel> SettingsRepository::GetSettings()
{
    const auto player = localStorage_->LoadPlayer();
    return player ? player->Settings : std::nullopt;
}

std::shared_ptr<app::UserLocalSettingsModel> SettingsRepository::GetLocalSettings()
{
    auto stored = localStorage_->LoadUserLocalSettings();
    return stored ? stored : defaults_;
}

// Saves the record as given and publishes nothing; the announcement is left to the single-value
// updates.
void SettingsRepository::UpdateLocalSettings(std::shared_ptr<app::UserLocalSettingsModel> settings)
{
    localStorage_->SaveUserLocalSettings(std::move(settings));
}

void SettingsRepository::UpdateLanguageCode(const std::string& code)
{
    auto settings = GetLocalSettings();
    std::string lower = code;
    // Stores "EN" and "en" alike, and "pt-BR" as "pt-br". The lambda takes unsigned char because
    // std::tolower is undefined for the negative values a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    settings->LanguageCode = std::move(lower);
    UpdateLocalSettings(settings);
    // The message carries no code, so a receiver has to read it from the settings.
    PublishCommand(app::PlayerLanguageChangedMsg{});
}

void SettingsRepository::UpdateMusic(bool isEnabled)
{
    auto settings = GetLocalSettings();
    settings->IsMusicEnabled = isEnabled;
    UpdateLocalSettings(settings);
    PublishCommand(app::PlayerMusicChangedMsg(isEnabled));
}

void SettingsRepository::UpdateSound(bool isEnabled)
{
    auto settings = GetLocalSettings();
    settings->IsSoundEnabled = isEnabled;
    UpdateLocalSettings(settings);
    PublishCommand(app::PlayerSoundChangedMsg(isEnabled));
}

} // namespace domain
