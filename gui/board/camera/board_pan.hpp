#pragma once
// The board's hand panning. The content is anchored and pivoted at the viewport's centre and may be scaled: its
// anchored position is how far its centre sits from the viewport's. A drag moves it from wherever it stands, so
// a camera move is never undone, and keeps it within the bounds the camera uses: at most half the amount by which
// the scaled content exceeds the viewport in each direction, 0 where it does not. (The list scroll view pins its
// content to the upper-left corner, keeps its own offset and ignores scale, so it cannot hold the board.)
#include "platform/ui/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace gui::camera {

// How far the content's centre may move from the viewport's at the given scale, per direction.
platform::ui::Vec2 PanBounds(const platform::ui::Node& content, float scale);
platform::ui::Vec2 ClampToBounds(const platform::ui::Node& content, platform::ui::Vec2 position, float scale);

class BoardPan final : public platform::ui::Cloneable<BoardPan>,
                       public platform::ui::IBeginDragHandler,
                       public platform::ui::IDragHandler,
                       public platform::ui::IEndDragHandler
{
  public:
    platform::ui::NodeRef content;
    bool enabled = true;

    void OnBeginDrag(platform::ui::PointerEventData&) override {}
    void OnDrag(platform::ui::PointerEventData& data) override;
    void OnEndDrag(platform::ui::PointerEventData&) override {}
    void RemapReferences(const platform::ui::CloneMap& map) override { content = Remap(content, map); }
    bool TakeChange() override { return seen_.Take(content.Get(), enabled); }

  private:
    platform::ui::Seen<platform::ui::Node*, bool> seen_;
};

} // namespace gui::camera
