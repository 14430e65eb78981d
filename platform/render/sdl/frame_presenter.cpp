/*
 * Two checks can end a frame before anything is rasterised.
 */
#include "platform/render/sdl/frame_presenter.hpp"

#include "platform/render/sdl/sdl_renderer.hpp"

namespace platform::render {

bool DrawChangedFrame(ui::Canvas& canvas, DrawList& list, PresentedFrame& presented, SdlRenderer& renderer, Color clear,
                      bool force)
{
    if (!force && !canvas.NeedsDraw() && presented.HasPicture()) {
        return false;
    }
    canvas.Draw(list);
    if (!force && !presented.Differs(list)) {
        return false;
    }
    renderer.RenderChanges(clear, list, presented.Picture());
    // Swaps the lists, so it must follow RenderChanges, which compares against the previous one.
    presented.Presented(list);
    return true;
}

} // namespace platform::render
