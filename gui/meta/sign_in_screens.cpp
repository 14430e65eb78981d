/*
 * Registers the two sign-in views, each with a factory for its node template and one for its
 * mediator. Services come from the container when a mediator is created, while the input state and
 * clipboard are passed in and kept by the e-mail factory.
 */
#include "gui/meta/sign_in_screens.hpp"

#include "gui/meta/authenticator/ui_authenticator_screen_mediator.hpp"
#include "gui/meta/email_authenticator/ui_email_authenticator_mediator.hpp"

namespace gui {

using platform::di::Container;

void RegisterSignInScreens(ViewRegistry& registry, UIAnimationProvider& animations,
                           std::shared_ptr<const platform::input::InputState> input,
                           std::shared_ptr<const platform::input::IClipboard> clipboard)
{
    registry.Register<app::views::IUIAuthenticatorMediator, IUIAuthenticatorView, UIAuthenticatorMediator>(
        [&animations] { return UIAuthenticatorView::BuildTemplate(animations); },
        [](Container& c) {
            // Resolved inside the factory, so the bindings need not exist yet when the screens are
            // registered.
            return std::make_shared<UIAuthenticatorMediator>(
                MediatorContext::From(c), c.Resolve<domain::IAuthenticator>(), c.Resolve<app::IRoutineManager>(),
                c.Resolve<domain::IdentitySessions>());
        });
    // Capturing the shared pointers by value keeps the input state and the clipboard alive with
    // the factory, and every mediator it makes shares them. A null pointer is passed on as it is.
    registry.Register<IUIEmailAuthenticatorMediator, IUIEmailAuthenticatorView, UIEmailAuthenticatorMediator>(
        [&animations] { return UIEmailAuthenticatorView::BuildTemplate(animations); },
        [input, clipboard](Container& c) {
            EmailAuthenticatorServices services;
            services.Authenticator = c.Resolve<domain::IAuthenticator>();
            services.Emails = c.Resolve<domain::IEmailVerficationService>();
            services.Codes = c.Resolve<domain::IEmailCodeRequester>();
            services.Views = c.Resolve<app::views::IViewService>();
            services.Routines = c.Resolve<app::IRoutineManager>();
            services.Input = input;
            services.Clipboard = clipboard;
            return std::make_shared<UIEmailAuthenticatorMediator>(MediatorContext::From(c), std::move(services));
        });
}

} // namespace gui
