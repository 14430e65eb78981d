/*
 * Passes the platform's services on to the container and adds what the first scenes need:
 * environment, logging, input focus, console, rules data, texts and sound. Objects that exist
 * already are bound as instances, so the container and ClientRoot work with the same ones. The
 * rules data and the sounds are read during installation, while the string tables wait for the
 * factory that loads them. Input, tweens and audio may be null, and the parts that depend on them
 * are then left out.
 */
#include "main/installers/scene_installer.hpp"

#include "gui/board/camera/gameplay_focus_controller_installer.hpp"

#include "app/audio/audio_asset_storage.hpp"
#include "app/audio/audio_installer.hpp"
#include "app/audio/audio_manager.hpp"
#include "app/config/config_asset_loader.hpp"
#include "app/environment/build_installer.hpp"
#include "app/essentials/routine_manager.hpp"
#include "app/input/gameplay_focus_installer.hpp"
#include "app/localization/localization_provider.hpp"
#include "app/localization/localization_service.hpp"
#include "app/logging/debug_console_log_reporter.hpp"
#include "app/logging/log_installer.hpp"
#include "app/logging/log_utility.hpp"
#include "main/startup/startup_monitor.hpp"
#include "main/startup/utc_clock.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/identity/firebase_service.hpp"
#include "platform/localization/string_database.hpp"
#include "session/client/meta_data_installer.hpp"

namespace client {

using platform::di::Container;

void SceneInstaller::InstallBindings(Container& container)
{
    app::BuildInstaller build(platform_.Environments, platform_.PersistentDataPath);
    container.Install(build);
    app::LogInstaller log(platform_.Environments, {});
    container.Install(log);

    container.BindInstance<platform::frame::FrameLoop>(platform_.Loop);
    container.BindInstance<platform::async::Scheduler>(platform_.Scheduler);
    container.BindSingle<app::IRoutineManager>(
        [](Container& c) { return std::make_shared<app::RoutineManager>(*c.Resolve<platform::async::Scheduler>()); });
    // A clock bound beforehand stays, so a test can set the time.
    if (!container.HasBinding<UtcClock>()) {
        container.BindInstance<UtcClock>(std::make_shared<UtcClock>());
    }
    // ClientRoot reads StartupFailure from this same monitor, so a failure recorded through the
    // container reaches it.
    container.BindInstance<StartupMonitor>(monitor_);
    // Focus needs just the input; the camera's controller needs the tweens as well, hence the
    // nested check.
    if (platform_.Input) {
        app::input::GameplayFocusInstaller focus(*platform_.Input, platform_.Loop->Time(),
                                                 app::input::ChoosePointerDevice(true, platform_.TouchDevices));
        container.Install(focus);
        if (platform_.Tweens) {
            // The install record carries raw pointers, which keep nothing alive. The loop, the
            // scheduler and the tweens must outlive whatever uses them; ClientRoot sees to this by
            // declaring platform_ before context_, so it is destroyed later.
            gui::camera::GameplayFocusInstall install;
            install.assetsRoot = platform_.Assets;
            install.loop = platform_.Loop.get();
            install.scheduler = platform_.Scheduler.get();
            install.tweens = platform_.Tweens.get();
            gui::camera::GameplayFocusControllerInstaller camera(std::move(install));
            container.Install(camera);
        }
    }
    container.BindInstance<session::IEngineConsole>(platform_.Console);
    container.BindInstance<platform::links::LinkOpener>(
        std::make_shared<platform::links::LinkOpener>(platform_.OpenUrl));

    container.BindInstance<platform::identity::FirebaseService>(firebase_);

    // The testers' debug console writes its reports through our reporter in builds with cheats.
    container.BindSingle<platform::console::DebugConsole>([assets = platform_.Assets](Container& c) {
        auto console = std::make_shared<platform::console::DebugConsole>();
        // Read when the console is made, not during installation. Without cheats no report handler
        // is set here.
        if (c.Resolve<app::BuildEnvironment>()->TestingConfiguration.IsCheatsEnabled) {
            console->SetReportHandler(std::make_shared<app::DebugConsoleLogReporter>(
                assets / "templates", app::LogUtility::LogFileDirectoryPath(),
                [engine = c.Resolve<session::IEngineConsole>()](const std::string& error) {
                    engine->LogError(error);
                }));
        }
        return console;
    });

    // The rules data is loaded right here, and an exception from loading it leaves
    // InstallBindings: unlike the sounds, it has no fallback.
    session::MetaDataInstaller metaData(std::make_shared<app::config::MetaDataScriptable>(
        app::config::LoadMetaData(platform::assets::TextAssetStore(platform_.Assets))));
    container.Install(metaData);

    // The screens' string tables, and a localisation service for each that asks.
    container.BindSingle<platform::localization::StringDatabase>([assets = platform_.Assets](Container&) {
        auto database = std::make_shared<platform::localization::StringDatabase>();
        // Only the table types listed here are loaded, so a new type has to be added to the list
        // before its texts can be found.
        std::vector<std::string> tables;
        for (const auto type : {app::StringTableType::MainMenu, app::StringTableType::Game,
                                app::StringTableType::Errors, app::StringTableType::DevCards}) {
            tables.push_back(app::ToString(type));
        }
        // Load returns its problems as a list. Each is logged and the database is bound
        // regardless, so a faulty table does not by itself stop the client.
        for (const auto& problem : database->Load(assets / "strings", tables)) {
            app::LogUtility::LogError(problem, "Common");
        }
        return database;
    });
    if (!container.HasBinding<app::ILocalizationService>()) {
        // The services made here share the single database, so another service does not load the
        // tables again. The settings repository is not bound in this installer and must be there
        // by the first request.
        container.BindFactory<app::ILocalizationService>([](Container& c) {
            return std::make_shared<app::LocalizationService>(c.Resolve<app::ISettingsRepository>(),
                                                              c.Resolve<platform::localization::StringDatabase>());
        });
    }
    InstallAudio(container);
}

// Sounds that cannot be read leave the client silent rather than stopping it.
void SceneInstaller::InstallAudio(Container& container)
{
    // Audio is null when no output device could be opened. No audio service is bound from here
    // then, so code that wants sound has to cope with its absence.
    if (!platform_.Audio || !platform_.Tweens) {
        return;
    }
    std::shared_ptr<app::audio::AudioAssetStorage> storage;
    // Loading comes before anything is bound, so a failure leaves neither the storage nor the
    // manager in the container.
    try {
        storage = std::make_shared<app::audio::AudioAssetStorage>(
            app::audio::AudioAssetStorage::Load(*platform_.Audio, platform_.Sounds));
    } catch (const std::exception& error) {
        app::LogUtility::LogError(std::string("The sounds could not be loaded: ") + error.what(), "Common");
        return;
    }
    // The manager refers to the output; holding it keeps the output alive as long as the manager.
    auto manager = std::shared_ptr<app::audio::AudioManager>(
        new app::audio::AudioManager(*platform_.Audio, *platform_.Tweens, app::audio::AudioManager::Volumes{}),
        [output = platform_.Audio](app::audio::AudioManager* m) { delete m; });
    // The manager's deleter holds the output but not the tween manager, which is passed by
    // reference and has to outlive it.
    app::audio::AudioInstaller audio(std::move(storage), std::move(manager));
    container.Install(audio);
}

} // namespace client
