#include "net/rest/token_renewal.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "net/rest/api_commands.hpp"
#include "net/rest/session_ended_msg.hpp"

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

} // namespace

bool IsTokenExpired(const ServiceOperationError& error)
{
    return error.StatusCode == HttpStatusCode::Unauthorized && error.MetaErrorName == "TokenExpired";
}

TokenRenewal::TokenRenewal(CommandServices services, SessionTokenStore& tokens, const ITimeGetter& timeGetter,
                           app::ICommandsProvider* commands)
    : factory_(services), tokens_(tokens), timeGetter_(timeGetter), commands_(commands)
{
}

bool TokenRenewal::HasExpired() const
{
    try {
        return !JwtTokenValidator(timeGetter_).IsTokenValid(tokens_.AccessToken());
    } catch (const std::exception&) {
        return true; // a token that cannot be read is renewed like an expired one
    }
}

void TokenRenewal::EnsureFresh(Done done)
{
    Check(std::move(done), false);
}

void TokenRenewal::EnsureSessionFresh(Done done)
{
    Check(std::move(done), true);
}

void TokenRenewal::Check(Done done, bool endsSession)
{
    if (!refreshing_ && (IsBlank(tokens_.AccessToken()) || IsBlank(tokens_.RefreshToken()) || !HasExpired())) {
        done(RenewalOutcome::Fresh, nullptr, nullptr);
        return;
    }
    Wait(std::move(done), endsSession);
}

void TokenRenewal::RenewAfterRefusal(const std::string& rejected, Done done)
{
    if (!refreshing_) {
        const auto stored = tokens_.AccessToken();
        if (!IsBlank(stored) && stored != rejected) {
            done(RenewalOutcome::Fresh, nullptr, nullptr); // renewed since that request went
            return;
        }
        if (IsBlank(tokens_.RefreshToken())) {
            // With an access token still stored the session ends here; with none it has ended already.
            const bool ends = !IsBlank(stored);
            tokens_.Clear();
            done(RenewalOutcome::Refused, nullptr, nullptr);
            if (ends) {
                EndSession();
            }
            return;
        }
    }
    Wait(std::move(done), true);
}

void TokenRenewal::EndSession()
{
    if (commands_ != nullptr) {
        commands_->PublishCommand(SessionEndedMsg{});
    }
}

void TokenRenewal::Wait(Done done, bool endsSession)
{
    waiting_.push_back(std::move(done));
    endsSession_ = endsSession_ || endsSession;
    if (refreshing_) {
        return;
    }
    refreshing_ = true;
    contract::RefreshTokenRequest request;
    request.RefreshToken = tokens_.RefreshToken();
    auto command = factory_.Create<RefreshTokenCommand>(std::move(request));
    command->OnResponse.AddOnce([this](const contract::RefreshTokenResponse& response) {
        // After the reply's headers: the body's tokens are the ones kept.
        if (!response.AccessToken.empty()) {
            tokens_.SetAccessToken(response.AccessToken);
        }
        if (!response.RefreshToken.empty()) {
            tokens_.SetRefreshToken(response.RefreshToken);
        }
        Finish(RenewalOutcome::Fresh, nullptr, nullptr);
    });
    command->OnError.AddOnce([this](const ServiceOperationError& error, const ICommand& refresh) {
        if (IsRefused(error)) {
            tokens_.Clear();
            const bool ended = endsSession_;
            Finish(RenewalOutcome::Refused, &error, &refresh);
            // After the waiters: each has its answer before the screens leave the session.
            if (ended) {
                EndSession();
            }
        } else {
            Finish(RenewalOutcome::Failed, &error, &refresh);
        }
    });
    command->Execute();
}

void TokenRenewal::Finish(RenewalOutcome outcome, const ServiceOperationError* error, const ICommand* refresh)
{
    refreshing_ = false;
    endsSession_ = false;
    for (auto& done : std::exchange(waiting_, {})) {
        done(outcome, error, refresh);
    }
}

} // namespace net::rest
