#pragma once
// Sign-in and e-mail confirmation behind a token check: when the stored access token has expired (or cannot be
// read as a JWT) and a refresh token is stored, the tokens are renewed first. One refresh at a time: calls made
// while it runs wait for it. A refresh that the back end refuses clears both tokens and the call goes on without
// a bearer; any other refresh failure ends each waiting call in its onError with the refresh's error. Main
// thread only.
#include <functional>
#include <vector>

#include "contract/rest/signin_types.hpp"
#include "net/rest/api_commands.hpp"
#include "net/rest/base_server_commands_provider.hpp"
#include "net/rest/jwt_token_validator.hpp"
#include "net/rest/session_token_store.hpp"
#include "net/rest/thread_dispatcher.hpp"

namespace net::rest {

class AuthorizationServerCommandsProvider : public BaseServerCommandsProvider
{
  public:
    AuthorizationServerCommandsProvider(CommandFactory& commandFactory, SessionTokenStore& tokens,
                                        const ITimeGetter& timeGetter, ThreadDispatcher& dispatcher);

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
    // Null error: go on with the call. Else the refresh's error and command.
    using Continuation = std::function<void(const ServiceOperationError*, const ICommand*)>;

    template <class TCommand>
    void ExecuteProxy(typename TCommand::RequestType request,
                      OnServiceResponse<typename TCommand::ResultType> onResponse, OnServiceError onError)
    {
        auto run = [this, request = std::move(request), onResponse = std::move(onResponse),
                    onError = std::move(onError)](const ServiceOperationError* error, const ICommand* refresh) mutable {
            if (error != nullptr) {
                if (onError) {
                    onError(*error, *refresh);
                }
                return;
            }
            Execute<TCommand>(std::move(request), std::move(onResponse), std::move(onError));
        };
        if (!NeedsRefresh()) {
            run(nullptr, nullptr);
            return;
        }
        waiting_.push_back(std::move(run));
        StartRefresh();
    }

    bool NeedsRefresh() const;
    void StartRefresh();
    void FinishRefresh(const ServiceOperationError* error, const ICommand* refresh);

    SessionTokenStore& tokens_;
    const ITimeGetter& timeGetter_;
    ThreadDispatcher& dispatcher_;
    std::vector<Continuation> waiting_;
    bool refreshing_ = false;
};

} // namespace net::rest
