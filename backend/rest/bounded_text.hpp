#pragma once
// The one rule for a text a player shows others (names, cities, map texts, chat): trimmed of white space, it must
// hold 1 to `maxCharacters` characters of valid UTF-8 without control characters. The bound keeps every list and
// frame that carries such texts small; the control characters would break the lines they are shown on.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace backend::rest {

// The trimmed text, or nullopt when it breaks the rule.
std::optional<std::string> BoundedText(std::string_view text, std::size_t maxCharacters);

} // namespace backend::rest
