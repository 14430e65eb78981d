/*
 * Brings up the services in a fixed order inside one try block, so that a throw from one skips
 * those after it. Success ends in MarkAsComplete and leads to the announcement in OnComplete;
 * failure is logged and handed to the StartupMonitor instead.
 */
#include "main/tasks/initialize_application_task.hpp"

#include <SDL.h>

#include <exception>
#include <string>

#include "app/audio/audio_controller_interface.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/repositories/chat_repository_interface.hpp"
#include "app/repositories/lobby_repository_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/views/view_service.hpp"
#include "main/startup/startup_monitor.hpp"
#include "net/rest/server_controller.hpp"
#include "platform/frame/frame_loop.hpp"
#include "session/game/multiplayer_hub_interface.hpp"
#include "testers/tweak_controller_interface.hpp"

namespace client {

namespace {

// Services that may or may not be set up once (the interface does not say so): initialised when they can be.
template <typename T> void InitializeIfInitializable(T& service)
{
    // The cast looks at the object behind the interface at run time; a service without
    // IInitializable is passed over silently.
    if (auto* initializable = dynamic_cast<app::IInitializable*>(&service)) {
        initializable->Initialize();
    }
}

} // namespace

void InitializeApplicationTask::Execute()
{
    BaseApplicationTask::Execute();
    const std::string rule(76, '-');
    for (int i = 0; i < 3; ++i) {
        Log(rule);
    }
    Log("Log File Name: " + app::LogUtility::Configuration().LogFileName);
    Log("Build Environment: " + app::ToString(buildEnvironment_->Type));
    // With no full version the line is still written, with nothing after the colon.
    Log("Build Version: " + buildEnvironment_->ClientConfiguration.GetFullVersion().value_or(""));

    container_.Resolve<platform::frame::FrameLoop>()->SetTargetFrameRate(
        buildEnvironment_->ClientConfiguration.TargetFrameRate);
    // Touches are always reported; keeping the screen awake is the one switch left.
    SDL_DisableScreenSaver();

    try {
        // Resolving happens inside the try as well, so a service that throws while being made is
        // handled like one that throws while initialising.
        container_.Resolve<app::audio::IAudioController>()->Initialize();
        InitializeIfInitializable(*container_.Resolve<app::views::IViewService>());
        InitializeIfInitializable(*container_.Resolve<net::rest::IServerController>());
        container_.Resolve<app::states::IAppStateMachine>()->Initialize();
        container_.Resolve<testers::ITweakController>()->Initialize();
        container_.Resolve<app::repositories::ILobbyRepository>()->Initialize();
        // The hub is optional: without a binding it is skipped, and the start-up goes on to the
        // chat repository.
        if (container_.HasBinding<session::IMultiplayerHub>()) {
            InitializeIfInitializable(*container_.Resolve<session::IMultiplayerHub>());
        }
        container_.Resolve<app::repositories::IChatRepository>()->Initialize();
    } catch (const std::exception& error) {
        app::LogUtility::LogError(*this, std::string("Initialisation failed: ") + error.what(),
                                  app::ToString(app::LogGroupType::Logic));
        // Services initialised before the error stay as they are; nothing is rolled back here.
        container_.Resolve<StartupMonitor>()->Fail(error.what());
        // Leaving before MarkAsComplete keeps ApplicationInitializedCmd from being announced after
        // a failure.
        return;
    }
    MarkAsComplete();
}

void InitializeApplicationTask::OnComplete()
{
    ApplicationTask::OnComplete();
    PublishCommand(app::ApplicationInitializedCmd{});
}

} // namespace client
