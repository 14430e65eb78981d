#pragma once
// Access tokens: HS256 JWTs carrying the contract's claims and "exp". The algorithm is fixed by the back end,
// never taken from the token's header, and signatures are compared in constant time. Refresh tokens are random
// 256-bit values; only their SHA-256 is ever stored.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "backend/auth/crypto.hpp"

namespace backend::auth {

struct AccessClaims
{
    std::int64_t PlayerId = 0;
    std::string DeviceId;
    std::string UserId;
    std::int64_t Expires = 0; // Unix seconds
    // The sign-in session the token belongs to; a logout ends that session only, whatever device signs in later.
    std::int64_t SessionId = 0;
};

enum class TokenRefusal { NotValid, Expired };

class TokenService
{
  public:
    explicit TokenService(crypto::Bytes key);

    // The signing key of the data folder: made at first start as 32 random bytes in a file only the owner may
    // read; a key file that others may read, or of the wrong size, is refused with std::runtime_error.
    static crypto::Bytes LoadOrCreateKey(const std::filesystem::path& file);

    std::string Issue(const AccessClaims& claims) const;
    // The claims of a token this service signed that has not expired at `nowSeconds`, else the refusal.
    std::variant<AccessClaims, TokenRefusal> Verify(std::string_view token, std::int64_t nowSeconds) const;

    // A new refresh token (base64url of 32 random bytes) and the hash under which it is stored.
    static std::string NewRefreshToken();
    static std::string HashRefreshToken(std::string_view token);

    // A keyed hash (HMAC-SHA256 under a key derived from the signing key) of a value the back end only ever
    // compares, such as a guest's device id: the stored form is worthless without the key file.
    std::string KeyedHash(std::string_view value) const;

  private:
    crypto::Bytes key_;
    crypto::Bytes hashKey_;
};

} // namespace backend::auth
