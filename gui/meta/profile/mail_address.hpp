#pragma once
// The address part of an e-mail text typed into the profile: a bare address ("ada@example.org") or an address in
// angle brackets after a display name ("Ada <ada@example.org>", "\"Ada L.\" <ada@example.org>"), with spaces around
// it allowed. The address must pass the sign-in's address check; anything else gives none.
#include <optional>
#include <string>
#include <string_view>

namespace gui {

std::optional<std::string> ParseMailAddress(std::string_view text);

} // namespace gui
