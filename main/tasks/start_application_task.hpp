#pragma once
// Counts the application's starts on this device: makes the default player on the first start, then records the
// first start time, the start number and the install version, and announces ApplicationStartedCmd.
#include "main/tasks/application_tasks.hpp"

namespace client {

class StartApplicationTask final : public ApplicationTask
{
  public:
    using ApplicationTask::ApplicationTask;
    app::TaskExecutionType ExecutionType() const override { return app::TaskExecutionType::OneShot; }
    void Execute() override;
};

} // namespace client
