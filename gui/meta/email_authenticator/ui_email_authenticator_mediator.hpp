#pragma once
// The e-mail sign-in popup's mediator: the address is kept in the e-mail verification service and the back end
// asked to mail a code (a refusal shows the "check_email" popup); the code is kept and the e-mail sign-in run
// through the authenticator; a completed sign-in shows the loading overlay and asks the application to load.
#include <memory>

#include "app/essentials/routine_manager.hpp"
#include "app/views/view_service.hpp"
#include "domain/login/authenticator.hpp"
#include "domain/login/email_code_requester.hpp"
#include "domain/login/email_verification_service.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/keys/email_authenticator_key.hpp"
#include "gui/meta/email_authenticator/ui_email_authenticator_view.hpp"

namespace gui {

struct EmailAuthenticatorServices
{
    std::shared_ptr<domain::IAuthenticator> Authenticator;
    std::shared_ptr<domain::IEmailVerficationService> Emails;
    std::shared_ptr<domain::IEmailCodeRequester> Codes;
    std::shared_ptr<app::views::IViewService> Views;
    std::shared_ptr<app::IRoutineManager> Routines;
    // For paste; either may be absent.
    std::shared_ptr<const platform::input::InputState> Input;
    std::shared_ptr<const platform::input::IClipboard> Clipboard;
};

class UIEmailAuthenticatorMediator final
    : public UIFullScreenPopupMediator<IUIEmailAuthenticatorView, IUIEmailAuthenticatorMediator>
{
  public:
    UIEmailAuthenticatorMediator(MediatorContext context, EmailAuthenticatorServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    bool IsBlurredBackgroundRequired() const override { return false; }

  protected:
    void Initialize() override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void ConfirmEmail(const std::string& email, platform::async::CancellationToken token,
                      std::function<void(std::optional<contract::ConfirmEmailResponse>)> done);
    void ConfirmCode(const std::string& code, platform::async::CancellationToken token, std::function<void(bool)> done);

    EmailAuthenticatorServices services_;
    platform::events::Subscription loginCompleted_;
};

} // namespace gui
