/*
 * Drives the client's application state machine on a fixture with fake views, a fake health ping
 * and a loop that can be asked whether a quit was requested. The first suite runs one lambda per
 * case on an initialized machine: it enters states, publishes commands on the bus, and then checks
 * which state object is current and which views or popups appeared. The second suite feeds the
 * start state a script of ping answers and counts the offline popups. Both install the fixture and
 * initialize the machine before entering a state.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/commands/ui_commands.hpp"
#include "app/states/state_keys.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "app/views/ui_authenticator_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "main/states/app_initialize_state.hpp"
#include "main/states/game_state.hpp"
#include "main/states/main_menu_state.hpp"
#include "session/game/game_state_payload.hpp"
#include "tests/main/client_fixture.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace client::testing {
namespace {

using namespace app::states;
using app::views::IUILoadingOverlayMediator;
using app::views::IUIMainMenuMediator;
using app::views::IUIPopupMediator;

// A state interface the machine has no entry for, used to provoke its refusal.
class IUnconfiguredState : public virtual IState
{
};

// Returns the payload as a pointer to the const base, the form in which the cases below hand it to
// Enter.
std::shared_ptr<const IPayload> Payload(session::GameConnectionType type)
{
    return std::make_shared<session::GameStatePayload>(type);
}

// Counts how often a view was shown over the whole test, not whether it is visible now: the first
// case expects two showings of the loading overlay and, at the same moment, that it is not shown.
std::size_t Shown(const bh_test::FakeViewService& views, std::type_index view)
{
    std::size_t count = 0;
    for (const auto& showing : views.Showings()) {
        count += showing.view == view ? 1 : 0;
    }
    return count;
}

struct MachineCase
{
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::function<void(ClientFixture&)> run;
};

class AppStateMachineTest : public ClientFixture, public ::testing::WithParamInterface<MachineCase>
{
};

TEST_P(AppStateMachineTest, Holds)
{
    // Installing comes before the machine is first used, and the case runs after both steps, so a
    // case begins with its own first Enter.
    Install();
    Machine().Initialize();
    GetParam().run(*this);
}

// The generator at the end turns each name into part of the test's name, so names have to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AppStateMachineTest,
    ::testing::Values(MachineCase{"MainMenuEnteredAgainIsMadeAfreshAndEnteredAgain",
                                  [](ClientFixture& f) {
                                      f.Machine().Enter<IMainMenuState>();
                                      // The pointer is kept for its identity alone and is not
                                      // dereferenced after the second Enter, which replaces the
                                      // state.
                                      const auto* first = f.Current();
                                      f.Machine().Enter<IMainMenuState>();
                                      EXPECT_TRUE(f.IsCurrent<MainMenuState>());
                                      EXPECT_NE(f.Current(), first);
                                      EXPECT_EQ(Shown(*f.views_, typeid(IUIMainMenuMediator)), 2u);
                                      EXPECT_EQ(Shown(*f.views_, typeid(IUILoadingOverlayMediator)), 2u);
                                      // Two showings and none visible: each entry shows the
                                      // overlay and also takes it away again.
                                      EXPECT_FALSE(f.views_->IsViewShown<IUILoadingOverlayMediator>());
                                  }},
                      MachineCase{"GameOfConnectionNoneChangesNothingInTheController",
                                  [](ClientFixture& f) {
                                      f.Machine().Enter<IGameState>(Payload(session::GameConnectionType::None));
                                      EXPECT_TRUE(f.IsCurrent<GameState>());
                                      // The cast goes from the interface to the concrete
                                      // controller, which is where the case reads the current
                                      // service. Null there means that connection None started no
                                      // game.
                                      const auto controller = std::dynamic_pointer_cast<session::GameController>(
                                          f.Get<session::IGameController>());
                                      EXPECT_EQ(controller->CurrentService(), nullptr);
                                      EXPECT_TRUE(f.views_->Popups().empty());
                                  }},
                      MachineCase{"ASecondLoadingCompletedReachesNoInitializeState",
                                  [](ClientFixture& f) {
                                      f.Machine().Enter<IInitializeState>();
                                      auto& bus = *f.Get<app::ICommandsProvider>();
                                      bus.PublishCommand(app::ApplicationLoadingCompletedCmd(0.0f));
                                      ASSERT_TRUE(f.IsCurrent<MainMenuState>());
                                      const auto* menu = f.Current();
                                      // The first command moved the machine to the menu. An
                                      // unchanged pointer proves more than the right type would: a
                                      // menu entered again would be a new object, as the first
                                      // case shows.
                                      bus.PublishCommand(app::ApplicationLoadingCompletedCmd(0.0f));
                                      EXPECT_EQ(f.Current(), menu);
                                  }},
                      MachineCase{"ExitGameReachesNoStateButARunningGame",
                                  [](ClientFixture& f) {
                                      auto& bus = *f.Get<app::ICommandsProvider>();
                                      f.Machine().Enter<IMainMenuState>();
                                      const auto* menu = f.Current();
                                      // The same command is sent three times: at the menu, where
                                      // nothing happens; in a game, where it leads to the menu;
                                      // and at that new menu, where the game state that was left
                                      // must no longer react.
                                      bus.PublishCommand(app::ExitGameCmd{});
                                      EXPECT_EQ(f.Current(), menu) << "no game state was current";
                                      f.Machine().Enter<IGameState>(Payload(session::GameConnectionType::None));
                                      bus.PublishCommand(app::ExitGameCmd{});
                                      ASSERT_TRUE(f.IsCurrent<MainMenuState>());
                                      const auto* after = f.Current();
                                      bus.PublishCommand(app::ExitGameCmd{});
                                      EXPECT_EQ(f.Current(), after) << "the exited game state answers no more";
                                  }},
                      MachineCase{"QuitAsksAndOnlyAConfirmationQuits",
                                  [](ClientFixture& f) {
                                      // Declining goes first, while no quit has been requested, so
                                      // the false expectation is not disturbed by an earlier
                                      // confirmation.
                                      for (const bool confirm : {false, true}) {
                                          f.Machine().Quit();
                                          // Each round asks again, so the newest popup is the last
                                          // one. Its texts are read before ClosePopup answers it.
                                          const auto& popup = *f.views_->Popups().back();
                                          EXPECT_EQ(popup.Title, "Exit the application.");
                                          EXPECT_EQ(popup.Message, "Are you sure you want to exit the application?");
                                          EXPECT_EQ(static_cast<int>(popup.CompletionType), 14);
                                          f.views_->ClosePopup(confirm);
                                          EXPECT_EQ(f.loop_->QuitRequested(), confirm);
                                      }
                                  }},
                      MachineCase{"AnUnconfiguredStateIsRefusedAndTheCurrentOneStays",
                                  [](ClientFixture& f) {
                                      f.Machine().Enter<IMainMenuState>();
                                      const auto* menu = f.Current();
                                      // Written as try and catch so that the message can be
                                      // compared too. Reaching the line after Enter is a failure,
                                      // and an exception of another type is not caught here and
                                      // fails the test.
                                      try {
                                          f.Machine().Enter<IUnconfiguredState>();
                                          ADD_FAILURE() << "entered";
                                      } catch (const NotImplementedError& error) {
                                          EXPECT_STREQ(error.what(),
                                                       "That type is not in configuration in :AppStateMachine");
                                      }
                                      // The refusal has to come before the current state is given
                                      // up, otherwise the client would be left without its menu.
                                      EXPECT_EQ(f.Current(), menu);
                                  }},
                      MachineCase{"AClosedConnectionReturnsTheGameToTheMainMenu",
                                  [](ClientFixture& f) {
                                      f.Machine().Enter<IGameState>(Payload(session::GameConnectionType::None));
                                      // Nobody asks to leave here: the closed connection alone has
                                      // to end the game state, as ExitGameCmd does in the case
                                      // above.
                                      f.Get<app::ICommandsProvider>()->PublishCommand(app::ConnectionClosedCmd{});
                                      EXPECT_TRUE(f.IsCurrent<MainMenuState>());
                                  }},
                      MachineCase{"TheRegisterStateShowsTheSignInScreenAndDropsTheOverlay",
                                  [](ClientFixture& f) {
                                      // The overlay is put up first, so that its absence
                                      // afterwards is the work of the state. Without this line the
                                      // last expectation could hold for no reason.
                                      f.views_->ShowView<IUILoadingOverlayMediator>();
                                      f.Machine().Enter<IRegisterState>();
                                      EXPECT_TRUE(f.views_->IsViewShown<app::views::IUIAuthenticatorMediator>());
                                      EXPECT_FALSE(f.views_->IsViewShown<IUILoadingOverlayMediator>());
                                  }},
                      MachineCase{"AGameStateWithoutItsPayloadStaysInert",
                                  [](ClientFixture& f) {
                                      f.Machine().Enter<IGameState>();
                                      // The state is entered and becomes current, but it logs the
                                      // missing payload and does not subscribe. So ExitGameCmd,
                                      // which takes a running game to the menu, leaves this one
                                      // where it is.
                                      EXPECT_TRUE(f.Logged("GameStatePayload == null"));
                                      f.Get<app::ICommandsProvider>()->PublishCommand(app::ExitGameCmd{});
                                      EXPECT_TRUE(f.IsCurrent<GameState>()) << "it registered for nothing";
                                  }}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The start state's health ping: which answers show the offline popup, and how often.
struct PingCase
{
    friend void PrintTo(const PingCase& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::deque<bool> forcedAnswers; // the first, then one per retry
    int retries;                    // times the player answers the popup
    std::vector<bool> timerAnswers; // answers of the ping's own timer afterwards
    std::size_t popups;
};

class OfflinePopupTest : public ClientFixture, public ::testing::WithParamInterface<PingCase>
{
};

TEST_P(OfflinePopupTest, FollowsTheAnswers)
{
    const auto& c = GetParam();
    // The answers are scripted before the state is entered, because entering it already sends the
    // first forced ping.
    ping_->Answers = c.forcedAnswers;
    Install();
    Machine().Initialize();
    Get<app::ILocalStorageController>()->Initialize([] {});
    // The recorder subscribes before Enter so that a load command published while entering would
    // be counted.
    session::testing::CommandRecorder<app::StartLoadApplicationCmd> loads(*Get<app::ICommandsProvider>());
    Machine().Enter<IInitializeState>();
    EXPECT_EQ(ping_->ShortInterval, 1.0f);
    EXPECT_EQ(ping_->LongInterval, 2.0f);
    for (int i = 0; i < c.retries; ++i) {
        // Confirms on even rounds and declines on odd ones. With two retries that gives true and
        // then false, and both are expected to ping again.
        views_->ClosePopup(i % 2 == 0);
    }
    for (const bool answer : c.timerAnswers) {
        // Hands over an answer as the ping's own timer would, without a forced ping, so these
        // answers do not enter the count checked below.
        ping_->Apply(answer);
    }
    Frames(2);
    // Closed popups stay in this list: two retries close two popups, and three are still expected.
    const auto popups = views_->Popups();
    EXPECT_EQ(popups.size(), c.popups);
    for (const auto* popup : popups) {
        EXPECT_EQ(popup->Message, "You are offline. Please check connection.");
        EXPECT_EQ(static_cast<int>(popup->CompletionType), 6);
    }
    // For two retries this makes 4 forced pings, one more than the three scripted answers, since
    // the login attempt's ping is not part of the script.
    EXPECT_EQ(ping_->ForcedPings, 2 + c.retries) << "the state's, one per retry and the login attempt's";
    // Without a stored player the login attempt asks how to sign in, whatever the answer.
    EXPECT_EQ(loads.Count<app::StartLoadApplicationCmd>(), 0u);
    EXPECT_TRUE(views_->IsViewShown<app::views::IUIAuthenticatorMediator>());
}

// The popup follows a forced answer of false each time, but a timer answer just when it changes
// the state. Three forced failures give 3 popups; one forced failure and two failing timer answers
// give 1; a success followed by a failing timer answer also gives 1.
INSTANTIATE_TEST_SUITE_P(
    Answers, OfflinePopupTest,
    ::testing::Values(PingCase{"ReachableAtOnce", {true}, 0, {}, 0},
                      PingCase{"UnreachableFirstAnswerShowsItOnce", {false}, 0, {}, 1},
                      PingCase{"EachRetryWhileUnreachableShowsItAgain", {false, false, false}, 2, {}, 3},
                      PingCase{"ARetryThatReachesStopsIt", {false, true}, 1, {}, 1},
                      PingCase{"TurningUnreachableLaterShowsIt", {true}, 0, {false}, 1},
                      PingCase{"StayingUnreachableShowsNothingMore", {false}, 0, {false, false}, 1}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace client::testing
