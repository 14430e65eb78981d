/*
 * Passes the window's size and density on. The canvas gets its dpi first, because the drag
 * threshold is computed from it: 320 dpi gives 20 pixels.
 */
#include "platform/input/sdl/window_fit.hpp"

#include <SDL.h>

namespace platform::input {

void FitToWindow(const render::WindowTarget& window, ui::Canvas& canvas, PointerRouter& router, SdlInput& input)
{
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.Window(), &ww, &wh);
    const ui::Vec2 size = window.Size();
    canvas.SetScreenSize(size);
    canvas.SetDpi(window.Dpi());
    router.SetDragThreshold(10.0f * canvas.Dpi() / 160.0f);
    // 1600 drawable pixels over 800 window units give 2; a width of zero falls back to 1.
    input.SetWindowSize(size, ww > 0 ? size.x / static_cast<float>(ww) : 1.0f);
}

} // namespace platform::input
