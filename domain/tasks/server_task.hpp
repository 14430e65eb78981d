#pragma once
// A REST task made by the task service from the container: the base's collaborators and the one command provider
// it calls.
#include <memory>

#include "domain/tasks/rest_task.hpp"
#include "platform/di/container.hpp"

namespace domain {

template <typename TResponse, typename TServer> class ServerTask : public RestTask<TResponse>
{
  public:
    explicit ServerTask(platform::di::Container& c)
        : RestTask<TResponse>(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                              c.Resolve<app::ICommandsProvider>()),
          server_(c.Resolve<TServer>())
    {
    }

  protected:
    TServer& Server() { return *server_; }

  private:
    std::shared_ptr<TServer> server_;
};

} // namespace domain
