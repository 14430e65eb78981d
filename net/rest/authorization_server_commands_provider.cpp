/*
 * Picks the command type for each sign-in and passes the request and callbacks on by move. One
 * Login overload goes straight to Execute, while the other and ConfirmEmail go through
 * ExecuteProxy, which calls Execute only from the callback of renewal_.EnsureFresh. An account
 * type without a command takes neither path: its error is built here and reaches onError through
 * dispatcher_, after Login has returned.
 */
#include "net/rest/authorization_server_commands_provider.hpp"

#include <memory>

namespace net::rest {

namespace {

// Stands for the call in the error of a login that has no action.
class UnsentLoginCommand final : public ICommand
{
  public:
    const Endpoint& GetEndpoint() const override { return endpoint_; }
    // Being authorising also makes HasSecretRequest true by its default, so a listener that logs
    // the failed command treats it like a real sign-in.
    bool IsAuthorized() const override { return true; }
    void Execute() override {}
    void ExecuteNetworkCommand() override {}

  private:
    Endpoint endpoint_{Url::Authorization::Controller, "", HttpMethodType::POST};
};

} // namespace

// The factory, renewal and dispatcher are held by reference, not owned, and a pending renewal
// holds a pointer to this provider, so all of them must outlive the calls in flight.
AuthorizationServerCommandsProvider::AuthorizationServerCommandsProvider(CommandFactory& commandFactory,
                                                                         ITokenRenewal& renewal,
                                                                         ThreadDispatcher& dispatcher)
    : BaseServerCommandsProvider(commandFactory), renewal_(renewal), dispatcher_(dispatcher)
{
}

void AuthorizationServerCommandsProvider::Login(LoginRequest request,
                                                OnServiceResponse<contract::BaseLoginResponse> onResponse,
                                                OnServiceError onError)
{
    Execute<GuestLoginCommand>(std::move(request), std::move(onResponse), std::move(onError));
}

void AuthorizationServerCommandsProvider::Login(contract::AccountType accountType, LoginRequest request,
                                                OnServiceResponse<contract::BaseLoginResponse> onResponse,
                                                OnServiceError onError)
{
    using contract::AccountType;
    // Only accountType chooses the action; the kind held in request is not compared with it, so
    // the caller must pair the two. There is no default label, and a value outside the enum leaves
    // the switch like Undefined.
    switch (accountType) {
    case AccountType::Guest:
        return ExecuteProxy<GuestLoginCommand>(std::move(request), std::move(onResponse), std::move(onError));
    case AccountType::Facebook:
        return ExecuteProxy<LoginFacebookCommand>(std::move(request), std::move(onResponse), std::move(onError));
    case AccountType::AppleId:
        return ExecuteProxy<LoginAppleCommand>(std::move(request), std::move(onResponse), std::move(onError));
    case AccountType::GoogleId:
    case AccountType::Firebase:
        return ExecuteProxy<LoginGoogleCommand>(std::move(request), std::move(onResponse), std::move(onError));
    case AccountType::Email:
        return ExecuteProxy<LoginEmailCommand>(std::move(request), std::move(onResponse), std::move(onError));
    case AccountType::Undefined:
        break;
    }
    if (!onError) {
        return;
    }
    const auto error = MakeWebClientError(std::string(), "No sign-in action for account type " +
                                                             std::to_string(static_cast<int>(accountType)));
    // The lambda owns copies of the error and the callback, because this call's locals are gone
    // when it runs. The command is a temporary that dies when onError returns, so a listener must
    // not keep its reference.
    dispatcher_.Invoke([error, onError = std::move(onError)] { onError(error, UnsentLoginCommand()); });
}

void AuthorizationServerCommandsProvider::ConfirmEmail(
    contract::ConfirmEmailRequest request, OnServiceResponse<contract::ConfirmEmailResponseWrapper> onResponse,
    OnServiceError onError)
{
    ExecuteProxy<ConfirmEmailCommand>(std::move(request), std::move(onResponse), std::move(onError));
}

} // namespace net::rest
