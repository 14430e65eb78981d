#pragma once
// Fixed texts shared with the back end's authentication. The policy and claim names are the back end's; the
// client reads none of them.
#include <string_view>

namespace contract::Headers {
// Carries the access token in sign-in replies and, as "Bearer {token}", in requests.
inline constexpr std::string_view AccessToken = "Authorization";
// Carries the refresh token in sign-in replies.
inline constexpr std::string_view RefreshToken = "Refresh-Token";
} // namespace contract::Headers

namespace contract::Policy {
inline constexpr std::string_view CheckUserSession = "checkUserSession";
inline constexpr std::string_view ExternalApi = "externalApi";
} // namespace contract::Policy

namespace contract::Claims {
inline constexpr std::string_view PlayerId = "playerId";
inline constexpr std::string_view DeviceId = "deviceId";
inline constexpr std::string_view UserId = "userId";
} // namespace contract::Claims
