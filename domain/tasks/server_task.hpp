#pragma once
// A REST task made by the task service from the container: the base's collaborators, the one command provider it
// calls and, for most, the one repository it changes.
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

// A server task that applies what the back end answers to one repository.
template <typename TResponse, typename TServer, typename TRepository>
class RepositoryTask : public ServerTask<TResponse, TServer>
{
  public:
    explicit RepositoryTask(platform::di::Container& c)
        : ServerTask<TResponse, TServer>(c), repository_(c.Resolve<TRepository>())
    {
    }

  protected:
    TRepository& Repository() { return *repository_; }

  private:
    std::shared_ptr<TRepository> repository_;
};

} // namespace domain
