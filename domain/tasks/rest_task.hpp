#pragma once
// A task that makes one REST call: Execute logs and sends; exactly one of the two answers logs, marks the task
// complete and applies the result. The pending call holds the task, so a task released early still hears it.
#include <memory>
#include <string>

#include "app/tasks/base_application_task.hpp"
#include "net/rest/base_server_commands_provider.hpp"

namespace domain {

template <typename TResponse> class RestTask : public app::BaseApplicationTask
{
  public:
    using app::BaseApplicationTask::BaseApplicationTask;

    void Execute() override
    {
        app::BaseApplicationTask::Execute();
        auto self = std::static_pointer_cast<RestTask>(shared_from_this());
        Send([self](const TResponse& response) { self->Answered(response); },
             [self](const net::rest::ServiceOperationError& error, const net::rest::ICommand& command) {
                 self->Failed(error, command);
             });
    }

  protected:
    // Builds the request from the inputs and hands it with both callbacks to the command provider.
    virtual void Send(net::rest::OnServiceResponse<TResponse> onResponse, net::rest::OnServiceError onError) = 0;
    virtual void OnServerResponse(const TResponse& response) = 0;
    virtual void OnServerError(const net::rest::ServiceOperationError&, const net::rest::ICommand&) {}
    // Some tasks log "OnServerResponse: " instead.
    virtual std::string ResponseLogText() const { return "OnServerResponse"; }

  private:
    void Answered(const TResponse& response)
    {
        Log(ResponseLogText());
        MarkAsComplete();
        OnServerResponse(response);
    }
    void Failed(const net::rest::ServiceOperationError& error, const net::rest::ICommand& command)
    {
        Log("OnServerError, error = " + error.Message.value_or(""));
        MarkAsComplete();
        OnServerError(error, command);
    }
};

} // namespace domain
