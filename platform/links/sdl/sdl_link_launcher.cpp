/*
 * Hands the address to SDL, whose result of zero means success.
 */
#include "platform/links/sdl/sdl_link_launcher.hpp"

#include <SDL.h>

namespace platform::links {

bool SdlOpenUrl(const std::string& url)
{
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace platform::links
