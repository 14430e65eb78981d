// Pointer events of an object as signals, for code that reacts to an object it does not own (press feedback on a
// button's root, a tap on a label) without a component class of its own.
#pragma once

#include "platform/ui/component.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/signal.hpp"

namespace platform::ui {

class PointerListener final : public Component,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler
{
  public:
    Signal<PointerEventData&> Enter, Exit, Down, Up, Click;

    void OnPointerEnter(PointerEventData& data) override { Enter.Raise(data); }
    void OnPointerExit(PointerEventData& data) override { Exit.Raise(data); }
    void OnPointerDown(PointerEventData& data) override { Down.Raise(data); }
    void OnPointerUp(PointerEventData& data) override { Up.Raise(data); }
    void OnPointerClick(PointerEventData& data) override { Click.Raise(data); }
    // Listeners belong to whoever subscribed: a copy starts with none.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PointerListener>(); }
};

} // namespace platform::ui
