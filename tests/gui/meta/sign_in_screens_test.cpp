// The sign-in screen and the e-mail popup: their mediators over scripted services (buttons by availability, a
// sign-in blocking the buttons, the one e-mail handler, digits and paste in the code field, the address check, the
// countdown on real time, failures), and screenshots at the three sizes checked by layout facts.
#include <gtest/gtest.h>

#include <chrono>

#include "app/commands/ui_commands.hpp"
#include "app/views/ui_authenticator_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/meta/authenticator/ui_authenticator_view.hpp"
#include "gui/meta/email_authenticator/ui_email_authenticator_mediator.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/meta/sign_in_rig.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

using contract::AccountType;
using gui::AuthenticatorWidget;
using gui::EmailAuthenticatorWidget;
using gui::IUIEmailAuthenticatorMediator;

// Counts the commands of one type on the bus. The object registers itself while it is being built;
// count is declared before the subscription and so is already zero by then. The bus has to outlive
// the counter.
template <class T> class Counted final : public app::ICommandReceiver<T>
{
  public:
    explicit Counted(app::ICommandsProvider& bus) : subscription_(bus.AddReceiver(*this)) {}
    void OnCommandReceived(const T&) override { ++count; }
    bool IsActiveToReceive() override { return true; }
    int count = 0;

  private:
    platform::events::Subscription subscription_;
};

class SignInScreens : public ::testing::Test
{
  protected:
    // The services and the screens must be in place before the views are initialized. The loading
    // overlay is registered as well, because a successful sign-in shows it.
    explicit SignInScreens(bool providers = false)
    {
        InstallSignIn(gui, providers);
        gui::RegisterLoadingOverlay(gui.Registry(), gui.animations);
        gui.Views()->Initialize();
    }

    // Shows the screen on every call, so a test can call it again after hiding to get a further
    // showing.
    gui::UIAuthenticatorView& Screen()
    {
        gui.Views()->ShowView<app::views::IUIAuthenticatorMediator>();
        gui.RunUntilIdle();
        return *gui.ViewObject<app::views::IUIAuthenticatorMediator>()->GetComponent<gui::UIAuthenticatorView>();
    }
    gui::UIEmailAuthenticatorView& Popup()
    {
        gui.Views()->ShowView<IUIEmailAuthenticatorMediator>();
        gui.RunUntilIdle();
        return *gui.ViewObject<IUIEmailAuthenticatorMediator>()->GetComponent<gui::UIEmailAuthenticatorView>();
    }
    template <class Id, class View> static bool Usable(View& view, Id id)
    {
        // The template keyword is needed because the type of view depends on a template parameter.
        return view.Parts().template Get<gui::UIButtonWithStates>(id).IsInteractable();
    }
    template <class Id, class View> static void Press(View& view, Id id)
    {
        // Raises the click event directly instead of sending a pointer tap. Whether a player could
        // press the button is therefore a separate question, answered by Usable.
        view.Parts().template Get<gui::UIButtonWithStates>(id).OnClick().Raise();
    }
    static platform::ui::InputField& Field(gui::UIEmailAuthenticatorView& view, EmailAuthenticatorWidget id)
    {
        return view.Parts().Get<platform::ui::InputField>(id);
    }
    static std::string Label(gui::UIEmailAuthenticatorView& view)
    {
        // The text beside the resend button that carries the countdown, such as " (90 s)", and is
        // empty when none runs.
        return view.Parts().Get<platform::ui::Text>(EmailAuthenticatorWidget::ResendCodeText).GetText();
    }
    ScriptedAuthenticator& Authenticator()
    {
        // The cast to a reference throws if something other than the scripted class is bound, so a
        // wrong setup fails here and not later in a check.
        return dynamic_cast<ScriptedAuthenticator&>(*gui.container.Resolve<domain::IAuthenticator>());
    }
    ScriptedCodeRequester& Codes()
    {
        return dynamic_cast<ScriptedCodeRequester&>(*gui.container.Resolve<domain::IEmailCodeRequester>());
    }
    // Asks for a code and answers with an expiry this far ahead; the popup is then at the code step.
    void ReachCodeStep(gui::UIEmailAuthenticatorView& view, std::chrono::seconds ahead)
    {
        // Whole seconds and a clock that stands still make the time left exact: with 90 seconds
        // ahead the popup starts at 90, however long the test itself takes.
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        view.SetClock([now] { return now; });
        // The address goes in before the press, since the request is made for the text in the
        // field.
        Field(view, EmailAuthenticatorWidget::EmailInput).SetText("ada@example.org");
        Press(view, EmailAuthenticatorWidget::ConfirmEmail);
        Codes().Reply(now + ahead);
        // Lets the popup take in the reply without using up a second of the countdown: the label
        // still reads 90 afterwards.
        gui.Frame();
    }

    GuiHarness gui;
};

// The base constructor does the whole installation, so the choice of providers has to be passed to
// it and cannot be changed in the test body.
class SignInScreensWithProviders : public SignInScreens
{
  protected:
    SignInScreensWithProviders() : SignInScreens(true) {}
};

// Without available providers their buttons are hidden, not just blocked. The hierarchy is checked
// because a button can also be hidden through a parent.
TEST_F(SignInScreens, OnTheDesktopOnlyGuestAndEmailAreOffered)
{
    auto& screen = Screen();
    const auto& parts = screen.Parts();
    EXPECT_TRUE(parts.Node(AuthenticatorWidget::Guest).ActiveInHierarchy());
    EXPECT_TRUE(parts.Node(AuthenticatorWidget::Email).ActiveInHierarchy());
    for (const auto hidden : {AuthenticatorWidget::Facebook, AuthenticatorWidget::Google, AuthenticatorWidget::Apple}) {
        EXPECT_FALSE(parts.Node(hidden).ActiveInHierarchy()) << parts.Node(hidden).Name();
    }
}

// Apple's button stays hidden even here, where both other providers are available.
TEST_F(SignInScreensWithProviders, AvailableProvidersAreOfferedAndAppleNever)
{
    auto& screen = Screen();
    const auto& parts = screen.Parts();
    EXPECT_TRUE(parts.Node(AuthenticatorWidget::Facebook).ActiveInHierarchy());
    EXPECT_TRUE(parts.Node(AuthenticatorWidget::Google).ActiveInHierarchy());
    EXPECT_FALSE(parts.Node(AuthenticatorWidget::Apple).ActiveInHierarchy());
}

// The failure runs first on the same screen, so the success also proves that a failed sign-in gave
// the buttons back.
TEST_F(SignInScreens, ASignInBlocksTheButtonsAndASuccessLoadsTheApplicationOnce)
{
    Counted<app::StartLoadApplicationCmd> load(*gui.bus);
    auto& screen = Screen();
    for (const bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds ? "success" : "failure");
        Press(screen, AuthenticatorWidget::Guest);
        EXPECT_EQ(Authenticator().asked.back(), AccountType::Guest);
        // The authenticator has not answered yet. Both buttons are blocked, not only the pressed
        // one, so no second sign-in can start beside the first.
        EXPECT_FALSE(Usable(screen, AuthenticatorWidget::Guest));
        EXPECT_FALSE(Usable(screen, AuthenticatorWidget::Email));
        Authenticator().Answer(succeeds);
        gui.RunUntilIdle();
        // After a failure the buttons come back and nothing loads. After a success they stay
        // blocked, as the application is already loading and another press would start it again.
        EXPECT_EQ(Usable(screen, AuthenticatorWidget::Guest), !succeeds);
        EXPECT_EQ(load.count, succeeds ? 1 : 0);
    }
    EXPECT_TRUE(gui.Views()->IsViewShown<app::views::IUILoadingOverlayMediator>());
}

TEST_F(SignInScreens, EnablingTheScreenAgainLeavesOneHandlerOnTheEmailButton)
{
    // Three full rounds of showing and hiding come before the one that counts. If each showing
    // added a handler without removing it, the single press below would be handled four times.
    for (int showing = 0; showing < 3; ++showing) {
        Screen();
        gui.Views()->HideView<app::views::IUIAuthenticatorMediator>({}, true);
        gui.RunUntilIdle();
    }
    auto& screen = Screen();
    const auto confirms = [&] {
        return std::count(gui.audio->sounds.begin(), gui.audio->sounds.end(), "sfx_confirm_button_click");
    };
    // Earlier steps may have left sounds in the log, so only the difference counts: one press, one
    // click sound.
    const auto before = confirms();
    Press(screen, AuthenticatorWidget::Email);
    gui.RunUntilIdle();
    EXPECT_EQ(confirms(), before + 1);
    EXPECT_TRUE(gui.Views()->IsViewShown<IUIEmailAuthenticatorMediator>());
}

// The popup has to be at the code step first, because the code field belongs to that step.
TEST_F(SignInScreens, TheCodeFieldKeepsDigitsAndPastesWithControlOrCommandV)
{
    auto& popup = Popup();
    ReachCodeStep(popup, std::chrono::seconds(90));
    auto& code = Field(popup, EmailAuthenticatorWidget::CodeInput);
    struct Typed
    {
        const char* text;
        const char* kept;
        bool usable;
    };
    // Everything but digits is removed from the text, so "a1b2c3" becomes "123". The button
    // follows what is kept, not what was typed: three blanks leave nothing and keep it blocked.
    for (const Typed& typed : {Typed{"a1b2c3", "123", true}, Typed{"   ", "", false}, Typed{"", "", false}}) {
        code.SetText(typed.text);
        EXPECT_EQ(code.GetText(), typed.kept) << typed.text;
        EXPECT_EQ(Usable(popup, EmailAuthenticatorWidget::ConfirmCode), typed.usable) << typed.text;
    }
    auto& clipboard = *gui.container.Resolve<platform::input::MemoryClipboard>();
    struct Paste
    {
        platform::input::KeyCode modifier;
        const char* clipboard;
        const char* before;
        const char* after;
    };
    using platform::input::KeyCode;
    // A paste replaces the field's content and is filtered like typing: "98 76" over "1" gives
    // "9876", not "19876". An empty clipboard changes nothing, so "42" stays. The modifiers differ
    // by case, as control and either command key must work.
    for (const Paste& paste :
         {Paste{KeyCode::LeftControl, "12-34 56", "", "123456"}, Paste{KeyCode::RightCommand, "98 76", "1", "9876"},
          Paste{KeyCode::LeftCommand, "", "42", "42"}}) {
        code.SetText(paste.before);
        clipboard.text = paste.clipboard;
        code.OnFocus();
        // Both keys are down together for one frame, in which the paste is picked up. They are
        // released afterwards so that the next case does not start with a held modifier.
        gui.input->KeyDown(paste.modifier);
        gui.input->KeyDown(KeyCode::V);
        gui.Frame();
        gui.input->KeyUp(paste.modifier);
        gui.input->KeyUp(KeyCode::V);
        EXPECT_EQ(code.GetText(), paste.after) << paste.clipboard;
    }
    // V alone types, it does not paste.
    clipboard.text = "555";
    // Nothing has taken the focus from the field since the last paste, so the missing modifier is
    // the only difference.
    code.SetText("");
    gui.input->KeyDown(KeyCode::V);
    gui.Frame();
    gui.input->KeyUp(KeyCode::V);
    EXPECT_EQ(code.GetText(), "");
}

TEST_F(SignInScreens, TheAddressButtonIsUsableForAValidAddressOnly)
{
    auto& popup = Popup();
    auto& email = Field(popup, EmailAuthenticatorWidget::EmailInput);
    // With an untouched, empty field there is nothing to send, so the button starts blocked.
    EXPECT_FALSE(Usable(popup, EmailAuthenticatorWidget::ConfirmEmail));
    // Valid addresses may have dots and a plus in the name and several parts in the domain. A dot
    // right before the @, a blank, a missing name and a domain without a dot are refused. The
    // valid ones stand between invalid ones, so the button has to change both ways.
    for (const auto& [text, valid] : std::vector<std::pair<std::string, bool>>{{"ada@example.org", true},
                                                                               {"", false},
                                                                               {"ada@example", false},
                                                                               {"ada.@example.org", false},
                                                                               {"a.b+c@mail.example.co", true},
                                                                               {"ada example@x.org", false},
                                                                               {"@example.org", false}}) {
        email.SetText(text);
        EXPECT_EQ(Usable(popup, EmailAuthenticatorWidget::ConfirmEmail), valid) << text;
    }
}

// Time is fed in through the length of the frames while the popup's own clock stands still, so the
// countdown is driven by elapsed frame time and the clock only sets its start.
TEST_F(SignInScreens, TheResendCountdownRunsOnRealSecondsToItsEnd)
{
    auto& popup = Popup();
    ReachCodeStep(popup, std::chrono::seconds(90));
    EXPECT_TRUE(popup.Parts().Node(EmailAuthenticatorWidget::CodeHolder).ActiveInHierarchy());
    EXPECT_FALSE(popup.Parts().Node(EmailAuthenticatorWidget::EmailHolder).ActiveInHierarchy());
    // The address was asked for once. The count would show a second request if the step to the
    // code had sent another.
    EXPECT_EQ(Codes().asked, std::vector<std::string>{"ada@example.org"});
    EXPECT_EQ(Label(popup), " (90 s)");
    EXPECT_FALSE(Usable(popup, EmailAuthenticatorWidget::ResendCode));
    // Four frames of 0.25 make one second, and 0.25 is exact in binary, so no rounding error
    // builds up over the 89 rounds. The loop stops at 1 because the last second ends differently:
    // the label empties and the button is freed.
    for (int second = 89; second >= 1; --second) {
        for (int frame = 0; frame < 4; ++frame) {
            gui.Frame(0.25);
        }
        ASSERT_EQ(Label(popup), " (" + std::to_string(second) + " s)");
        ASSERT_FALSE(Usable(popup, EmailAuthenticatorWidget::ResendCode));
    }
    for (int frame = 0; frame < 4; ++frame) {
        gui.Frame(0.25);
    }
    EXPECT_EQ(Label(popup), "");
    EXPECT_TRUE(Usable(popup, EmailAuthenticatorWidget::ResendCode));

    // Ten minutes ahead: 600 steps; an expiry not ahead: none, resend at once.
    const auto later = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // A new fixed clock, so that the expiries below are measured against the same moment and the
    // result is exactly 600.
    popup.SetClock([later] { return later; });
    Press(popup, EmailAuthenticatorWidget::ResendCode);
    Codes().Reply(later + std::chrono::minutes(10));
    EXPECT_EQ(popup.TimeLeft(), 600);
    Press(popup, EmailAuthenticatorWidget::ResendCode);
    Codes().Reply(later - std::chrono::seconds(5));
    // An expiry five seconds in the past must not give a negative countdown or leave the one of
    // 600 seconds running.
    EXPECT_FALSE(popup.IsCountingDown());
    EXPECT_TRUE(Usable(popup, EmailAuthenticatorWidget::ResendCode));
}

// A countdown that went on while hidden would still change the popup, and the next showing could
// start in the middle of the code step.
TEST_F(SignInScreens, HidingThePopupStopsTheCountdownAndTheNextShowingStartsAtTheAddress)
{
    auto& popup = Popup();
    ReachCodeStep(popup, std::chrono::seconds(90));
    ASSERT_TRUE(popup.IsCountingDown());
    gui.Views()->HideView<IUIEmailAuthenticatorMediator>({}, false);
    gui.RunUntilIdle();
    // The view is read after it was hidden, which relies on hiding to keep the object and not
    // destroy it.
    EXPECT_FALSE(popup.IsCountingDown());
    // Only a new showing sets the step back, so the popup has to be shown again before the holders
    // are checked.
    auto& again = Popup();
    EXPECT_TRUE(again.Parts().Node(EmailAuthenticatorWidget::EmailHolder).ActiveInHierarchy());
    EXPECT_FALSE(again.Parts().Node(EmailAuthenticatorWidget::CodeHolder).ActiveInHierarchy());
}

// Covers both results of a code sign-in in one popup: a failure that leaves the code step usable,
// then a second try with the same code that loads the application.
TEST_F(SignInScreens, ACodeSignInSavesTheCodeAndFailuresLeaveTheStepUsable)
{
    Counted<app::StartLoadApplicationCmd> load(*gui.bus);
    auto& popup = Popup();
    ReachCodeStep(popup, std::chrono::seconds(30));
    auto& emails = dynamic_cast<RecordingEmails&>(*gui.container.Resolve<domain::IEmailVerficationService>());
    // The address is already saved at this point, before any code has been typed.
    EXPECT_EQ(emails.emails, std::vector<std::string>{"ada@example.org"});

    Field(popup, EmailAuthenticatorWidget::CodeInput).SetText("123456");
    Press(popup, EmailAuthenticatorWidget::ConfirmCode);
    // The code is saved when the button is pressed, before the authenticator answers. A
    // registration takes only the account type, so the code has to reach it by way of the saved
    // data.
    EXPECT_EQ(emails.codes, std::vector<std::string>{"123456"});
    EXPECT_EQ(Authenticator().asked.back(), AccountType::Email);
    // Resend is hidden while the sign-in is pending, not just blocked, and comes back with the
    // failure below.
    EXPECT_FALSE(popup.Parts().Node(EmailAuthenticatorWidget::ResendCode).ActiveSelf());
    // No idle run follows, so the popup must have handled the failure by the time Answer returns.
    Authenticator().Answer(false);
    EXPECT_TRUE(popup.Parts().Node(EmailAuthenticatorWidget::ResendCode).ActiveSelf());
    EXPECT_TRUE(Usable(popup, EmailAuthenticatorWidget::ConfirmCode));
    EXPECT_FALSE(Usable(popup, EmailAuthenticatorWidget::ResendCode)) << "the countdown still runs";

    // The field still holds the code from the first try, so nothing has to be typed again.
    Press(popup, EmailAuthenticatorWidget::ConfirmCode);
    Authenticator().Answer(true);
    gui.RunUntilIdle();
    EXPECT_EQ(load.count, 1);
}

// The refusal is delivered through the stored error callback, so the test can look at the popup
// both while the request is pending and after it failed.
TEST_F(SignInScreens, ARefusedAddressShowsTheCheckEmailPopupAndStaysAtTheAddress)
{
    auto& popup = Popup();
    Field(popup, EmailAuthenticatorWidget::EmailInput).SetText("ada@example.org");
    Press(popup, EmailAuthenticatorWidget::ConfirmEmail);
    // Blocked while the request is pending, so that the same address is not sent twice; the
    // failure frees it again.
    EXPECT_FALSE(Usable(popup, EmailAuthenticatorWidget::ConfirmEmail));
    Codes().error("Too many requests", "ConfirmEmailCommand metagame/api/Auth/ConfirmEmail");
    gui.RunUntilIdle();
    EXPECT_TRUE(gui.Views()->IsViewShown<app::views::IUIPopupMediator>());
    // The message lies over the e-mail popup, which stays at its step with the address still in
    // place for another try.
    EXPECT_TRUE(popup.Parts().Node(EmailAuthenticatorWidget::EmailHolder).ActiveInHierarchy());
    EXPECT_TRUE(Usable(popup, EmailAuthenticatorWidget::ConfirmEmail));
}

// ---- screenshots

struct Shot
{
    const char* name;
    // Decides whether the Facebook and Google buttons are available, which changes how many
    // buttons the screen has to lay out.
    bool providers;
    int step; // 0: sign-in screen, 1: e-mail address, 2: e-mail code counting down
};
// The tests pick an entry by its index, so the list of indexes where the suite is instantiated has
// to grow with this table.
const Shot Shots[] = {
    {"Desktop", false, 0}, {"WithProviders", true, 0}, {"EmailAddress", false, 1}, {"EmailCode", false, 2}};

// The parameters are the size of the screen and an index into Shots.
class SignInScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, int>>
{
};

TEST_P(SignInScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, index] = GetParam();
    const Shot& shot = Shots[index];
    // Loaded before the screens are built, so that the layout is checked with the real texts and
    // their lengths.
    LoadStringTables();
    ScreenshotHarness screen(size);
    InstallSignIn(screen, shot.providers);
    screen.Views()->Initialize();
    screen.Views()->ShowView<app::views::IUIAuthenticatorMediator>();
    screen.RunUntilIdle();
    platform::ui::Node* root = screen.ViewObject<app::views::IUIAuthenticatorMediator>();
    // The e-mail popup opens over the sign-in screen, and root moves to it, so the checks at the
    // end look at the popup.
    if (shot.step > 0) {
        screen.Views()->ShowView<IUIEmailAuthenticatorMediator>();
        screen.RunUntilIdle();
        root = screen.ViewObject<IUIEmailAuthenticatorMediator>();
        auto& popup = *root->GetComponent<gui::UIEmailAuthenticatorView>();
        popup.Parts().Get<platform::ui::InputField>(EmailAuthenticatorWidget::EmailInput).SetText("ada@example.org");
        if (shot.step == 2) {
            // The clock is fixed before the request, so the picture shows the same countdown on
            // every run.
            const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
            popup.SetClock([now] { return now; });
            popup.Parts().Get<gui::UIButtonWithStates>(EmailAuthenticatorWidget::ConfirmEmail).OnClick().Raise();
            dynamic_cast<ScriptedCodeRequester&>(*screen.container.Resolve<domain::IEmailCodeRequester>())
                .Reply(now + std::chrono::seconds(90));
            // A partly typed code, so that the picture shows a filled field and a usable button
            // together.
            popup.Parts().Get<platform::ui::InputField>(EmailAuthenticatorWidget::CodeInput).SetText("1234");
        }
        screen.RunUntilIdle();
    }
    screen.Draw();
    // Saved before the first check, so the picture is there to look at when a check fails.
    screen.Save();
    ASSERT_NE(root, nullptr);
    ExpectReadableLayout(screen.Camera(), screen.canvas, *root);
    if (shot.step == 0) {
        const auto& parts = root->GetComponent<gui::UIAuthenticatorView>()->Parts();
        const auto guest = parts.Node(AuthenticatorWidget::Guest).ScreenRect();
        const float scale = screen.canvas.Scale();
        // Samples the button's fill 12 canvas units from its left edge at mid height, away from
        // the centre. The scale turns units into pixels: at a scale of 2 that is 24 pixels. The
        // small tolerance allows for slight differences in the drawn colour.
        EXPECT_TRUE(Near(screen.AtScreen({guest.x + 12 * scale, guest.Center().y}), gui::look::Accent, 0.03f));
        EXPECT_NEAR(guest.Center().x, size.x * 0.5f, 1);
    } else {
        const auto& parts = root->GetComponent<gui::UIEmailAuthenticatorView>()->Parts();
        const auto panel = parts.Node(EmailAuthenticatorWidget::Panel).ScreenRect();
        // The panel may be off the middle by at most one pixel, which leaves room for rounding at
        // odd screen widths.
        EXPECT_NEAR(panel.Center().x, size.x * 0.5f, 1);
        // Makes sure that the picture shows the step its name promises, and not a popup that
        // stayed at the address.
        EXPECT_EQ(parts.Node(EmailAuthenticatorWidget::CodeHolder).ActiveInHierarchy(), shot.step == 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SignInScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()), ::testing::Values(0, 1, 2, 3)),
                         [](const auto& tc) {
                             // Builds names from the shot and the size, starting for example with
                             // "EmailCode_". GoogleTest needs them to be unique and made of
                             // letters, digits and underscores, so a new entry in Shots must have
                             // such a name too.
                             return std::string(Shots[std::get<1>(tc.param)].name) + "_" +
                                    SizeName(std::get<0>(tc.param));
                         });

} // namespace
} // namespace bh_test
