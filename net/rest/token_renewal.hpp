#pragma once
// The one renewal of the session tokens that every caller shares: the sign-in commands' token check, a command the
// back end refused with "TokenExpired", and the hub before it connects and after an upgrade refused for an expired
// token. While a refresh is in flight, later callers wait for it, and each hears its outcome once. A refresh the
// back end refuses clears both tokens; unless only a sign-in was waiting (it starts a session of its own), the
// session has then ended, and SessionEndedMsg is published once. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "net/rest/command_factory.hpp"
#include "net/rest/jwt_token_validator.hpp"
#include "net/rest/session_token_store.hpp"

namespace net::rest {

enum class RenewalOutcome {
    Fresh,   // the stored access token may be sent: renewed, or no renewal was needed or possible
    Refused, // the back end would not renew (or there was nothing to renew with): both tokens are cleared
    Failed,  // the refresh got no answer (connection, time-out, server fault); the tokens stay
};

class ITokenRenewal
{
  public:
    // The refresh's error and command come with Refused and Failed when a refresh was sent, else null.
    using Done =
        std::function<void(RenewalOutcome outcome, const ServiceOperationError* error, const ICommand* refresh)>;

    virtual ~ITokenRenewal() = default;
    // The token check in front of a sign-in: Fresh within the call, unless the stored access token has expired (or
    // cannot be read) and a refresh token is stored; then after the refresh.
    virtual void EnsureFresh(Done done) = 0;
    // The same check for a signed-in session (the hub before it connects): a refusal ends the session.
    virtual void EnsureSessionFresh(Done done) = 0;
    // The back end refused `rejected` as expired: renews, unless the stored token has been replaced since. With no
    // refresh token the session cannot be renewed: Refused, and it ends.
    virtual void RenewAfterRefusal(const std::string& rejected, Done done) = 0;
    // The access token a request made now goes with.
    virtual std::string StoredAccessToken() const = 0;
};

class TokenRenewal final : public ITokenRenewal
{
  public:
    // `commands` hears that the session has ended; it may be null.
    TokenRenewal(CommandServices services, SessionTokenStore& tokens, const ITimeGetter& timeGetter,
                 app::ICommandsProvider* commands = nullptr);

    void EnsureFresh(Done done) override;
    void EnsureSessionFresh(Done done) override;
    void RenewAfterRefusal(const std::string& rejected, Done done) override;
    std::string StoredAccessToken() const override { return tokens_.AccessToken(); }

  private:
    bool HasExpired() const;
    void Check(Done done, bool endsSession);
    void Wait(Done done, bool endsSession);
    void EndSession();
    void Finish(RenewalOutcome outcome, const ServiceOperationError* error, const ICommand* refresh);

    CommandFactory factory_; // its commands are never retried: the refresh is no caller of its own
    SessionTokenStore& tokens_;
    const ITimeGetter& timeGetter_;
    app::ICommandsProvider* commands_;
    std::vector<Done> waiting_;
    bool refreshing_ = false;
    bool endsSession_ = false; // a caller of the refresh in flight is a signed-in session's
};

// The back end refused the request's bearer because it has expired.
bool IsTokenExpired(const ServiceOperationError& error);

} // namespace net::rest
