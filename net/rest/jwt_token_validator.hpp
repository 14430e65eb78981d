#pragma once
// Reads a stored access token's expiry. The token is the back end's; its signature is not checked here, and the
// expiry serves only to decide whether to renew the token before a sign-in call.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace net::rest {

class ITimeGetter
{
  public:
    virtual ~ITimeGetter() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t GetCurrentTime() const = 0;
};

class SystemTimeGetter final : public ITimeGetter
{
  public:
    std::int64_t GetCurrentTime() const override;
};

class ITokenValidator
{
  public:
    virtual ~ITokenValidator() = default;
    virtual bool IsTokenValid(const std::string& token) const = 0;
};

class JwtFormatError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class JwtTokenValidator final : public ITokenValidator
{
  public:
    explicit JwtTokenValidator(const ITimeGetter& timeGetter) : timeGetter_(timeGetter) {}

    // False for a blank token; true while now is before "exp" (no allowance for skew). Throws JwtFormatError with
    // "Invalid JWT token format." unless the token has three parts, "Invalid JWT payload or missing expiration."
    // when the payload is no object or has no non-zero "exp", and the decoder's reason for bad base64url or JSON.
    bool IsTokenValid(const std::string& token) const override;

    // Base64url (RFC 4648) padded to whole quantums, decoded; the bytes as text.
    static std::string DecodeBase64Url(std::string text);

  private:
    const ITimeGetter& timeGetter_;
};

} // namespace net::rest
