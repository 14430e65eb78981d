// The desktop's and phone's own opener for web addresses (SDL_OpenURL: no shell is involved).
#pragma once

#include <string>

namespace platform::links {

bool SdlOpenUrl(const std::string& url);

} // namespace platform::links
