#pragma once
// The sign-in screen's mediator: a press signs in through the authenticator; a completed sign-in shows the loading
// overlay and, once it is up, asks the application to load. The view's events are heard from the end of the show
// transition to the start of the hide.
#include <memory>

#include "app/essentials/routine_manager.hpp"
#include "app/views/ui_authenticator_mediator.hpp"
#include "domain/login/authenticator.hpp"
#include "domain/login/identity_sessions.hpp"
#include "gui/framework/ui_mediator.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/meta/authenticator/ui_authenticator_view.hpp"

namespace gui {

class UIAuthenticatorMediator final
    : public UIScreenMediator<IUIAuthenticatorView, app::views::IUIAuthenticatorMediator>
{
  public:
    UIAuthenticatorMediator(MediatorContext context, std::shared_ptr<domain::IAuthenticator> authenticator,
                            std::shared_ptr<app::IRoutineManager> routines,
                            std::shared_ptr<domain::IdentitySessions> sessions)
        : UIScreenMediator(std::move(context)), authenticator_(std::move(authenticator)),
          routines_(std::move(routines)), sessions_(std::move(sessions))
    {
    }

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void LoginPlayer(contract::AccountType accountType, platform::async::CancellationToken token,
                     std::function<void(bool)> done);
    void ShowEmailVerfication();
    void StartLoadApplication();

    std::shared_ptr<domain::IAuthenticator> authenticator_;
    std::shared_ptr<app::IRoutineManager> routines_;
    std::shared_ptr<domain::IdentitySessions> sessions_;
    platform::events::Subscription events_[3];
};

// Shows the loading overlay and, once it is shown, publishes StartLoadApplicationCmd.
void StartLoadApplication(IUIViewManager& views, app::ICommandsProvider& commands);

} // namespace gui
