#pragma once
// A view with one cancel handler, for prompts the player may back out of (the board's development-card choices).
// The view's cancel control calls OnCancel.
#include <functional>

#include "gui/framework/ui_view.hpp"

namespace gui {

class UIViewCanceled : public UIView
{
  public:
    using UIView::UIView;

    // Replaces the handler; an empty one leaves the cancel control doing nothing.
    void SetupOnCancel(std::function<void()> onCancel) { cancel_ = std::move(onCancel); }
    void OnCancel()
    {
        if (cancel_) {
            cancel_();
        }
    }

  private:
    std::function<void()> cancel_;
};

} // namespace gui
