#pragma once
// A checked e-mail address syntax, the same for the sign-in and the profile: a local part of the usual characters
// without a leading, trailing or doubled dot, "@", and a domain of two or more labels whose last is letters only.
// At most 254 characters; no spaces, quotes or comments.
#include <string_view>

namespace app {

bool IsEmailAddress(std::string_view text);

} // namespace app
