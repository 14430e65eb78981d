// Fits the canvas and the pointer input to the window: its drawable size, its density, the drag threshold that
// density asks for, and the scale from window to drawable coordinates.
#pragma once

#include "platform/input/pointer_router.hpp"
#include "platform/input/sdl/sdl_input.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/ui/canvas.hpp"

namespace platform::input {

void FitToWindow(const render::WindowTarget& window, ui::Canvas& canvas, PointerRouter& router, SdlInput& input);

} // namespace platform::input
