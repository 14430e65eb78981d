#pragma once
// Sign-in and e-mail confirmation behind the token check: when the stored access token has expired (or cannot be
// read as a JWT) and a refresh token is stored, the tokens are renewed first, in the one renewal every caller
// shares. A refresh that the back end refuses clears both tokens and the call goes on without a bearer; any other
// refresh failure ends the call in its onError with the refresh's error. Main thread only.
#include <functional>

#include "contract/rest/signin_types.hpp"
#include "net/rest/api_commands.hpp"
#include "net/rest/base_server_commands_provider.hpp"
#include "net/rest/thread_dispatcher.hpp"
#include "net/rest/token_renewal.hpp"

namespace net::rest {

class AuthorizationServerCommandsProvider : public BaseServerCommandsProvider
{
  public:
    AuthorizationServerCommandsProvider(CommandFactory& commandFactory, ITokenRenewal& renewal,
                                        ThreadDispatcher& dispatcher);

    // A guest sign-in without the token check.
    virtual void Login(LoginRequest request, OnServiceResponse<contract::BaseLoginResponse> onResponse,
                       OnServiceError onError);
    // The sign-in flow's login: the account type picks the action. A type without one sends nothing and ends in
    // onError with status 10, at the next frame.
    virtual void Login(contract::AccountType accountType, LoginRequest request,
                       OnServiceResponse<contract::BaseLoginResponse> onResponse, OnServiceError onError);
    virtual void ConfirmEmail(contract::ConfirmEmailRequest request,
                              OnServiceResponse<contract::ConfirmEmailResponseWrapper> onResponse,
                              OnServiceError onError);

  private:
    template <class TCommand>
    void ExecuteProxy(typename TCommand::RequestType request,
                      OnServiceResponse<typename TCommand::ResultType> onResponse, OnServiceError onError)
    {
        renewal_.EnsureFresh([this, request = std::move(request), onResponse = std::move(onResponse),
                              onError = std::move(onError)](RenewalOutcome outcome, const ServiceOperationError* error,
                                                            const ICommand* refresh) mutable {
            if (outcome == RenewalOutcome::Failed) {
                if (onError && error != nullptr && refresh != nullptr) {
                    onError(*error, *refresh);
                }
                return;
            }
            // Renewed, or refused and cleared: a sign-in needs no bearer.
            Execute<TCommand>(std::move(request), std::move(onResponse), std::move(onError));
        });
    }

    ITokenRenewal& renewal_;
    ThreadDispatcher& dispatcher_;
};

} // namespace net::rest
