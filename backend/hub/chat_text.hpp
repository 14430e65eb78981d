#pragma once
// The one rule for lobby and game chat: the text is trimmed of white space and must then hold 1 to 500
// characters of valid UTF-8 without control characters.
#include <optional>
#include <string>
#include <string_view>

namespace backend::hub {

inline constexpr std::size_t kMaxChatCharacters = 500;

// The trimmed text, or nullopt when it breaks the rule.
std::optional<std::string> CheckedChatText(std::string_view text);

} // namespace backend::hub
