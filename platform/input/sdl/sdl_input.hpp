// Turns SDL's events into the canvas's pointer events, the raw pointer state of the frame, typed text for the
// focused field (SDL text input is on only while a field has focus), the back key (Escape, Android's back) and the
// window's pause and quit notices.
#pragma once

#include "platform/input/input_state.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/ui/signal.hpp"

union SDL_Event;

namespace platform::input {

class SdlInput
{
  public:
    // windowSize converts touch coordinates (fractions of the window) to pixels; pixelRatio maps window points to
    // drawable pixels on high-density screens.
    SdlInput(PointerRouter& router, InputState& state);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void SetWindowSize(Vec2 drawablePixels, float pixelRatio);

    // Call once per frame before handling that frame's events.
    void BeginFrame() { state_.BeginFrame(); }
    // Returns false for events it does not use.
    bool Handle(const SDL_Event& event);

    ui::Signal<>& Back() { return back_; }
    ui::Signal<>& QuitRequested() { return quit_; }
    ui::Signal<bool>& PauseChanged() { return pause_; }
    ui::Signal<Vec2>& Resized() { return resized_; }

  private:
    Vec2 Mouse(int x, int y) const { return {static_cast<float>(x) * ratio_, static_cast<float>(y) * ratio_}; }

    PointerRouter& router_;
    InputState& state_;
    Vec2 size_{1, 1};
    float ratio_ = 1;
    ui::Subscription focus_;
    ui::Signal<> back_, quit_;
    ui::Signal<bool> pause_;
    ui::Signal<Vec2> resized_;
};

} // namespace platform::input
