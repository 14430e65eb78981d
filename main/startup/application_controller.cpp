/*
 * Puts the application context behind a small install and launch interface, enters the first state
 * once the context reports the start, and passes pause notices to the bus.
 */
#include "main/startup/application_controller.hpp"

#include "app/states/state_keys.hpp"

namespace client {

void ApplicationController::Install()
{
    context_.Install();
    if (context_.IsInstalled() && !commands_) {
        commands_ = context_.Root().Resolve<app::ICommandsProvider>();
        stateMachine_ = context_.Root().Resolve<app::states::IAppStateMachine>();
    }
}

void ApplicationController::Launch(std::function<void()> onLaunched)
{
    if (isLaunched_) {
        return;
    }
    context_.Launch([this, onLaunched = std::move(onLaunched)] {
        if (onLaunched) {
            onLaunched();
        }
        // After the caller's callback, so whatever it clears away, such as the logo, is dealt with
        // before the first state is entered.
        stateMachine_->Enter<app::states::IInitializeState>();
        isLaunched_ = true;
    });
}

void ApplicationController::OnApplicationPause(bool paused)
{
    // The bus is known only after Install; a pause notice that comes earlier is dropped.
    if (commands_) {
        commands_->PublishCommand(app::ApplicationPauseOccurredMsg(paused));
    }
}

} // namespace client
