// The picture last handed to the screen. The back ends keep a presented picture, so a frame whose canvas has not
// changed (ui::Canvas::NeedsDraw) skips drawing while the screen holds its picture, and a frame whose draw list
// would paint the same as the last presented one skips rasterising and presenting.
#pragma once

#include "platform/draw/draw_list.hpp"

#include <utility>

namespace platform::render {

class PresentedFrame
{
  public:
    // True when the list would paint something other than the last presented picture, or none was presented.
    bool Differs(const DrawList& list) const { return !presented_ || !list.PaintsSameAs(last_); }
    // Whether the screen still shows the last presented picture.
    bool HasPicture() const { return presented_; }
    // The list of the picture the screen shows, or none.
    const DrawList* Picture() const { return presented_ ? &last_ : nullptr; }
    // Keeps the list as the presented picture; the caller's list takes the old storage to draw the next frame
    // into, so steady frames allocate nothing.
    void Presented(DrawList& list)
    {
        std::swap(list, last_);
        presented_ = true;
    }
    // The screen lost its picture (resized, exposed again): the next frame presents whatever it draws.
    void Invalidate() { presented_ = false; }

  private:
    DrawList last_;
    bool presented_ = false;
};

} // namespace platform::render
