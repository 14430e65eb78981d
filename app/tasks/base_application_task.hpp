#pragma once
// Base of the application's and the domain's tasks: logs "Execute" when it runs, publishes on the bus, owns a
// tracker of disposables for its run. Subclasses call the base Execute first and MarkAsComplete when done.
#include <memory>
#include <string>

#include "app/bus/commands_provider.hpp"
#include "app/environment/build_environment.hpp"
#include "app/essentials/disposable_tracker.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/tasks/task_service.hpp"

namespace app {

class BaseApplicationTask : public JobTask
{
  public:
    BaseApplicationTask(std::shared_ptr<const BuildEnvironment> buildEnvironment,
                        std::shared_ptr<ITaskService> taskService, std::shared_ptr<ICommandsProvider> commands);

    TaskExecutionType ExecutionType() const override { return TaskExecutionType::Scheduled; }
    void Execute() override { Log("Execute"); }
    void Initialize() override;
    void Release() override;
    virtual void Log(const std::string& message) { LogUtility::Log(*this, message, ToString(LogGroupType::Logic)); }

    void Invoke(float delay);

    template <typename T> void PublishCommand(const T& command) { commands_->PublishCommand(command); }

    DisposableTracker* Tracker() const { return disposableTracker_.get(); }

  protected:
    std::shared_ptr<const BuildEnvironment> buildEnvironment_;
    // Weak: the service's task manager owns the task while it runs, and a strong link back would keep both alive.
    std::weak_ptr<ITaskService> taskService_;
    std::shared_ptr<ICommandsProvider> commands_;
    std::shared_ptr<DisposableTracker> disposableTracker_;
};

} // namespace app
