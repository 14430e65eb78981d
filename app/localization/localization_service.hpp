#pragma once
// Chooses the locale from the player's stored language, loads the four tables into LocalizationProvider, reloads
// them when the locale changes and lets the settings screen switch the language. Made anew for each component that
// asks; they share the string database's selected locale. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localization/localization_provider.hpp"
#include "app/storage/user_models.hpp"
#include "platform/events/event.hpp"
#include "platform/localization/string_database.hpp"

namespace app {

// What localisation needs of the domain's settings repository (which implements it).
class ISettingsRepository
{
  public:
    virtual ~ISettingsRepository() = default;
    // The stored player's settings, absent while no player or settings are stored.
    virtual std::optional<UserSettingsModel> GetSettings() = 0;
    // The stored device settings, or the repository's defaults ("en", music and sound on).
    virtual std::shared_ptr<UserLocalSettingsModel> GetLocalSettings() = 0;
    virtual void UpdateLocalSettings(std::shared_ptr<UserLocalSettingsModel> settings) = 0;
    // Stores the lower-cased code, saves the settings and publishes PlayerLanguageChangedMsg.
    virtual void UpdateLanguageCode(const std::string& code) = 0;
    // Each stores the switch and publishes PlayerMusicChangedMsg or PlayerSoundChangedMsg with it.
    virtual void UpdateMusic(bool isEnabled) = 0;
    virtual void UpdateSound(bool isEnabled) = 0;
};

class ILocalizationService
{
  public:
    virtual ~ILocalizationService() = default;
    virtual platform::events::Subscription SubscribeLanguageChanged(std::function<void()> handler) = 0;
    // Calls onComplete exactly once, whether it succeeded or not (it may be empty).
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SetupLocaleByCode(const std::string& localeCode, bool isInit) = 0;
    virtual void SetupLanguage(const std::string& languageName) = 0;
    virtual const std::vector<std::string>& GetLanguages() = 0;
    virtual std::string GetSelectedLanguage() const = 0;
};

class LocalizationService final : public ILocalizationService
{
  public:
    LocalizationService(std::shared_ptr<ISettingsRepository> settingsRepository,
                        std::shared_ptr<platform::localization::StringDatabase> database);
    ~LocalizationService() override;
    LocalizationService(const LocalizationService&) = delete;
    LocalizationService& operator=(const LocalizationService&) = delete;

    platform::events::Subscription SubscribeLanguageChanged(std::function<void()> handler) override;
    void Initialize(std::function<void()> onComplete) override;
    void SetupLocaleByCode(const std::string& localeCode, bool isInit) override;
    void SetupLanguage(const std::string& languageName) override;
    const std::vector<std::string>& GetLanguages() override;
    std::string GetSelectedLanguage() const override;

  private:
    void InitializeTables();
    void LanguageSelectedHandler();
    void Run();

    std::shared_ptr<ISettingsRepository> settingsRepository_;
    std::shared_ptr<platform::localization::StringDatabase> database_;
    platform::events::Event<> languageChanged_;
    std::optional<std::vector<std::string>> languages_;
    std::optional<platform::localization::Locale> selectedLocale_;
    platform::events::Subscription databaseSubscription_;
};

} // namespace app
