// A tappable spot on a corner or an edge: a press and release counts as a tap only when it is quick and the
// pointer stayed put, so that dragging the board across a spot never taps it.
#pragma once

#include "platform/ui/component.hpp"
#include "platform/ui/pointer_events.hpp"

#include <functional>

namespace gui::board {

class UIPlaceView : public platform::ui::Component,
                    public platform::ui::IPointerDownHandler,
                    public platform::ui::IPointerUpHandler
{
  public:
    static constexpr double ClickTimeDelay = 0.3;
    // Seconds since the application started, unscaled.
    using Clock = std::function<double()>;

    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // The screen density (dots per inch) read when the view first becomes active.
    void SetScreenDpi(std::function<float()> dpi) { dpi_ = std::move(dpi); }
    float MoveThreshold() const { return moveThrashHold_; }

    void OnEnable() override;
    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;

  protected:
    virtual void OnClick() = 0;

  private:
    double Now() const;

    Clock clock_;
    std::function<float()> dpi_;
    float moveThrashHold_ = 2;
    bool densityRead_ = false;
    platform::ui::Vec2 pointerDownPosition_{};
    bool isClickCanceled_ = false;
    double clickTime_ = 0;
};

} // namespace gui::board
