/*
 * Copies SDL's clipboard text into a std::string and frees SDL's buffer; a clipboard without text
 * reads as an empty string.
 */
#include "platform/input/sdl/sdl_clipboard.hpp"

#include <SDL.h>

namespace platform::input {

std::string SdlClipboard::GetText() const
{
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string value = text != nullptr ? text : "";
    SDL_free(text);
    return value;
}

void SdlClipboard::SetText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

} // namespace platform::input
