/*
 * Builds a headless GUI in which the popups run against fakes that a test can set up or read back.
 * The world template sits on whichever harness it is given, and its constructor binds the fakes
 * into the container, registers the popups and initialises the views last, so mediators find the
 * fakes when they ask for them. A test shows a popup by its mediator key, which also runs the GUI
 * until idle, and then reaches the view or the recorded calls. The fakes are shared between
 * container and world, so a change made through a member after construction is seen by the popups
 * too.
 */
#pragma once
// The settings, how-to-play, rules and force-update popups over the headless GUI: the real popups and meta data,
// fakes of the meta configuration, the stored device settings, the settings tasks and the localisation service, a
// link opener whose launcher records what it is handed, and a build environment with its version.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/config_asset_loader.hpp"
#include "app/environment/build_environment.hpp"
#include "gui/framework/force_update_popup/force_update_popup_mediator.hpp"
#include "gui/framework/how_to_play_popup/ui_how_to_play_popup_mediator.hpp"
#include "gui/framework/main_settings_popup/ui_main_settings_popup_mediator.hpp"
#include "gui/framework/rules_popup/ui_rules_popup_mediator.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {

class FakeMetaConfig final : public app::repositories::IGameMetaConfigRepository
{
  public:
    // Handed out as the same object on each read, so an edit made through this pointer reaches
    // readers that already hold it, until UpdateGameMetaConfig swaps the pointer.
    std::shared_ptr<app::GameMetaConfigModel> config = std::make_shared<app::GameMetaConfigModel>();
    std::shared_ptr<const app::GameMetaConfigModel> GetGameConfigMetaData() override { return config; }
    void UpdateGameMetaConfig(std::shared_ptr<app::GameMetaConfigModel> model) override { config = std::move(model); }
    // Replaces the whole general section of the current model in place. Holders of the model
    // pointer therefore see the new list without reading the configuration again.
    void SetLanguages(std::vector<app::LanguageConfigModel> languages)
    {
        config->GeneralConfig = app::GeneralConfigModel{app::LanguagesConfigModel{std::move(languages)}};
    }
};

class FakeSettings final : public app::ISettingsRepository
{
  public:
    std::shared_ptr<app::UserLocalSettingsModel> local = std::make_shared<app::UserLocalSettingsModel>();
    // Reports that there are no user settings, so code under test has to work from the local ones
    // alone.
    std::optional<app::UserSettingsModel> GetSettings() override { return std::nullopt; }
    std::shared_ptr<app::UserLocalSettingsModel> GetLocalSettings() override { return local; }
    // Keeps the caller's object rather than a copy, so later edits by the caller show up here. The
    // other update methods write through this pointer, so it must not be null.
    void UpdateLocalSettings(std::shared_ptr<app::UserLocalSettingsModel> settings) override { local = settings; }
    void UpdateLanguageCode(const std::string& code) override { local->LanguageCode = code; }
    void UpdateMusic(bool isEnabled) override { local->IsMusicEnabled = isEnabled; }
    void UpdateSound(bool isEnabled) override { local->IsSoundEnabled = isEnabled; }
};

// Writes down each request and never runs the completion callback, so whatever a caller passes
// there does not happen. The stored settings are not touched either; they change only through the
// settings fake.
class RecordingSettingsTasks final : public app::repositories::ISettingsTasksProvider
{
  public:
    std::vector<std::string> calls; // "music on", "sound off", ...
    void ChangeMusicSettings(bool isEnabled, std::function<void()>) override
    {
        calls.push_back(std::string("music ") + (isEnabled ? "on" : "off"));
    }
    void ChangeSoundSettings(bool isEnabled, std::function<void()>) override
    {
        calls.push_back(std::string("sound ") + (isEnabled ? "on" : "off"));
    }
};

class RecordingLocalization final : public app::ILocalizationService
{
  public:
    std::vector<std::pair<std::string, bool>> locales; // code, isInit
    platform::events::Subscription SubscribeLanguageChanged(std::function<void()>) override { return {}; }
    // Completes inside the call, so a caller's continuation runs before Initialize returns. An
    // empty callback is accepted.
    void Initialize(std::function<void()> onComplete) override
    {
        if (onComplete) {
            onComplete();
        }
    }
    void SetupLocaleByCode(const std::string& localeCode, bool isInit) override
    {
        locales.emplace_back(localeCode, isInit);
    }
    // Leaves no trace: a language change is recorded only when it comes through SetupLocaleByCode.
    void SetupLanguage(const std::string&) override {}
    const std::vector<std::string>& GetLanguages() override { return languages_; }
    std::string GetSelectedLanguage() const override { return {}; }

  private:
    std::vector<std::string> languages_;
};

// The base is a template parameter, so its members are reached through this-> and its member
// templates need the extra template keyword. A harness must take a screen size and offer the
// config, container, registry, view manager and run loop used below.
template <class Harness> class PopupWorld : public Harness
{
  public:
    // The link settings of the assets unless others are given.
    explicit PopupWorld(platform::ui::Vec2 screen = {1920, 1080}, std::optional<std::string> linksJson = {})
        : Harness(screen)
    {
        LoadStringTables();
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        auto meta = std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(store));
        metaData = std::make_shared<session::GameMetaDataService>(this->config, meta);
        // Given JSON replaces the asset text entirely, and the asset is then not read at all. It
        // is not merged with the asset's links.
        links = gui::LinkSettings::FromJson(linksJson ? *linksJson : store.Read(gui::LinkSettings::Address));
        environment->ClientConfiguration.PlatformConfigurations = {{"Android", app::RuntimePlatform::Android, "1.4.2"}};
        // The codes differ in case, EN beside de and es, and the fake stores them exactly as
        // written.
        metaConfig->SetLanguages({{"English", "EN"}, {"Deutsch", "de"}, {"Español", "es"}});
        auto& c = this->container;
        c.template BindInstance<session::IGameMetaDataService>(metaData);
        c.template BindInstance<app::repositories::IGameMetaConfigRepository>(metaConfig);
        c.template BindInstance<app::ISettingsRepository>(settings);
        c.template BindInstance<app::repositories::ISettingsTasksProvider>(tasks);
        c.template BindInstance<app::ILocalizationService>(localization);
        c.template BindInstance<app::BuildEnvironment>(environment);
        // The launcher keeps a raw pointer to this world, so the world must stay at its address
        // while the opener is in use. Returning true reports each launch as successful.
        c.template BindInstance<platform::links::LinkOpener>(
            std::make_shared<platform::links::LinkOpener>([this](const std::string& url) {
                opened.push_back(url);
                return true;
            }));
        gui::RegisterMainSettingsPopup(this->Registry(), this->animations);
        gui::RegisterHowToPlayPopup(this->Registry(), this->animations, links);
        gui::RegisterRulesPopup(this->Registry(), this->animations);
        gui::RegisterForceUpdatePopup(this->Registry(), this->animations);
        // Comes after the bindings and the four registrations, so that the popups are known before
        // a test shows one.
        this->Views()->Initialize();
    }

    template <class Key> void Show()
    {
        this->Views()->template ShowView<Key>({});
        this->RunUntilIdle();
    }
    // Both lookups are dereferenced unchecked, so the popup of this key must have been shown first
    // and View must be a component on its object.
    template <class View, class Key> View& ViewOf()
    {
        return *this->template ViewObject<Key>()->template GetComponent<View>();
    }
    template <class Key> bool Shown() { return this->Manager().IsViewShownByKey(typeid(Key)); }

    std::shared_ptr<session::GameMetaDataService> metaData;
    gui::LinkSettings links;
    // These initialisers run before the constructor body, so the pointers are already set when the
    // body binds them.
    std::shared_ptr<FakeMetaConfig> metaConfig = std::make_shared<FakeMetaConfig>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    std::shared_ptr<RecordingSettingsTasks> tasks = std::make_shared<RecordingSettingsTasks>();
    std::shared_ptr<RecordingLocalization> localization = std::make_shared<RecordingLocalization>();
    std::shared_ptr<app::BuildEnvironment> environment = std::make_shared<app::BuildEnvironment>();
    std::vector<std::string> opened;
};

} // namespace bh_test
