/*
 * Connects the sign-in view to the authenticator and to the application's loading. The view hands
 * over an account type, a cancellation token and a callback; a coroutine runs the registration and
 * reports the result through that callback. The view then raises its completion event, which comes
 * back here and starts the load. E-mail sign-in goes to a screen of its own instead.
 */
#include "gui/meta/authenticator/ui_authenticator_screen_mediator.hpp"

#include "app/commands/ui_commands.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/meta/email_authenticator/ui_email_authenticator_mediator.hpp"

namespace gui {

namespace {

// The parameters are taken by value because they must live in the coroutine's frame across the
// co_await. The result starts as false, so it counts as a failure unless RegisterAsync sets it.
platform::async::Routine Register(std::shared_ptr<domain::IAuthenticator> authenticator, contract::AccountType type,
                                  platform::async::CancellationToken token, std::function<void(bool)> done)
{
    bool result = false;
    co_await authenticator->RegisterAsync(type, std::move(token), result);
    done(result);
}

} // namespace

void StartLoadApplication(IUIViewManager& views, app::ICommandsProvider& commands)
{
    // Both outlive every screen.
    views.ShowView<app::views::IUILoadingOverlayMediator>(
        [&commands] { commands.PublishCommand(app::StartLoadApplicationCmd{}); });
}

void UIAuthenticatorMediator::Setup(const Payload& /*payload*/)
{
    // Missing sessions or a missing provider count as unavailable, and the view then hides that
    // button.
    const bool facebook = sessions_ && sessions_->Facebook && sessions_->Facebook->IsAvailable();
    const bool google = sessions_ && sessions_->Google && sessions_->Google->IsAvailable();
    View()->SetProvidersAvailable(facebook, google);
}

void UIAuthenticatorMediator::OnActivationCompleted()
{
    UIScreenMediator::OnActivationCompleted();
    IUIAuthenticatorView& view = *View();
    events_[0] = view.RegistrationCompleted().Subscribe([this] { StartLoadApplication(); });
    events_[1] = view.LoginCompleted().Subscribe([this] { StartLoadApplication(); });
    events_[2] = view.EmailAuthenticationPicked().Subscribe([this] { ShowEmailVerfication(); });
    view.SetLoginAttempt(
        [this](contract::AccountType type, platform::async::CancellationToken token, std::function<void(bool)> done) {
            LoginPlayer(type, std::move(token), std::move(done));
        });
}

void UIAuthenticatorMediator::OnDeactivationStarted()
{
    for (auto& event : events_) {
        event = {};
    }
    // The handler captures this, so it is taken back along with the subscriptions. A press after
    // that finds no handler and fails at once in the view.
    View()->SetLoginAttempt({});
    UIScreenMediator::OnDeactivationStarted();
}

void UIAuthenticatorMediator::LoginPlayer(contract::AccountType accountType, platform::async::CancellationToken token,
                                          std::function<void(bool)> done)
{
    routines_->StartCoroutine(Register(authenticator_, accountType, std::move(token), std::move(done)));
}

void UIAuthenticatorMediator::ShowEmailVerfication()
{
    PlayConfirmSound();
    Context().viewManager->ShowView<IUIEmailAuthenticatorMediator>();
}

void UIAuthenticatorMediator::StartLoadApplication()
{
    // The gui:: prefix is needed: the member of the same name hides the free function.
    gui::StartLoadApplication(*Context().viewManager, *Context().commands);
}

} // namespace gui
