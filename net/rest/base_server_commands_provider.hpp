#pragma once
// The base of the command providers: one call builds a fresh command, attaches the caller's callbacks as one-shot
// listeners and starts it. Exactly one callback runs later, once, on the main thread. A call the back end refuses
// because its access token has expired waits for the one renewal of the tokens and is sent once more; if the
// refresh gets no answer, the caller hears the refresh's error; if the back end refuses it (or there is nothing to
// renew with), the caller hears the first refusal, "TokenExpired".
// Sign-in, refresh and logout are never repeated. Providers keep no state between calls. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "net/rest/command_factory.hpp"
#include "net/rest/token_renewal.hpp"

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
        Run<TType>(
            [factory = &commandFactory_, request = std::move(request)] { return factory->Create<TType>(request); },
            std::move(onResponse), std::move(onError));
    }

    template <class TType>
    void Execute(OnServiceResponse<typename TType::ResultType> onResponse, OnServiceError onError)
    {
        Run<TType>([factory = &commandFactory_] { return factory->Create<TType>(); }, std::move(onResponse),
                   std::move(onError));
    }

    CommandFactory& Factory() { return commandFactory_; }

  private:
    template <class TCommand>
    static void Run(std::function<std::shared_ptr<TCommand>()> make,
                    OnServiceResponse<typename TCommand::ResultType> onResponse, OnServiceError onError,
                    ITokenRenewal* renewal)
    {
        auto command = make();
        if (renewal == nullptr || command->IsAuthorized()) {
            Start(command, std::move(onResponse), std::move(onError));
            return;
        }
        // The request is queued within Execute, with the token stored now.
        std::string sentWith = renewal->StoredAccessToken();
        OnServiceError retry = [make, onResponse, onError, renewal, sentWith](const ServiceOperationError& error,
                                                                              const ICommand& failed) {
            if (!IsTokenExpired(error)) {
                if (onError) {
                    onError(error, failed);
                }
                return;
            }
            std::shared_ptr<const ICommand> refused = static_cast<const TCommand&>(failed).shared_from_this();
            renewal->RenewAfterRefusal(sentWith, [make, onResponse, onError, error, refused](
                                                     RenewalOutcome outcome, const ServiceOperationError* refreshError,
                                                     const ICommand* refresh) {
                if (outcome == RenewalOutcome::Fresh) {
                    Start(make(), onResponse, onError);
                } else if (outcome == RenewalOutcome::Failed && onError && refreshError != nullptr &&
                           refresh != nullptr) {
                    onError(*refreshError, *refresh);
                } else if (onError) {
                    onError(error, *refused); // the session has ended: the caller tells the player as before
                }
            });
        };
        Start(command, std::move(onResponse), std::move(retry));
    }

    template <class TCommand>
    void Run(std::function<std::shared_ptr<TCommand>()> make,
             OnServiceResponse<typename TCommand::ResultType> onResponse, OnServiceError onError)
    {
        Run<TCommand>(std::move(make), std::move(onResponse), std::move(onError), commandFactory_.Renewal());
    }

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
