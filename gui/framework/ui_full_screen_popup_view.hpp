#pragma once
// The base of full-screen popup views: the template's back and help buttons raise BackButtonPressed and
// HelpButtonPressed.
#include "gui/framework/ui_view.hpp"

namespace gui {

class IUIFullScreenPopupView : public virtual IUIView
{
  public:
    virtual platform::events::Event<>& BackButtonPressed() = 0;
    virtual platform::events::Event<>& HelpButtonPressed() = 0;
};

class UIFullScreenPopupView : public UIView, public virtual IUIFullScreenPopupView
{
  public:
    using UIView::UIView;

    platform::events::Event<>& BackButtonPressed() override { return backButtonPressed_; }
    platform::events::Event<>& HelpButtonPressed() override { return helpButtonPressed_; }
    void OnBackButtonPressed() { backButtonPressed_.Raise(); }
    void OnHelpButtonPressed() { helpButtonPressed_.Raise(); }

  private:
    platform::events::Event<> backButtonPressed_, helpButtonPressed_;
};

} // namespace gui
