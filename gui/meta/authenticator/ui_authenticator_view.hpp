#pragma once
// The sign-in screen: one button per account type the device offers (Guest always; Facebook and Google only where
// their sign-in is available; Apple never) and the e-mail button. A press blocks every button and asks LoginAttempt;
// a failure unblocks them, a success leaves them blocked and raises RegistrationCompleted. The sign-in still
// running when the view goes is cancelled.
#include <functional>
#include <memory>

#include "contract/rest/signin_types.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/authenticator/authenticator_types.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/events/event.hpp"
#include "platform/events/subscription_list.hpp"

namespace gui {

class IUIAuthenticatorView : public virtual IUIView
{
  public:
    // Answers whether the sign-in of the account type succeeded; may answer later.
    using LoginAttemptHandler =
        std::function<void(contract::AccountType, platform::async::CancellationToken, std::function<void(bool)>)>;

    virtual platform::events::Event<>& LoginCompleted() = 0;
    virtual platform::events::Event<>& RegistrationCompleted() = 0;
    virtual platform::events::Event<>& EmailAuthenticationPicked() = 0;
    virtual void SetLoginAttempt(LoginAttemptHandler handler) = 0;
    virtual void SetProvidersAvailable(bool facebook, bool google) = 0;
};

class UIAuthenticatorView final : public UIScreenView, public virtual IUIAuthenticatorView
{
  public:
    using UIScreenView::UIScreenView;
    UIAuthenticatorView(const UIAuthenticatorView& other) : UIScreenView(other) {}
    ~UIAuthenticatorView() override { cancellation_.Cancel(); }

    platform::events::Event<>& LoginCompleted() override { return loginCompleted_; }
    platform::events::Event<>& RegistrationCompleted() override { return registrationCompleted_; }
    platform::events::Event<>& EmailAuthenticationPicked() override { return emailPicked_; }
    void SetLoginAttempt(LoginAttemptHandler handler) override { loginAttempt_ = std::move(handler); }
    void SetProvidersAvailable(bool facebook, bool google) override;

    void AuthenticateGuest() { AuthorizeUser(contract::AccountType::Guest); }
    void AuthenticateFacebook() { AuthorizeUser(contract::AccountType::Facebook); }
    void AuthenticateGoogle() { AuthorizeUser(contract::AccountType::GoogleId); }
    void AuthenticateApple() { AuthorizeUser(contract::AccountType::AppleId); }

    void Initialize() override;
    void OnEnable() override;
    const WidgetIds<AuthenticatorWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<AuthenticatorWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIAuthenticatorView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  private:
    void AuthorizeUser(contract::AccountType type);
    void HandleAuthResult(bool result);
    void BlockUI(bool blocked);

    platform::events::Event<> loginCompleted_, registrationCompleted_, emailPicked_;
    LoginAttemptHandler loginAttempt_;
    platform::async::CancellationTokenSource cancellation_;
    platform::events::SubscriptionList clicks_;
    platform::events::Subscription emailClick_;
    // Shared with the answers still pending, so a late one after the view went does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace gui
