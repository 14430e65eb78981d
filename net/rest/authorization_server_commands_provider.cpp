#include "net/rest/authorization_server_commands_provider.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

namespace net::rest {

namespace {

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The back end answered and would not renew (the refresh token is unknown, reused or expired); a time-out, a
// connection failure or a server fault may pass, so the tokens stay for those.
bool IsRefused(const ServiceOperationError& error)
{
    const auto status = static_cast<std::int64_t>(error.StatusCode);
    return status >= 400 && status < 500 && error.StatusCode != HttpStatusCode::RequestTimeout;
}

// Stands for the call in the error of a login that has no action.
class UnsentLoginCommand final : public ICommand
{
  public:
    const Endpoint& GetEndpoint() const override { return endpoint_; }
    bool IsAuthorized() const override { return true; }
    void Execute() override {}
    void ExecuteNetworkCommand() override {}

  private:
    Endpoint endpoint_{Url::Authorization::Controller, "", HttpMethodType::POST};
};

} // namespace

AuthorizationServerCommandsProvider::AuthorizationServerCommandsProvider(CommandFactory& commandFactory,
                                                                         SessionTokenStore& tokens,
                                                                         const ITimeGetter& timeGetter,
                                                                         ThreadDispatcher& dispatcher)
    : BaseServerCommandsProvider(commandFactory), tokens_(tokens), timeGetter_(timeGetter), dispatcher_(dispatcher)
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
    dispatcher_.Invoke([error, onError = std::move(onError)] { onError(error, UnsentLoginCommand()); });
}

void AuthorizationServerCommandsProvider::ConfirmEmail(
    contract::ConfirmEmailRequest request, OnServiceResponse<contract::ConfirmEmailResponseWrapper> onResponse,
    OnServiceError onError)
{
    ExecuteProxy<ConfirmEmailCommand>(std::move(request), std::move(onResponse), std::move(onError));
}

bool AuthorizationServerCommandsProvider::NeedsRefresh() const
{
    if (refreshing_) {
        return true;
    }
    const auto access = tokens_.AccessToken();
    if (IsBlank(access) || IsBlank(tokens_.RefreshToken())) {
        return false;
    }
    try {
        return !JwtTokenValidator(timeGetter_).IsTokenValid(access);
    } catch (const std::exception&) {
        return true; // a token that cannot be read is renewed like an expired one
    }
}

void AuthorizationServerCommandsProvider::StartRefresh()
{
    if (refreshing_) {
        return;
    }
    refreshing_ = true;
    contract::RefreshTokenRequest request;
    request.RefreshToken = tokens_.RefreshToken();
    Execute<RefreshTokenCommand>(
        std::move(request),
        [this](const contract::RefreshTokenResponse& response) {
            // After the reply's headers: the body's tokens are the ones kept.
            if (!response.AccessToken.empty()) {
                tokens_.SetAccessToken(response.AccessToken);
            }
            if (!response.RefreshToken.empty()) {
                tokens_.SetRefreshToken(response.RefreshToken);
            }
            FinishRefresh(nullptr, nullptr);
        },
        [this](const ServiceOperationError& error, const ICommand& refresh) {
            if (IsRefused(error)) {
                tokens_.Clear();
                FinishRefresh(nullptr, nullptr);
            } else {
                FinishRefresh(&error, &refresh);
            }
        });
}

void AuthorizationServerCommandsProvider::FinishRefresh(const ServiceOperationError* error, const ICommand* refresh)
{
    refreshing_ = false;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& continuation : waiting) {
        continuation(error, refresh);
    }
}

} // namespace net::rest
