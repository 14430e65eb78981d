/*
 * Starts SDL, SDL_ttf and SDL_image in the constructor and shuts them down in reverse order in the
 * destructor, so one object's lifetime spans all use of them; a failed start of SDL or SDL_ttf
 * becomes an exception.
 */
#include "platform/render/sdl/sdl_system.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace platform::render {

SdlSystem::SdlSystem(bool withVideo) : video_(withVideo)
{
    // Without video only events are started, so no display is needed.
    const Uint32 flags = withVideo ? (SDL_INIT_VIDEO | SDL_INIT_EVENTS) : SDL_INIT_EVENTS;
    if (SDL_Init(flags) != 0) {
        throw std::runtime_error("SDL could not start: " + LastError());
    }
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw std::runtime_error("SDL_ttf could not start: " + LastError());
    }
    IMG_Init(IMG_INIT_PNG); // SVG support is built in and needs no flag
}

SdlSystem::~SdlSystem()
{
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

std::string SdlSystem::LastError()
{
    const char* e = SDL_GetError();
    return e ? e : "";
}

} // namespace platform::render
