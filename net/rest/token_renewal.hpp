#pragma once
// The one renewal of the session tokens that every caller shares: the sign-in commands' token check, a command the
// back end refused with "TokenExpired", and the hub before it connects and after an upgrade refused for an expired
// token. While a refresh is in flight, later callers wait for it, and each hears its outcome once. A refresh the
// back end refuses clears both tokens. Main thread only.
#include <functional>
#include <string>
#include <vector>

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
    // The token check: Fresh within the call, unless the stored access token has expired (or cannot be read) and a
    // refresh token is stored; then after the refresh.
    virtual void EnsureFresh(Done done) = 0;
    // The back end refused `rejected` as expired: renews, unless the stored token has been replaced since. With no
    // refresh token the session cannot be renewed: Refused.
    virtual void RenewAfterRefusal(const std::string& rejected, Done done) = 0;
    // The access token a request made now goes with.
    virtual std::string StoredAccessToken() const = 0;
};

class TokenRenewal final : public ITokenRenewal
{
  public:
    TokenRenewal(CommandServices services, SessionTokenStore& tokens, const ITimeGetter& timeGetter);

    void EnsureFresh(Done done) override;
    void RenewAfterRefusal(const std::string& rejected, Done done) override;
    std::string StoredAccessToken() const override { return tokens_.AccessToken(); }

  private:
    bool HasExpired() const;
    void Wait(Done done);
    void Finish(RenewalOutcome outcome, const ServiceOperationError* error, const ICommand* refresh);

    CommandFactory factory_; // its commands are never retried: the refresh is no caller of its own
    SessionTokenStore& tokens_;
    const ITimeGetter& timeGetter_;
    std::vector<Done> waiting_;
    bool refreshing_ = false;
};

// The back end refused the request's bearer because it has expired.
bool IsTokenExpired(const ServiceOperationError& error);

} // namespace net::rest
