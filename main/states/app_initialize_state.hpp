#pragma once
// Starting and signing in: points the REST client at the back end, starts the health ping, runs the silent login
// once the first ping has answered, tells the player whenever the back end turns unreachable, and moves on to the
// main menu once the application has loaded.
#include <memory>

#include "app/audio/audio_controller_interface.hpp"
#include "app/bus/commands_provider.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/environment/build_environment.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/view_service.hpp"
#include "main/states/app_base_state.hpp"
#include "net/rest/ping_controller_interface.hpp"
#include "net/rest/server_url_interface.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/di/container.hpp"
#include "platform/events/subscription.hpp"
#include "testers/tweak_controller_interface.hpp"

namespace client {

class ApplicationTasksProvider;

class InitializeState final : public BaseState,
                              public app::states::IInitializeState,
                              public app::ICommandReceiver<app::ApplicationLoadingCompletedCmd>
{
  public:
    explicit InitializeState(platform::di::Container& container);

    void OnEnter(std::shared_ptr<const app::states::IPayload> payload) override;
    void OnCommandReceived(const app::ApplicationLoadingCompletedCmd& command) override;
    bool IsActiveToReceive() override { return isActiveToReceive_; }

  private:
    // Holds the state weakly: a frame that never comes (the application ends first) must not keep it alive, and
    // with it the scheduler that holds the waiting routine.
    static platform::async::Routine LoginNextFrame(std::weak_ptr<InitializeState> self,
                                                   platform::async::Scheduler& scheduler);

    std::shared_ptr<app::views::IViewService> viewService_;
    // Not owned: the machine owns its states.
    app::states::IAppStateMachine* stateMachine_;
    std::shared_ptr<const app::BuildEnvironment> buildEnvironment_;
    std::shared_ptr<testers::ITweakController> tweakController_;
    std::shared_ptr<app::ICommandsProvider> commands_;
    std::shared_ptr<ApplicationTasksProvider> tasksProvider_;
    std::shared_ptr<app::audio::IAudioController> audioController_;
    std::shared_ptr<net::rest::IPingController> pingController_;
    std::shared_ptr<net::rest::IServerUrl> serverUrl_;
    // Not owned: the scheduler owns the routines that keep a state alive while they wait.
    platform::async::Scheduler* scheduler_;
    platform::events::Subscription receiving_;
    bool isActiveToReceive_ = false;
};

} // namespace client
