#pragma once
// The first task of the application: writes the start-up banner, applies the client settings and initialises the
// services the screens stand on, one after another. It completes, and announces ApplicationInitializedCmd, only when
// every one of them has been initialised; the first that fails stops it there and fails the start-up.
#include "main/tasks/application_tasks.hpp"

namespace client {

class InitializeApplicationTask final : public ApplicationTask
{
  public:
    using ApplicationTask::ApplicationTask;
    void Execute() override;
    void OnComplete() override;
};

} // namespace client
