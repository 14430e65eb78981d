#pragma once
// A view that hides itself once it has been shown for its showing time of frame time. The wait belongs to one
// showing: a hide ends it, so a later showing is never cut short by an earlier one's wait.
#include "gui/framework/ui_view.hpp"

namespace gui::hud {

class UITimedView : public UIView
{
  public:
    using UIView::UIView;

    void Update(double deltaSeconds) override
    {
        UIView::Update(deltaSeconds);
        if (remaining_ <= 0 || State() != UIViewState::Shown) {
            return;
        }
        remaining_ -= deltaSeconds;
        if (remaining_ <= 0) {
            Hide({}, false);
        }
    }

  protected:
    virtual double ShowingSeconds() const = 0;

    void OnShowCompleted() override
    {
        UIView::OnShowCompleted();
        remaining_ = ShowingSeconds();
    }
    void OnHideStarted() override
    {
        remaining_ = 0;
        UIView::OnHideStarted();
    }

  private:
    double remaining_ = 0;
};

} // namespace gui::hud
