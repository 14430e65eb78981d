#pragma once
// The one way the screens drive the board camera: hand it the board, switch it on and off, ask for an auto focus,
// a shake or a plain state such as Reset. None of the calls reports whether the camera took the request.
#include "gui/board/camera/board_framing.hpp"
#include "gui/board/camera/gameplay_focus_types.hpp"
#include "platform/draw/ui_types.hpp"

#include <optional>

namespace platform::ui {
class Node;
}

namespace gui::camera {

class IGameplayFocusController
{
  public:
    virtual ~IGameplayFocusController() = default;

    virtual void SetActive(bool isActive) = 0;
    // The point is a board position; only its x and y matter to the camera.
    virtual void ChangeAutoFocus(std::optional<platform::ui::Vec2> focusPoint, GameAutoFocusType type) = 0;
    virtual void ChangeFocus(GameFocusStateType type) = 0;
    // Zooms in to the first zoom step at or above the scale (the last step when none is), but no further than atMost,
    // gliding the board position to the centre; nothing when the board is already zoomed at least that far. A camera
    // without steps ignores it.
    virtual void ZoomInAtLeast(float /*scale*/, std::optional<platform::ui::Vec2> /*focusPoint*/, float /*atMost*/) {}
    // Glides the board so that the framing's items lie inside the viewport (FrameBoard); nothing when it stands so
    // already, or when there is nothing to show.
    virtual void Frame(const BoardFraming& /*framing*/) {}
    virtual void Shake(GameShakeType type) = 0;
    virtual void AddElementToShake(platform::ui::Node& element) = 0;
    virtual void RemoveElementToShake(platform::ui::Node& element) = 0;
    // The board's content node; a new one (or the same again) restarts the camera in Idle.
    virtual void SetControlElement(platform::ui::Node& element) = 0;
};

} // namespace gui::camera
