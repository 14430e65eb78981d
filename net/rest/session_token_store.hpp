#pragma once
// The session tokens in protected storage: the bare access token under "Authorization" (the hub reads it there
// too) and the refresh token under "Refresh-Token". A missing value reads as empty. Values never reach a log.
#include <string>

#include "platform/storage/protected_storage.hpp"

namespace net::rest {

class SessionTokenStore
{
  public:
    static constexpr const char* AccessTokenKey = "Authorization";
    static constexpr const char* RefreshTokenKey = "Refresh-Token";

    explicit SessionTokenStore(platform::storage::IProtectedStorage& storage) : storage_(storage) {}

    std::string AccessToken() const { return storage_.Get(AccessTokenKey).value_or(std::string()); }
    std::string RefreshToken() const { return storage_.Get(RefreshTokenKey).value_or(std::string()); }
    void SetAccessToken(const std::string& token) { storage_.Set(AccessTokenKey, token); }
    void SetRefreshToken(const std::string& token) { storage_.Set(RefreshTokenKey, token); }

    // Sign-out and a refused refresh: the next call goes without a bearer.
    void Clear()
    {
        storage_.Remove(AccessTokenKey);
        storage_.Remove(RefreshTokenKey);
    }

  private:
    platform::storage::IProtectedStorage& storage_;
};

} // namespace net::rest
