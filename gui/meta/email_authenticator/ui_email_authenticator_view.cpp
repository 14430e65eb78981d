/*
 * Runs a two-step sign-in form: an address is confirmed first, then the code sent to it. Each
 * confirm handler blocks the controls, calls the callback it was given and waits for the answer,
 * which unblocks them, moves to the code step or raises the login event. A reply to the address
 * also starts a countdown that Update advances and that keeps the resend button unusable until it
 * ends. Answers may arrive after the view is gone, so they test a weak reference to alive_ before
 * they touch the view.
 */
#include "gui/meta/email_authenticator/ui_email_authenticator_view.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "app/essentials/email_address.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/input_box.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<EmailAuthenticatorWidget>;

namespace {

constexpr Vec2 PanelSize{1040, 640};
constexpr Vec2 FieldSize{800, 104};
constexpr Vec2 ButtonSize{380, 104};

// Keeps the digits in their order, so "12 3-4a" becomes "1234". The characters are read as
// unsigned because isdigit is undefined for negative values, which bytes of non-ASCII text can be.
std::string Digits(const std::string& text)
{
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits;
}

// An empty text counts as blank, since all_of holds for an empty range.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

W Button(const char* name, EmailAuthenticatorWidget id, Place place, platform::ui::Color face,
         platform::ui::Color label, const char* text)
{
    return W{.name = name, .id = id, .place = place, .setup = widgets::StateButton(face, label, text)};
}

} // namespace

std::unique_ptr<Node> UIEmailAuthenticatorView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    // This step and the code step fill the same area below the title, so exactly one of the two
    // holders should be active at a time.
    const W emailStep{
        .name = "EmailHolder",
        .id = EmailAuthenticatorWidget::EmailHolder,
        .place = Place::Stretch(0, 140, 0, 0),
        .children = {W{.name = "EmailInput",
                       .id = EmailAuthenticatorWidget::EmailInput,
                       .place = Place::Centered(FieldSize, {0, 90}),
                       .setup = InputBox("name@example.org")},
                     Button("ConfirmEmail", EmailAuthenticatorWidget::ConfirmEmail,
                            Place::Centered(ButtonSize, {0, -80}), look::Accent, look::OnAccent, "Send code")}};
    // The two buttons, 380 wide and centred 210 to either side, leave a gap of 40 and end at 400
    // from the middle, flush with the 800-wide field.
    const W codeStep{
        .name = "CodeHolder",
        .id = EmailAuthenticatorWidget::CodeHolder,
        .place = Place::Stretch(0, 140, 0, 0),
        .children = {W{.name = "CodeHint",
                       .id = EmailAuthenticatorWidget::CodeHint,
                       .place = Place::Centered({FieldSize.x, 48}, {0, 170}),
                       .setup = widgets::Label("Enter the code we sent you", look::BodySize)},
                     W{.name = "CodeInput",
                       .id = EmailAuthenticatorWidget::CodeInput,
                       .place = Place::Centered(FieldSize, {0, 80}),
                       .setup = InputBox("Code")},
                     Button("ConfirmCode", EmailAuthenticatorWidget::ConfirmCode,
                            Place::Centered(ButtonSize, {210, -80}), look::Accent, look::OnAccent, "Sign in"),
                     Button("ResendCode", EmailAuthenticatorWidget::ResendCode,
                            Place::Centered(ButtonSize, {-210, -80}), look::Control, look::Text, "Resend code"),
                     W{.name = "ResendCodeText",
                       .id = EmailAuthenticatorWidget::ResendCodeText,
                       .place = Place::Centered({ButtonSize.x, 40}, {-210, -160}),
                       .setup = widgets::Label("", look::CaptionSize)}}};
    const W spec{
        .name = "UIEmailAuthenticatorView",
        .id = EmailAuthenticatorWidget::Dim,
        .place = Place::Stretch(),
        .setup = widgets::Backdrop(),
        .children = {W{.name = "Panel",
                       .id = EmailAuthenticatorWidget::Panel,
                       .place = Place::Centered(PanelSize),
                       .setup = widgets::PopupPanel(),
                       .children = {W{.name = "Title",
                                      .id = EmailAuthenticatorWidget::Title,
                                      .place = Place::Top(64, 40, 136),
                                      .setup = widgets::Label("Sign in with e-mail", look::TitleSize, true)},
                                    W{.name = "Back",
                                      .id = EmailAuthenticatorWidget::Back,
                                      .place = Place::TopRight({look::MinTouchTarget, look::MinTouchTarget}, {20, 20}),
                                      .setup = widgets::GlyphButton("\xc3\x97")},
                                    emailStep, codeStep}}},
        .active = false};
    const auto& ids = Build(*root, spec);
    auto& view = root->AddComponent<UIEmailAuthenticatorView>(animations);
    // The panel is the root of the popup animation, not the dimmed backdrop around it.
    view.Look().animationRoot = ids.Node(EmailAuthenticatorWidget::Panel).Ref();
    view.Look().animationType = UIViewAnimationType::Popup;
    return root;
}

void UIEmailAuthenticatorView::Initialize()
{
    UIFullScreenPopupView::Initialize();
    // The base class runs on each call, but the handlers below are added once; adding them again
    // would make one click send two requests.
    if (initialized_) {
        return;
    }
    // The first activation: the field handlers, and both confirm buttons unusable until their fields say otherwise.
    initialized_ = true;
    const auto& ids = Parts();
    auto& code = ids.Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput);
    auto& email = ids.Get<platform::ui::InputField>(EmailAuthenticatorWidget::EmailInput);
    handlers_.Add(code.ValueChanged().Subscribe([this](const std::string& text) { InputChanged(text); }));
    handlers_.Add(email.ValueChanged().Subscribe([this](const std::string& text) { EmailInputChanged(text); }));
    handlers_.Add(ids.Get<UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmEmail).OnClick().Subscribe([this] {
        OnConfirmEmail();
    }));
    handlers_.Add(ids.Get<UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmCode).OnClick().Subscribe([this] {
        OnConfirmCode();
    }));
    // Resending asks for a new code to the same address.
    handlers_.Add(ids.Get<UIButtonWithStates>(EmailAuthenticatorWidget::ResendCode).OnClick().Subscribe([this] {
        OnConfirmEmail();
    }));
    handlers_.Add(ids.Get<platform::ui::Button>(EmailAuthenticatorWidget::Back).OnClick().Subscribe([this] {
        OnBackButtonPressed();
    }));
    // No change event has come from the fields yet, so the buttons get their first state here.
    ids.Get<UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmEmail).SetInteractable(false);
    ids.Get<UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmCode).SetInteractable(false);
}

// Each time the view is enabled it returns to the address step, even if it was left at the code
// step. Unblocking works from what the fields hold, so a valid address still in the field keeps
// its button usable.
void UIEmailAuthenticatorView::OnEnable()
{
    UIFullScreenPopupView::OnEnable();
    BlockUI(false);
    ShowEmailView();
}

// Either source may be null: Update then ignores the shortcut, or the paste finds no text.
void UIEmailAuthenticatorView::SetPasteSource(std::shared_ptr<const platform::input::InputState> input,
                                              std::shared_ptr<const platform::input::IClipboard> clipboard)
{
    input_ = std::move(input);
    clipboard_ = std::move(clipboard);
}

void UIEmailAuthenticatorView::ShowEmailView()
{
    const auto& ids = Parts();
    ids.Node(EmailAuthenticatorWidget::EmailHolder).SetActive(true);
    ids.Node(EmailAuthenticatorWidget::CodeHolder).SetActive(false);
}

void UIEmailAuthenticatorView::ShowVerificationCodeView()
{
    const auto& ids = Parts();
    ids.Node(EmailAuthenticatorWidget::EmailHolder).SetActive(false);
    ids.Node(EmailAuthenticatorWidget::CodeHolder).SetActive(true);
    auto& code = ids.Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput);
    // A code typed for an earlier request is removed before the new one is entered.
    code.SetText("");
    // Focus is given after the holder is active. It also makes the paste shortcut work at once,
    // because Update asks for a focused code field.
    code.OnFocus();
}

void UIEmailAuthenticatorView::EmailInputChanged(const std::string& text)
{
    Parts().Get<UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmEmail).SetInteractable(app::IsEmailAddress(text));
}

void UIEmailAuthenticatorView::InputChanged(const std::string& text)
{
    const auto& ids = Parts();
    auto& code = ids.Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput);
    const auto digits = Digits(text);
    // The field is written back only when stripping changed something: "12a4" becomes "124", while
    // plain digits are left alone.
    if (digits != code.GetText()) {
        code.SetText(digits, false);
    }
    // The button goes by the field after stripping, so typing just "abc" leaves it unusable.
    ids.Get<UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmCode).SetInteractable(!IsBlank(code.GetText()));
}

void UIEmailAuthenticatorView::PasteFromClipboard()
{
    // A missing clipboard counts as an empty one and leaves the field as it is. A text without
    // digits, such as "abc", replaces the field's content with nothing.
    const auto text = clipboard_ ? clipboard_->GetText() : std::string();
    if (!text.empty()) {
        Parts().Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput).SetText(Digits(text));
    }
}

// The resend button is not handled here: whether it can be used follows the countdown, which goes
// on independently of a request.
void UIEmailAuthenticatorView::BlockUI(bool blocked)
{
    // Unblocked, a confirm button is usable only for what its field holds: never for a malformed address or a
    // blank code.
    const auto& ids = Parts();
    const auto& email = ids.Get<platform::ui::InputField>(EmailAuthenticatorWidget::EmailInput).GetText();
    const auto& code = ids.Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput).GetText();
    ids.Get<UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmEmail)
        .SetInteractable(!blocked && app::IsEmailAddress(email));
    ids.Get<UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmCode).SetInteractable(!blocked && !IsBlank(code));
    ids.Get<platform::ui::Button>(EmailAuthenticatorWidget::Back).SetInteractable(!blocked);
}

void UIEmailAuthenticatorView::SetResendUsable(bool usable)
{
    Parts().Get<UIButtonWithStates>(EmailAuthenticatorWidget::ResendCode).SetInteractable(usable);
}

// Serves both the first request and the resend button, so it must work from either step. The
// address is read from its field each time, even while the holder of that field is hidden.
void UIEmailAuthenticatorView::OnConfirmEmail()
{
    BlockUI(true);
    // With no callback set nobody would answer, so the controls are released at once.
    if (!confirmEmail_) {
        BlockUI(false);
        return;
    }
    const auto email = Parts().Get<platform::ui::InputField>(EmailAuthenticatorWidget::EmailInput).GetText();
    confirmEmail_(email, cancellation_.Token(),
                  [this, alive = std::weak_ptr<bool>(alive_)](std::optional<contract::ConfirmEmailResponse> reply) {
                      // The answer can outlive the view, so this test has to come before any use
                      // of this.
                      if (!alive.lock()) {
                          return;
                      }
                      BlockUI(false);
                      // A failed or cancelled request changes neither the step nor a countdown
                      // that is already running.
                      if (!reply) {
                          return;
                      }
                      // Whole seconds until the code expires; an expiry not ahead starts no countdown.
                      const auto left =
                          std::chrono::duration_cast<std::chrono::seconds>(reply->Expires.ToTimePoint() - clock_());
                      // An expiry 90.7 seconds ahead gives 90, because the cast drops the
                      // fraction; one 5 seconds in the past gives -5, which is raised to 0.
                      resendCodeTimeout_ = static_cast<int>(std::max<std::int64_t>(0, left.count()));
                      Parts().Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput).SetText("");
                      StartResendCodeTimer();
                      ShowVerificationCodeView();
                  });
}

void UIEmailAuthenticatorView::OnConfirmCode()
{
    BlockUI(true);
    const auto& ids = Parts();
    // The resend button is hidden while the sign-in runs, so no new code can be asked for in the
    // middle of it.
    ids.Node(EmailAuthenticatorWidget::ResendCode).SetActive(false);
    const auto code = ids.Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput).GetText();
    auto answer = [this, alive = std::weak_ptr<bool>(alive_)](bool result) {
        if (!alive.lock()) {
            return;
        }
        // After a success the controls stay blocked, and the handler of the event carries on from
        // there.
        if (result) {
            loginCompleted_.Raise();
            return;
        }
        BlockUI(false);
        Parts().Node(EmailAuthenticatorWidget::ResendCode).SetActive(true);
    };
    // Without a callback the failure path is used, which undoes both the block and the hidden
    // resend button.
    if (!confirmCode_) {
        answer(false);
        return;
    }
    confirmCode_(code, cancellation_.Token(), std::move(answer));
}

// Starts the wait over from resendCodeTimeout_, also when an earlier countdown is still running,
// since both the seconds and the partial second are reset.
void UIEmailAuthenticatorView::StartResendCodeTimer()
{
    SetResendUsable(false);
    timeLeft_ = resendCodeTimeout_;
    tick_ = 0;
    // With no time to wait, the resend button becomes usable straight away and no number is shown.
    if (timeLeft_ <= 0) {
        OnCountdownComplete();
        return;
    }
    UpdateTimerText();
}

void UIEmailAuthenticatorView::Update(double deltaSeconds)
{
    UIFullScreenPopupView::Update(deltaSeconds);
    // The shortcut works just for the code field, and only while that field has the focus.
    if (input_ && input_->ControlOrCommandHeld() && input_->GetKeyDown(platform::input::KeyCode::V) &&
        Parts().Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput).IsFocused()) {
        PasteFromClipboard();
    }
    if (timeLeft_ <= 0) {
        return;
    }
    // The canvas passes real frame time, whatever the game's time scale.
    tick_ += deltaSeconds;
    // A long frame may cover several seconds: 0.4 left over plus a frame of 2.7 makes 3.1, which
    // takes three seconds off and keeps 0.1 for the next frame. The second condition stops the
    // count at zero.
    while (tick_ >= 1.0 && timeLeft_ > 0) {
        tick_ -= 1.0;
        --timeLeft_;
        UpdateTimerText();
        // Reached once per countdown, because the loop and the early return above both stop at
        // zero.
        if (timeLeft_ == 0) {
            OnCountdownComplete();
        }
    }
}

void UIEmailAuthenticatorView::UpdateTimerText()
{
    std::string text = resendCodeFormat;
    // The first "{0}" is replaced by the seconds left, 3 being its length: with 42 left, "Wait
    // {0}s" reads "Wait 42s". A format without the mark is shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(timeLeft_));
    }
    Parts().Get<platform::ui::Text>(EmailAuthenticatorWidget::ResendCodeText).SetText(text);
}

// Zeroes the time as well as freeing the button, because StartResendCodeTimer also comes here with
// a timeout that may not be positive.
void UIEmailAuthenticatorView::OnCountdownComplete()
{
    timeLeft_ = 0;
    SetResendUsable(true);
    Parts().Get<platform::ui::Text>(EmailAuthenticatorWidget::ResendCodeText).SetText("");
}

// Ends the count without making the resend button usable, unlike OnCountdownComplete; the next
// timer start decides about the button.
void UIEmailAuthenticatorView::StopCountdown()
{
    timeLeft_ = 0;
    tick_ = 0;
    Parts().Get<platform::ui::Text>(EmailAuthenticatorWidget::ResendCodeText).SetText("");
}

void UIEmailAuthenticatorView::OnHideCompleted()
{
    UIFullScreenPopupView::OnHideCompleted();
    // Stopped once the view is hidden, so a countdown does not carry over to the next time the
    // popup is shown.
    StopCountdown();
}

} // namespace gui
