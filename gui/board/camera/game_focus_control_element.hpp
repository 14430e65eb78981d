#pragma once
// What the camera moves (the board's content object, whose parent is the viewport) and the switch of its hand
// panning, which the camera turns off while it moves the board itself.
#include "gui/board/camera/board_pan.hpp"
#include "platform/ui/node.hpp"

namespace gui::camera {

class IGameFocusControlElement
{
  public:
    virtual ~IGameFocusControlElement() = default;
    // None before the first SetElement or once the object is gone.
    virtual platform::ui::Node* Element() const = 0;
    virtual void SetElement(platform::ui::Node& element) = 0;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

// Finds the nearest board pan on the element or above it; without one the switch does nothing.
class ScrollGameFocusControlElement final : public IGameFocusControlElement
{
  public:
    platform::ui::Node* Element() const override { return _element.Get(); }
    void SetElement(platform::ui::Node& element) override
    {
        _element = element.Ref();
        _scrollRect = element.GetComponentInParent<BoardPan>();
        _scrollOwner = _scrollRect ? _scrollRect->Owner().Ref() : platform::ui::NodeRef{};
    }
    void TurnOn() override { Switch(true); }
    void TurnOff() override { Switch(false); }

  private:
    void Switch(bool on)
    {
        if (_scrollRect && _scrollOwner) {
            _scrollRect->enabled = on;
        }
    }

    platform::ui::NodeRef _element;
    BoardPan* _scrollRect = nullptr;
    platform::ui::NodeRef _scrollOwner;
};

} // namespace gui::camera
