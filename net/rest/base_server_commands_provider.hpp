#pragma once
// The base of the command providers: one call builds a fresh command, attaches the caller's callbacks as one-shot
// listeners (an absent callback is not attached) and starts it. Exactly one callback runs later, once, on the
// main thread. Providers keep no state between calls. Main thread only.
#include <functional>
#include <memory>
#include <utility>

#include "net/rest/command_factory.hpp"

namespace net::rest {

using OnServiceError = std::function<void(const ServiceOperationError&, const ICommand&)>;
template <class TResult> using OnServiceResponse = std::function<void(const TResult&)>;

class BaseServerCommandsProvider
{
  public:
    explicit BaseServerCommandsProvider(CommandFactory& commandFactory) : commandFactory_(commandFactory) {}
    virtual ~BaseServerCommandsProvider() = default;
    BaseServerCommandsProvider(const BaseServerCommandsProvider&) = delete;
    BaseServerCommandsProvider& operator=(const BaseServerCommandsProvider&) = delete;

  protected:
    template <class TType>
    void Execute(typename TType::RequestType request, OnServiceResponse<typename TType::ResultType> onResponse,
                 OnServiceError onError)
    {
        Start(commandFactory_.Create<TType>(std::move(request)), std::move(onResponse), std::move(onError));
    }

    template <class TType>
    void Execute(OnServiceResponse<typename TType::ResultType> onResponse, OnServiceError onError)
    {
        Start(commandFactory_.Create<TType>(), std::move(onResponse), std::move(onError));
    }

    CommandFactory& Factory() { return commandFactory_; }

  private:
    template <class TCommand>
    static void Start(const std::shared_ptr<TCommand>& command,
                      OnServiceResponse<typename TCommand::ResultType> onResponse, OnServiceError onError)
    {
        if (onResponse) {
            command->OnResponse.AddOnce(std::move(onResponse));
        }
        if (onError) {
            command->OnError.AddOnce(std::move(onError));
        }
        command->Execute();
    }

    CommandFactory& commandFactory_;
};

} // namespace net::rest
