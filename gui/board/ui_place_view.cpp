#include "gui/board/ui_place_view.hpp"

#include <chrono>

namespace gui::board {

namespace {

const auto ProcessStart = std::chrono::steady_clock::now();

} // namespace

double UIPlaceView::Now() const
{
    if (clock_) {
        return clock_();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - ProcessStart).count();
}

void UIPlaceView::OnEnable()
{
    if (!densityRead_ && dpi_) {
        densityRead_ = true;
        moveThrashHold_ = dpi_() / 160.0f * 2.0f;
    }
}

void UIPlaceView::OnPointerDown(platform::ui::PointerEventData& data)
{
    clickTime_ = Now();
    pointerDownPosition_ = data.position;
    isClickCanceled_ = false;
}

void UIPlaceView::OnPointerUp(platform::ui::PointerEventData& data)
{
    isClickCanceled_ = (data.position - pointerDownPosition_).Length() > moveThrashHold_;
    // A hair of slack so that a release at exactly the limit, read back from float clocks, still counts.
    if (Now() - clickTime_ > ClickTimeDelay + 1e-9 || isClickCanceled_) {
        return;
    }
    OnClick();
}

} // namespace gui::board
