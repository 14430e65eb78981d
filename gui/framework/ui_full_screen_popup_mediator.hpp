#pragma once
// The base of full-screen popup mediators: the Popup layer, board input off once the show transition has ended and
// on again as soon as the hide begins (IsDeactivateMap), and the view's back button acting like the back key.
#include "app/commands/game_commands.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/ui_mediator.hpp"

namespace gui {

class IUIFullScreenPopupMediator : public virtual IUIMediator
{
};

template <class TView, class TKey>
class UIFullScreenPopupMediator : public UIMediator<TView, TKey>, public IUIFullScreenPopupMediator
{
  public:
    using UIMediator<TView, TKey>::UIMediator;

    UIViewGroup Group() const override { return UIViewGroup::Popup; }
    bool IsBlurredBackgroundRequired() const override { return true; }
    virtual bool IsDeactivateMap() const { return true; }

  protected:
    virtual void OnBackButtonPressed() { this->Context().viewManager->Back(); }
    virtual void OnHelpButtonPressed() { this->PlayConfirmSound(); }

    void OnActivationCompleted() override
    {
        if (IsDeactivateMap()) {
            this->Context().commands->PublishCommand(app::ActivateMapCmd(false));
        }
        IUIFullScreenPopupView& view = *this->View();
        buttons_[0] = view.BackButtonPressed().Subscribe([this] { OnBackButtonPressed(); });
        buttons_[1] = view.HelpButtonPressed().Subscribe([this] { OnHelpButtonPressed(); });
    }

    void OnDeactivationStarted() override
    {
        if (IsDeactivateMap()) {
            this->Context().commands->PublishCommand(app::ActivateMapCmd(true));
        }
        buttons_[0] = {};
        buttons_[1] = {};
        UIMediator<TView, TKey>::OnDeactivationStarted();
    }

  private:
    platform::events::Subscription buttons_[2];
};

} // namespace gui
