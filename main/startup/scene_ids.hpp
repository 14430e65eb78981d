#pragma once
// The two scenes of the start-up.

namespace client::SceneId {

inline constexpr const char* Logo = "LogoScene";
inline constexpr const char* Application = "ApplicationScene";

} // namespace client::SceneId
