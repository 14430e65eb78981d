#pragma once
// One REST call: the request record, the endpoint, and the outcome's two listener lists. A command is made for one
// call (CommandFactory, always in a shared_ptr), its caller attaches one-shot listeners and calls Execute once; the
// web client keeps it alive until exactly one of the lists has been dispatched, on the main thread. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "net/rest/action_wrapper.hpp"
#include "net/rest/command.hpp"
#include "net/rest/network_manager.hpp"
#include "net/rest/url.hpp"
#include "net/rest/web_client.hpp"
#include "net/rest/web_debug.hpp"

namespace net::rest {

// What every command reaches: the parts of the REST client it sends through.
struct CommandServices
{
    WebClient& Client;
    INetworkManager& Network;
    const Url& Urls;
    const WebDebug& Debug;
};

// TRequest void: the call has no request record.
template <class TRequest, class TResult>
class ServerCommand : public ICommand, public std::enable_shared_from_this<ServerCommand<TRequest, TResult>>
{
  public:
    using RequestType = TRequest;
    using ResultType = TResult;
    using StoredRequest = std::conditional_t<std::is_void_v<TRequest>, std::monostate, TRequest>;

    platform::events::Event<const ICommand&> OnSuccessfulExecuted;
    ActionWrapper<TResult> OnResponse;
    ActionWrapper<ServiceOperationError, ICommand> OnError;

    explicit ServerCommand(CommandServices services, std::optional<StoredRequest> request = std::nullopt)
        : services_(services), requestModel_(std::move(request))
    {
    }

    void Execute() override { services_.Network.ExecuteCommand(*this); }

    void ExecuteNetworkCommand() override
    {
        const Endpoint& endpoint = GetEndpoint();
        std::string url = services_.Urls.CreateUrlUnversion(endpoint);
        const std::string query = QueryText();
        if (!query.empty()) {
            url += "?" + query;
        }
        auto self = std::static_pointer_cast<ServerCommand>(this->shared_from_this());
        WebClient::ResponseCallback<TResult> onResponse = [self](TResult result, std::int32_t elapsed) {
            self->OnCommandResponse(result, elapsed);
        };
        WebClient::ErrorCallback onError = [self](const ServiceOperationError& error, std::int32_t elapsed) {
            self->OnCommandError(error, elapsed);
        };
        switch (endpoint.Method) {
        case HttpMethodType::GET:
            // A record that travels in the query is sent all the same.
            if (requestModel_ && query.empty()) {
                services_.Debug.Warning("[WARNING] Calling GET with not-null request model. Use POST for this. Type: " +
                                        TypeName());
            }
            services_.Client.template GetData<TResult>(url, std::move(onResponse), std::move(onError), self);
            break;
        case HttpMethodType::POST:
        case HttpMethodType::PUT:
        case HttpMethodType::DELETE:
            if constexpr (std::is_void_v<TRequest>) {
                services_.Debug.Warning("[WARNING] Calling POST with null request model. Use GET for this. Type: " +
                                        TypeName());
                services_.Client.template PostData<TResult>(url, std::move(onResponse), std::move(onError), self);
            } else {
                services_.Client.template PostData<TResult>(url, *requestModel_, std::move(onResponse),
                                                            std::move(onError), self);
            }
            break;
        }
    }

    void ExecuteError(const ServiceOperationError& error) override
    {
        errorExecuted_ = true;
        OnError.Dispatch(error, *this);
        OnResponse.RemoveAllListeners();
    }

  protected:
    const std::optional<StoredRequest>& RequestModel() const { return requestModel_; }
    // Text after "?" in the address; empty for none.
    virtual std::string QueryText() const { return std::string(); }

  private:
    void OnCommandResponse(const TResult& result, std::int32_t)
    {
        OnResponse.Dispatch(result);
        OnError.RemoveAllListeners();
        if (!OnSuccessfulExecuted.Empty()) {
            OnSuccessfulExecuted.Raise(*this);
        }
    }

    void OnCommandError(const ServiceOperationError& error, std::int32_t)
    {
        if (errorExecuted_) {
            return; // a connection failure, handed over by the network manager already
        }
        services_.Debug.Info("ServerCommand, OnCommandError: Url: " + error.Url.value_or(std::string()) + ", " +
                             "Status Code: " + StatusText(error.StatusCode) + ", " +
                             "Result Code: " + std::to_string(error.ResultCode) + ", " +
                             "Error Message: " + error.Message.value_or(std::string()));
        OnError.Dispatch(error, *this);
        OnResponse.RemoveAllListeners();
    }

    CommandServices services_;
    std::optional<StoredRequest> requestModel_;
    bool errorExecuted_ = false;
};

// How a command's traffic is treated: authorising commands carry the session tokens in their replies and are
// never logged with their bodies; a secret request is logged without its JSON; the ping is not logged.
enum class CommandKind { Plain, Authorizing, SecretRequest, Unlogged };

// A command bound to one fixed entry of the endpoint table.
template <class TRequest, class TResult, const Endpoint& TheEndpoint, CommandKind Kind = CommandKind::Plain>
class EndpointCommand : public ServerCommand<TRequest, TResult>
{
  public:
    using ServerCommand<TRequest, TResult>::ServerCommand;

    const Endpoint& GetEndpoint() const override { return TheEndpoint; }
    bool IsAuthorized() const override { return Kind == CommandKind::Authorizing; }
    bool IsLogged() const override { return Kind != CommandKind::Unlogged; }
    bool HasSecretRequest() const override
    {
        return Kind == CommandKind::Authorizing || Kind == CommandKind::SecretRequest;
    }
};

} // namespace net::rest
