/*
 * Reads the clock once, so that a newly made default user and the first start carry the same time.
 */
#include "main/tasks/start_application_task.hpp"

#include "app/commands/ui_commands.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "main/application_repository.hpp"
#include "main/startup/utc_clock.hpp"

namespace client {

void StartApplicationTask::Execute()
{
    BaseApplicationTask::Execute();
    const auto now = container_.Resolve<UtcClock>()->Now();
    const auto users = container_.Resolve<app::repositories::IUserRepository>();
    if (!users->HasUser()) {
        users->CreateDefaultUser(now);
    }
    const auto repository = container_.Resolve<IApplicationRepository>();
    const auto application = repository->GetApplication();
    // A stored start number of 0 means no start was recorded: the first start time becomes now and
    // the number 1. From 3, the stored time is kept and the number becomes 4.
    repository->UpdateApplicationStart(application.StartNumber != 0 ? application.FirstStartTime : now,
                                       application.StartNumber + 1, application.InstallVersion);
    PublishCommand(app::ApplicationStartedCmd{});
}

} // namespace client
