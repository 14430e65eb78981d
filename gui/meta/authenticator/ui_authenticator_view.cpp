/*
 * Builds the sign-in screen and runs one sign-in attempt at a time. A provider button leads to
 * AuthorizeUser, which blocks the buttons and passes the account type to the handler set by the
 * mediator. The answer arrives in HandleAuthResult, at once or later, and either frees the buttons
 * or raises the completion event. Each enabling of the screen resets the block and the
 * cancellation source, so a new showing starts fresh. The e-mail button only raises its own event
 * and starts no attempt here.
 */
#include "gui/meta/authenticator/ui_authenticator_view.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/layout_group.hpp"

namespace gui {

using platform::ui::Node;
using W = Widget<AuthenticatorWidget>;

namespace {

constexpr Vec2 ButtonSize{640, 104};
// The buttons BlockUI switches together; a new account button must be listed here, or it stays
// pressable during a sign-in.
constexpr AuthenticatorWidget AccountButtons[] = {AuthenticatorWidget::Guest, AuthenticatorWidget::Facebook,
                                                  AuthenticatorWidget::Google, AuthenticatorWidget::Apple,
                                                  AuthenticatorWidget::Email};

// The spacing is captured by value, as the setup runs only later, when Build reaches the node.
WidgetSetup Column(float spacing)
{
    return [spacing](Node& node) {
        auto& column = node.AddComponent<platform::ui::VerticalLayoutGroup>();
        column.spacing = spacing;
        column.childAlignment = platform::ui::Alignment::MiddleCenter;
    };
}

W AccountButton(const char* name, AuthenticatorWidget id, platform::ui::Color face, platform::ui::Color label,
                const char* text)
{
    return W{
        .name = name, .id = id, .place = Place::Sized(ButtonSize), .setup = widgets::StateButton(face, label, text)};
}

void Console(const std::string& line, bool isError)
{
    const auto group = app::ToString(app::LogGroupType::Mediator);
    isError ? app::LogUtility::LogError(line, group) : app::LogUtility::Log(line, group);
}

} // namespace

// The button column is sized for all five buttons: 5 * 104 + 4 * 24 = 616 high. The root is built
// inactive, and the view component comes after Build because Parts() needs the widget ids on the
// root.
std::unique_ptr<Node> UIAuthenticatorView::BuildTemplate(UIAnimationProvider& animations)
{
    auto root = std::make_unique<Node>();
    const W spec{
        .name = "UIAuthenticatorView",
        .id = AuthenticatorWidget::Backdrop,
        .place = Place::Stretch(),
        .setup = widgets::Panel(look::SeaDark, 0),
        .children = {W{.name = "Title",
                       .id = AuthenticatorWidget::Title,
                       .place = Place::Top(120, 96, 64),
                       .setup =
                           widgets::Label("Brimholt", 96, true, platform::ui::Alignment::MiddleCenter, look::Accent)},
                     W{.name = "Buttons",
                       .id = AuthenticatorWidget::Buttons,
                       .place = Place::Centered({ButtonSize.x, 5 * ButtonSize.y + 4 * 24}, {0, -40}),
                       .setup = Column(24),
                       .children = {AccountButton("Guest", AuthenticatorWidget::Guest, look::Accent, look::OnAccent,
                                                  "Play as a guest"),
                                    AccountButton("Facebook", AuthenticatorWidget::Facebook, look::Control, look::Text,
                                                  "Sign in with Facebook"),
                                    AccountButton("Google", AuthenticatorWidget::Google, look::Control, look::Text,
                                                  "Sign in with Google"),
                                    AccountButton("Apple", AuthenticatorWidget::Apple, look::Control, look::Text,
                                                  "Sign in with Apple"),
                                    AccountButton("Email", AuthenticatorWidget::Email, look::Control, look::Text,
                                                  "Sign in with e-mail")}},
                     W{.name = "Agreement",
                       .id = AuthenticatorWidget::Agreement,
                       .place = Place::Bottom(48, 32, 64),
                       .setup = widgets::Label("By signing in you accept the terms of use and the privacy policy.",
                                               look::CaptionSize)}},
        .active = false};
    Build(*root, spec);
    root->AddComponent<UIAuthenticatorView>(animations);
    return root;
}

void UIAuthenticatorView::Initialize()
{
    UIScreenView::Initialize();
    const auto& ids = Parts();
    // Dropping the old subscriptions first keeps one handler per button when Initialize runs
    // again. The e-mail button is left out, since OnEnable subscribes it.
    clicks_.Clear();
    clicks_.Add(
        ids.Get<UIButtonWithStates>(AuthenticatorWidget::Guest).OnClick().Subscribe([this] { AuthenticateGuest(); }));
    clicks_.Add(ids.Get<UIButtonWithStates>(AuthenticatorWidget::Facebook).OnClick().Subscribe([this] {
        AuthenticateFacebook();
    }));
    clicks_.Add(
        ids.Get<UIButtonWithStates>(AuthenticatorWidget::Google).OnClick().Subscribe([this] { AuthenticateGoogle(); }));
    clicks_.Add(
        ids.Get<UIButtonWithStates>(AuthenticatorWidget::Apple).OnClick().Subscribe([this] { AuthenticateApple(); }));
}

void UIAuthenticatorView::OnEnable()
{
    UIScreenView::OnEnable();
    // A successful sign-in leaves the buttons blocked, so they are freed here when the screen is
    // shown again.
    BlockUI(false);
    cancellation_.Cancel();
    // A cancelled source stays cancelled, so the next attempt needs a token from a new one.
    cancellation_ = platform::async::CancellationTokenSource();
    const auto& ids = Parts();
    // One handler on the e-mail button however often the screen is enabled.
    emailClick_ =
        ids.Get<UIButtonWithStates>(AuthenticatorWidget::Email).OnClick().Subscribe([this] { emailPicked_.Raise(); });
    // Hidden on every enabling, and SetProvidersAvailable does not touch it, so it stays hidden.
    ids.Node(AuthenticatorWidget::Apple).SetActive(false);
}

void UIAuthenticatorView::SetProvidersAvailable(bool facebook, bool google)
{
    const auto& ids = Parts();
    ids.Node(AuthenticatorWidget::Facebook).SetActive(facebook);
    ids.Node(AuthenticatorWidget::Google).SetActive(google);
}

// Changes only whether the buttons react, not whether they show, so hidden providers stay hidden
// when the block is lifted.
void UIAuthenticatorView::BlockUI(bool blocked)
{
    const auto& ids = Parts();
    for (const auto id : AccountButtons) {
        ids.Get<UIButtonWithStates>(id).SetInteractable(!blocked);
    }
}

void UIAuthenticatorView::AuthorizeUser(contract::AccountType type)
{
    // Blocks before the attempt starts, because the handler may answer at once. Blocking
    // afterwards would undo the release that a failure has just made.
    BlockUI(true);
    // Without a handler the press counts as a failed sign-in, which frees the buttons again.
    if (!loginAttempt_) {
        HandleAuthResult(false);
        return;
    }
    // The callback holds alive_ weakly: once the view is destroyed the lock fails and this is not
    // touched. A strong copy would keep the flag alive and defeat the check.
    loginAttempt_(type, cancellation_.Token(), [this, alive = std::weak_ptr<bool>(alive_)](bool result) {
        if (alive.lock()) {
            HandleAuthResult(result);
        }
    });
}

void UIAuthenticatorView::HandleAuthResult(bool result)
{
    if (!result) {
        BlockUI(false);
        Console("Authentication failed: ", true);
        return;
    }
    Console("Authentication succeeded!", false);
    // The buttons stay blocked on this path, so no second sign-in can start while the application
    // loads.
    registrationCompleted_.Raise();
}

} // namespace gui
