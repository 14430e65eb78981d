// Pointer events delivered by the router to components of the object under the pointer (or the nearest ancestor
// that handles that kind of event).
#pragma once

#include "platform/draw/ui_types.hpp"
#include "platform/ui/node.hpp"

#include <string_view>

namespace platform::ui {

enum class PointerButton : std::uint8_t { Left, Right, Middle };

struct PointerEventData
{
    int pointerId = 0; // the mouse is 0; touches count from 1
    PointerButton button = PointerButton::Left;
    Vec2 position{}; // screen pixels
    Vec2 delta{};    // since the previous event of this pointer
    Vec2 pressPosition{};
    Vec2 scrollDelta{};
    float dpi = 96; // of the screen
    bool dragging = false;
    int clickCount = 0;
    Node* pressed = nullptr; // the object that received the press
    Node* hovered = nullptr; // the object under the pointer
};

class IPointerEnterHandler
{
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler
{
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler
{
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler
{
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler
{
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler
{
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler
{
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler
{
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler
{
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Keyboard focus: text fields take typed text, and lose focus when another object is pressed.
class IFocusHandler
{
  public:
    virtual ~IFocusHandler() = default;
    virtual void OnFocus() = 0;
    virtual void OnBlur() = 0;
    // Whether the object takes typed text (the platform then opens its text input).
    virtual bool TakesText() const { return false; }
    virtual bool OnTextInput(std::string_view /*utf8*/) { return false; }
    // Backspace, Enter and the like; returns whether the key was used.
    enum class Key : std::uint8_t { Backspace, Enter, Escape, Left, Right, Home, End };
    virtual bool OnKey(Key /*key*/) { return false; }
};

} // namespace platform::ui
