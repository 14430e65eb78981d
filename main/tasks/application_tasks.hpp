#pragma once
// The application's small one-shot tasks.
#include <string>

#include "app/tasks/base_application_task.hpp"
#include "platform/di/container.hpp"

namespace client {

// The base of the application's tasks, made by the task factory from the container.
class ApplicationTask : public app::BaseApplicationTask
{
  public:
    explicit ApplicationTask(platform::di::Container& container);

  protected:
    platform::di::Container& container_;
};

class QuitApplicationTask final : public ApplicationTask
{
  public:
    using ApplicationTask::ApplicationTask;
    app::TaskExecutionType ExecutionType() const override { return app::TaskExecutionType::OneShot; }
    // Quits the frame loop.
    void Execute() override;
};

class ClearApplicationTask final : public ApplicationTask
{
  public:
    using ApplicationTask::ApplicationTask;
    app::TaskExecutionType ExecutionType() const override { return app::TaskExecutionType::OneShot; }
};

// Opens a web address with the platform: only absolute http and https addresses with a host, never through a
// shell; anything else is logged and left.
class OpenApplicationUrlTask final : public ApplicationTask
{
  public:
    using ApplicationTask::ApplicationTask;
    app::TaskExecutionType ExecutionType() const override { return app::TaskExecutionType::OneShot; }
    OpenApplicationUrlTask& Setup(std::string url)
    {
        url_ = std::move(url);
        return *this;
    }
    void Execute() override;

  private:
    std::string url_;
};

class ApplicationContext;

// Registers the application context on the bus; nothing else.
class RegisterReceiversTask final : public ApplicationTask
{
  public:
    using ApplicationTask::ApplicationTask;
    void Execute() override;
};

} // namespace client
