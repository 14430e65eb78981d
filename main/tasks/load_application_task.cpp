/*
 * Drives the loading as a small state machine: Execute notes the start time and turns counting on,
 * TickUpdate compares the clock with the next step's due time, and Advance publishes progress or,
 * after the last value, calls Finish.
 */
#include "main/tasks/load_application_task.hpp"

#include <exception>
#include <memory>

#include "app/commands/ui_commands.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/multiplayer/multiplayer_hub_controller_interface.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "domain/game_meta_config_service_interface.hpp"

namespace client {

template <typename Step> void LoadApplicationTask::Guarded(Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        // With counting off TickUpdate does nothing more, so no later step runs after an error.
        counting_ = false;
        app::LogUtility::LogError(*this, std::string("Loading failed: ") + error.what(),
                                  app::ToString(app::LogGroupType::Logic));
    }
}

void LoadApplicationTask::Execute()
{
    BaseApplicationTask::Execute();
    clock_ = container_.Resolve<platform::async::Scheduler>();
    startTime_ = clock_->Time();
    Guarded([this] {
        container_.Resolve<app::multiplayer::IMultiplayerHubController>()->InitAsync();
        PublishCommand(app::ApplicationLoadingStartedCmd{});
        PublishCommand(app::ApplicationLoadingUpdatedCmd(0.0f));
        // Set last, so a throw from the lines above leaves the steps unstarted.
        counting_ = true;
    });
}

void LoadApplicationTask::TickUpdate(float deltaTime)
{
    JobTask::TickUpdate(deltaTime);
    if (!counting_ || State() != app::TaskState::Running) {
        return;
    }
    // A little slack, so that frames whose lengths add up to half a second in float count as half a second.
    while (counting_ && clock_->Time() - startTime_ + 1e-4f >= kStepSeconds * static_cast<float>(stage_ + 1)) {
        // One long frame can take several steps: 1.2 seconds after the start, the steps due at 0.5
        // and 1.0 both run.
        Advance();
    }
}

void LoadApplicationTask::Advance()
{
    ++stage_;
    // Stages 1 to 4 publish 0.25 to 1.0; stage 5, due at 2.5 seconds, finishes.
    if (stage_ <= kProgressSteps) {
        Guarded([this] { PublishCommand(app::ApplicationLoadingUpdatedCmd(0.25f * static_cast<float>(stage_))); });
        return;
    }
    counting_ = false;
    Guarded([this] { Finish(); });
}

void LoadApplicationTask::Finish()
{
    // The answer may come after the task is gone; the weak pointer then fails to lock and nothing
    // happens.
    const std::weak_ptr<app::TaskBase> self = shared_from_this();
    container_.Resolve<domain::IGameMetaConfigService>()->Init([self] {
        if (const auto task = self.lock()) {
            static_cast<LoadApplicationTask&>(*task).MarkAsComplete();
        }
    });
    container_.Resolve<app::repositories::IUserRepository>()->LogUser();
    PublishCommand(app::OnLoginSuccessMsg{});
    PublishCommand(app::ApplicationLoadingCompletedCmd(0.0f));
}

} // namespace client
