/*
 * Connects the two steps of the e-mail sign-in view to the services behind them. While the popup
 * is active the view holds two callbacks, one asking for a code and one signing in with it, and
 * each stores the typed value before it starts its request. Outcomes return through the done
 * function the view supplied, so the view decides when its controls work again. A finished login
 * comes back from the view as an event, which starts the loading of the application.
 */
#include "gui/meta/email_authenticator/ui_email_authenticator_mediator.hpp"

#include "app/localization/localization_provider.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "gui/meta/authenticator/ui_authenticator_screen_mediator.hpp"

namespace gui {

namespace {

void ConsoleError(const std::string& line)
{
    app::LogUtility::LogError(line, app::ToString(app::LogGroupType::Mediator));
}

// The parameters are taken by value because the coroutine can be suspended after its caller has
// returned, when references to the caller's variables would dangle.
platform::async::Routine SignIn(std::shared_ptr<domain::IAuthenticator> authenticator,
                                platform::async::CancellationToken token, std::function<void(bool)> done)
{
    // RegisterAsync reports through this reference; if it sets nothing, the sign-in counts as
    // failed.
    bool result = false;
    co_await authenticator->RegisterAsync(contract::AccountType::Email, std::move(token), result);
    done(result);
}

} // namespace

void UIEmailAuthenticatorMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    // SetPasteSource is called on the concrete view class, so another implementation of the view
    // interface simply goes without paste.
    if (auto* view = dynamic_cast<UIEmailAuthenticatorView*>(View())) {
        view->SetPasteSource(services_.Input, services_.Clipboard);
    }
}

void UIEmailAuthenticatorMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIEmailAuthenticatorView& view = *View();
    view.SetConfirmEmail([this](const std::string& email, platform::async::CancellationToken token, auto done) {
        ConfirmEmail(email, std::move(token), std::move(done));
    });
    view.SetConfirmCode([this](const std::string& code, platform::async::CancellationToken token, auto done) {
        ConfirmCode(code, std::move(token), std::move(done));
    });
    loginCompleted_ =
        view.LoginCompleted().Subscribe([this] { StartLoadApplication(*Context().viewManager, *Context().commands); });
}

void UIEmailAuthenticatorMediator::OnDeactivationStarted()
{
    // The callbacks and the subscription capture this mediator, so they are withdrawn before the
    // base class deactivates. A press on a confirm button after that finds an empty callback, and
    // the view unblocks itself.
    loginCompleted_ = {};
    View()->SetConfirmEmail({});
    View()->SetConfirmCode({});
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIEmailAuthenticatorMediator::ConfirmEmail(const std::string& email, platform::async::CancellationToken token,
                                                std::function<void(std::optional<contract::ConfirmEmailResponse>)> done)
{
    services_.Emails->SaveEmail(email);
    // One answer: the reply, the error or the cancellation, whichever comes first.
    auto answer = std::make_shared<std::function<void(std::optional<contract::ConfirmEmailResponse>)>>(std::move(done));
    // Each of the three outcomes holds its own copy of this lambda, and the shared pointer makes
    // them all use the same slot, so the first one to empty it silences the others.
    auto finish = [answer](std::optional<contract::ConfirmEmailResponse> reply) {
        if (*answer) {
            // The callback is moved out and the slot emptied before the call, so a second outcome
            // that arrives during the callback finds nothing to run.
            auto callback = std::move(*answer);
            *answer = nullptr;
            if (!reply) {
                ConsoleError("An error occurred during email confirmation: The operation was canceled.");
            }
            callback(std::move(reply));
        }
    };
    // The registration is shared because either of the two reply handlers may have to dispose of
    // it.
    auto registration = std::make_shared<platform::async::CancellationRegistration>(
        token.Register([finish]() mutable { finish(std::nullopt); }));
    services_.Codes->ConfirmEmail(
        email,
        [this, finish, registration](const contract::ConfirmEmailResponse& reply) mutable {
            // Disposed first, so a cancellation after the reply no longer reaches this request.
            registration->Dispose();
            // The reply can come when the popup no longer has a view; the answer is still passed
            // on below.
            if (View() != nullptr) {
                View()->ShowVerificationCodeView();
            }
            finish(reply);
        },
        [this, finish, registration](const std::string& message, const std::string& command) mutable {
            registration->Dispose();
            ConsoleError("Email confirmation failed with error: " + message);
            ConsoleError("Command details: " + command);
            app::views::UIPopupModel model;
            model.Message = app::LocalizationProvider::GetErrorsString("check_email");
            model.Title = app::LocalizationProvider::GetErrorsString("error_title");
            model.CancelButtonLabel = app::LocalizationProvider::GetErrorsString("ok");
            model.CompletionType =
                app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Confirm;
            services_.Views->ShowView<app::views::IUIPopupMediator>({}, std::move(model));
            // An empty answer makes the view unblock its controls and stay on the step it shows.
            finish(std::nullopt);
        });
}

void UIEmailAuthenticatorMediator::ConfirmCode(const std::string& code, platform::async::CancellationToken token,
                                               std::function<void(bool)> done)
{
    // Stored before the coroutine starts, because SignIn hands the authenticator neither the
    // address nor the code.
    services_.Emails->SaveCode(code);
    services_.Routines->StartCoroutine(SignIn(services_.Authenticator, std::move(token), std::move(done)));
}

} // namespace gui
