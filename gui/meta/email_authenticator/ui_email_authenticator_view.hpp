#pragma once
// The e-mail sign-in popup: the address step (a field and its confirm button, usable for a valid address) and the
// code step (a digits-only field with paste by Control or Command and V, its confirm button, and the resend button
// with a countdown on real time until the mailed code may be asked for again). Each enabling starts again at the
// address step; a request blocks the buttons until it has answered.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/essentials/date_time_utility.hpp"
#include "contract/rest/signin_responses.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_full_screen_popup_view.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/meta/email_authenticator/email_authenticator_types.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/input/clipboard.hpp"
#include "platform/input/input_state.hpp"

namespace gui {

class IUIEmailAuthenticatorView : public virtual IUIFullScreenPopupView
{
  public:
    using ConfirmEmailHandler = std::function<void(const std::string& email, platform::async::CancellationToken,
                                                   std::function<void(std::optional<contract::ConfirmEmailResponse>)>)>;
    using ConfirmCodeHandler =
        std::function<void(const std::string& code, platform::async::CancellationToken, std::function<void(bool)>)>;

    virtual void SetConfirmEmail(ConfirmEmailHandler handler) = 0;
    virtual void SetConfirmCode(ConfirmCodeHandler handler) = 0;
    virtual platform::events::Event<>& LoginCompleted() = 0;
    virtual void ShowVerificationCodeView() = 0;
};

class UIEmailAuthenticatorView final : public UIFullScreenPopupView, public virtual IUIEmailAuthenticatorView
{
  public:
    using UtcClock = std::function<app::DateTime()>;

    using UIFullScreenPopupView::UIFullScreenPopupView;
    UIEmailAuthenticatorView(const UIEmailAuthenticatorView& other)
        : UIFullScreenPopupView(other), resendCodeFormat(other.resendCodeFormat)
    {
    }
    ~UIEmailAuthenticatorView() override { cancellation_.Cancel(); }

    // The countdown label; {0} is the seconds left.
    std::string resendCodeFormat = " ({0} s)";

    void SetConfirmEmail(ConfirmEmailHandler handler) override { confirmEmail_ = std::move(handler); }
    void SetConfirmCode(ConfirmCodeHandler handler) override { confirmCode_ = std::move(handler); }
    platform::events::Event<>& LoginCompleted() override { return loginCompleted_; }
    void ShowVerificationCodeView() override;

    // Where paste reads the keys and the clipboard; none: no paste.
    void SetPasteSource(std::shared_ptr<const platform::input::InputState> input,
                        std::shared_ptr<const platform::input::IClipboard> clipboard);
    void SetClock(UtcClock clock) { clock_ = std::move(clock); }

    void OnConfirmEmail();
    void OnConfirmCode();
    void StartResendCodeTimer();

    bool IsCountingDown() const { return timeLeft_ > 0; }
    int TimeLeft() const { return timeLeft_; }

    void Initialize() override;
    void OnEnable() override;
    void Update(double deltaSeconds) override;
    const WidgetIds<EmailAuthenticatorWidget>& Parts() const
    {
        return *Owner().GetComponent<WidgetIds<EmailAuthenticatorWidget>>();
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIEmailAuthenticatorView>(*this);
    }
    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations);

  protected:
    void OnHideCompleted() override;

  private:
    void ShowEmailView();
    void EmailInputChanged(const std::string& text);
    void InputChanged(const std::string& text);
    void PasteFromClipboard();
    void UpdateTimerText();
    void OnCountdownComplete();
    void StopCountdown();
    void BlockUI(bool blocked);
    void SetResendUsable(bool usable);

    ConfirmEmailHandler confirmEmail_;
    ConfirmCodeHandler confirmCode_;
    platform::events::Event<> loginCompleted_;
    std::shared_ptr<const platform::input::InputState> input_;
    std::shared_ptr<const platform::input::IClipboard> clipboard_;
    UtcClock clock_ = &app::DateTimeUtility::UtcNow;
    platform::async::CancellationTokenSource cancellation_;
    platform::events::SubscriptionList handlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int resendCodeTimeout_ = 0;
    int timeLeft_ = 0;
    double tick_ = 0;
    bool initialized_ = false;
};

} // namespace gui
