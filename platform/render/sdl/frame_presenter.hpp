#pragma once
// One frame of a screen that keeps its presented picture, as the window draws it: an unchanged canvas builds no
// draw list, a list that paints the same as the presented picture is not rasterised, and otherwise only what
// changed is drawn again over that picture. The window, its tests and the frame benchmarks share this step.
#include "platform/draw/draw_list.hpp"
#include "platform/render/presented_frame.hpp"
#include "platform/ui/canvas.hpp"

namespace platform::render {

class SdlRenderer;

// Draws the laid-out canvas's frame into the renderer's target; returns whether it drew, when the caller presents
// the target. `force` draws even an unchanged frame (a screenshot of it).
bool DrawChangedFrame(ui::Canvas& canvas, DrawList& list, PresentedFrame& presented, SdlRenderer& renderer, Color clear,
                      bool force = false);

} // namespace platform::render
