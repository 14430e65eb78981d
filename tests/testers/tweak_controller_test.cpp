// The tweak controller against fakes: nothing at all without cheats or in Production, each options event to its cheat
// and payload, the player chosen by index, the information tab, the test views and the local game start on a
// hand-ticked scheduler.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/ui_commands.hpp"
#include "app/logging/log_utility.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "gui/keys/map_editor_key.hpp"
#include "net/rest/server_controller.hpp"
#include "session/client/client_game_service.hpp"
#include "session/game/game_model_commands.hpp"
#include "session/game/game_state_payload.hpp"
#include "testers/tweak_controller.hpp"
#include "testers/tweak_installer.hpp"
#include "tests/gui/support/gui_fakes.hpp"
#include "tests/session/game/command_recorder.hpp"
#include "tests/testers/tweak_fakes.hpp"
#include "tests/testers/tweak_support.hpp"

namespace {

namespace C = contract;
using testers::ITweakController;
using testers::TweakController;
using testers::TweakOptions;
using CheatType = C::CheatType;

// The first digits tell the ids apart in a failure message. The rig gives kMe to the signed-in
// user, kOther plays beside it, and kCard serves both as a resource id and as a card id, because
// the expected payloads only repeat it as text and the recording game looks nothing up.
const C::Guid kMe = C::Guid::Parse("aaaaaaaa-0000-4000-8000-000000000001");
const C::Guid kOther = C::Guid::Parse("bbbbbbbb-0000-4000-8000-000000000002");
const C::Guid kCard = C::Guid::Parse("cccccccc-0000-4000-8000-000000000003");

// Its fixed answer is expected word for word by the information tab's test, so the two strings
// have to change together.
class StatsServer final : public net::rest::IServerController
{
  public:
    std::string GetApiStats() const override { return "1. Auth/GuestLogin, min = 3ms"; }
};

// One controller with its surroundings: recording fakes for the game, the views and the states,
// around a real bus, scheduler, console, options and client game service. The default member
// initialisers run before the constructor's body, in order of declaration, so the body may use
// bus, user and scheduler, and console has to stay declared before options, which is built over
// it. Members die in reverse order, so the controller goes first.
struct Rig
{
    // Leaves the controller built but not initialised, so a test can join players first or check
    // what Initialize itself changes. `Rig(true)` is the build with cheats; passing false, or the
    // Production type, gives one where the controller has to stay idle.
    explicit Rig(bool cheats, app::BuildEnvironmentType type = app::BuildEnvironmentType::Development)
    {
        auto environment = std::make_shared<app::BuildEnvironment>();
        environment->Type = type;
        environment->TestingConfiguration.IsCheatsEnabled = cheats;
        environment->ClientConfiguration.TargetFrameRate = 30;
        environment->ClientConfiguration.PlatformConfigurations.push_back(
            {"Android", app::RuntimePlatform::Android, "1.2.3"});
        // With kMe signed in, the payload tests can tell the user's own id from kOther when an
        // index matches no player.
        user->user->GlobalUserId = kMe;
        clientGame = std::make_shared<session::ClientGameService>(session::ClientGameServiceDependencies{
            bus, bh_test::BundledMetaData(), user, std::make_shared<BrimholtGameplay::TradingLogic>(), scheduler.get(),
            nullptr});
        testers::TweakServices services;
        services.BuildEnvironment = environment;
        services.ViewService = views;
        services.ServerController = std::make_shared<StatsServer>();
        services.GameMetaDataService = bh_test::BundledMetaData();
        services.CommandsProvider = bus;
        services.GameController = game;
        services.ClientGameService = clientGame;
        services.AppStateMachine = states;
        services.Console = console;
        services.Options = options;
        services.Scheduler = scheduler;
        // Started here, ahead of any Join, since a join is only a command on the bus and the
        // controller's player indexes are resolved against the players this service has gathered.
        clientGame->Initialize();
        // `services` is moved from and must not be used after this line. The tests reach the same
        // objects through the rig's own members, which share ownership with the controller.
        controller = std::make_unique<TweakController>(std::move(services));
    }

    // Announces a player the way a game does, by a command on the bus, without touching the client
    // game service directly. The order of the calls fixes the indexes: joining kOther and then kMe
    // makes them 0 and 1.
    void Join(const C::Guid& id)
    {
        auto player = std::make_shared<BrimholtGameplay::Models::GamePlayerModel>();
        player->PlayerId = id;
        bus->PublishCommand(session::PlayerJoinGameCmd(player));
    }

    // Runs one frame by hand through the scheduler's ordinary, fixed and late phases, so work
    // waiting on any of the three gets its turn. Both delta fields hold the same value, so a wait
    // advances alike on scaled and unscaled time. Time is what the caller passes in: fifty calls
    // of 0.05 make 2.5 seconds with no real waiting.
    void Tick(float seconds)
    {
        platform::frame::FrameTime time;
        time.deltaTime = time.unscaledDeltaTime = seconds;
        scheduler->Tick(time);
        scheduler->FixedTick(seconds);
        scheduler->LateTick();
    }

    std::shared_ptr<app::CommandsProvider> bus = std::make_shared<app::CommandsProvider>();
    std::shared_ptr<platform::async::Scheduler> scheduler = std::make_shared<platform::async::Scheduler>();
    std::shared_ptr<bh_test::SignedInUser> user = std::make_shared<bh_test::SignedInUser>();
    std::shared_ptr<bh_test::CheatRecorder> game = std::make_shared<bh_test::CheatRecorder>();
    std::shared_ptr<bh_test::RecordingViews> views = std::make_shared<bh_test::RecordingViews>();
    std::shared_ptr<bh_test::RecordingStateMachine> states = std::make_shared<bh_test::RecordingStateMachine>();
    std::shared_ptr<platform::console::DebugConsole> console = std::make_shared<platform::console::DebugConsole>();
    std::shared_ptr<TweakOptions> options = std::make_shared<TweakOptions>(*console);
    std::shared_ptr<session::ClientGameService> clientGame;
    std::unique_ptr<TweakController> controller;
};

// Raises every event of the options once.
void RaiseAll(TweakOptions& o)
{
    // The arguments are small placeholders of the right types. What counts for a disabled
    // controller is that nothing follows from a raise, whatever it carries.
    o.ModifyResourceClicked.Raise(kCard, 1);
    o.ModifyDevCardClicked.Raise(kCard, 1);
    o.AddDevCardFromDeckClicked.Raise(kCard, 0);
    o.AddTopDevCardFromDeckClicked.Raise(1);
    o.FreeBuildModeAllowedChanged.Raise(true);
    o.ModifyVpCount.Raise(1, 0);
    o.ModifyMilitaryPower.Raise(1);
    o.ModifyRealmPower.Raise(1);
    o.DeterminedRoll.Raise(1, 2, 0);
    o.ModifyTileNumber.Raise(1);
    o.ModifyBarbarianStatus.Raise(1);
    o.LockActivePlayer.Raise();
    o.ChangeGameSettings.Raise();
    o.ChangeGameOutcome.Raise(1);
    o.ToggleFpsCounter.Raise(true);
    o.SetPing.Raise(1);
    o.SaveBoardState.Raise();
    o.LoadBoardState.Raise();
    o.SetPlayerLevel.Raise(1);
    o.ModifyXP.Raise(1);
    o.ModifyCurrency.Raise(1);
    o.ModifyRP.Raise(1);
    o.ModifyItems.Raise(1, true);
    o.RefreshDailyQuests.Raise();
    o.RefreshWeeklyQuests.Raise();
    o.RefreshMonthlyQuests.Raise();
    o.SkipTime.Raise(1);
    o.LocalGameStarted.Raise();
    o.OpenViewClicked.Raise(TweakOptions::ViewType::Redactor);
}

// One row of the parameterised test: a label and the two settings that decide whether cheats are
// allowed. The label ends up in the test's name, so it must be free of spaces and punctuation.
struct Disabled
{
    const char* name;
    bool cheats;
    app::BuildEnvironmentType type;
};

class TweakDisabled : public ::testing::TestWithParam<Disabled>
{
};

// The second Initialize shows that a refused first call leaves nothing half done for a later one
// to complete. The checks then cover each way out of the controller: cheats, views, states and the
// console.
TEST_P(TweakDisabled, InitializeDoesNothingAndThePanelSendsNothing)
{
    Rig rig(GetParam().cheats, GetParam().type);
    rig.controller->Initialize();
    rig.controller->Initialize();
    EXPECT_FALSE(rig.controller->IsInitialized());
    RaiseAll(*rig.options);
    // 400 frames of 0.05 make 20 seconds, twice the 10 seconds that the local game test allows for
    // its start. A start that had been scheduled despite the refusal would therefore show up in
    // `entered`.
    for (int frame = 0; frame < 400; ++frame) {
        rig.Tick(0.05f);
    }
    EXPECT_TRUE(rig.game->cheats.empty());
    EXPECT_TRUE(rig.views->calls.empty());
    EXPECT_TRUE(rig.states->entered.empty());
    // The facts and the console's own start belong to the controller's Initialize, so both must be
    // missing when it declines to run.
    EXPECT_TRUE(rig.console->Infos().empty());
    EXPECT_FALSE(rig.console->IsInitialized());
}

// Each row breaks one condition and keeps the other: the switch is off in Development, then on in
// Production. Either alone must be enough to keep the controller idle.
INSTANTIATE_TEST_SUITE_P(Builds, TweakDisabled,
                         ::testing::Values(Disabled{"CheatsOff", false, app::BuildEnvironmentType::Development},
                                           Disabled{"ProductionWithTheSwitchOn", true,
                                                    app::BuildEnvironmentType::Production}),
                         [](const auto& row) { return std::string(row.param.name); });

// Drives the controller through the options' events and reads what the recording game received.
// Payloads are compared as plain text, so the names, the order of the fields and the spacing are
// all pinned; a reordered struct fails here even if the JSON means the same.
TEST(TweakController, EachEventBecomesItsCheatWithItsPayload)
{
    Rig rig(true);
    // kOther joins first on purpose. Were the signed-in user at index 0, a lookup that ignored the
    // index and took the user would pass the case for index 0 as well.
    rig.Join(kOther);
    rig.Join(kMe);
    rig.controller->Initialize();
    auto& o = *rig.options;
    const std::string card = "\"" + kCard.ToString() + "\"";
    const std::string me = "\"" + kMe.ToString() + "\"";
    const std::string other = "\"" + kOther.ToString() + "\"";
    // The raise is held back as a function so that the loop can empty the recorder before running
    // it. The functions capture the test's locals by reference and must not outlive it.
    struct Case
    {
        std::function<void()> raise;
        CheatType type;
        std::string payload;
    };
    // The three ModifyVpCount rows cover the choice of player. Index 0 finds kOther, while 9 lies
    // past the two players and -1 before them, and both of those fall back to the signed-in user.
    // InstantLose, InstantWin and RemovePingEmulation go through the options' own methods, which
    // supply the fixed values 0, 1 and -1.
    const std::vector<Case> cases = {
        {[&] { o.ModifyResourceClicked.Raise(kCard, -3); }, CheatType::ModifyResource,
         "{\"ResourceId\":" + card + ",\"Amount\":-3}"},
        {[&] { o.ModifyDevCardClicked.Raise(kCard, 2); }, CheatType::ModifyDevCard,
         "{\"CardId\":" + card + ",\"Delta\":2}"},
        {[&] { o.AddDevCardFromDeckClicked.Raise(kCard, 1); }, CheatType::AddDevCardFromDeck,
         "{\"CardId\":" + card + ",\"PlayerId\":" + me + "}"},
        {[&] { o.AddTopDevCardFromDeckClicked.Raise(4); }, CheatType::AddTopDevCardFromDeck, "{\"Delta\":4}"},
        {[&] { o.FreeBuildModeAllowedChanged.Raise(true); }, CheatType::FreeBuildModeAllowed, "{\"IsAllowed\":true}"},
        {[&] { o.ModifyVpCount.Raise(2, 0); }, CheatType::ModifyVpCount, "{\"Delta\":2,\"PlayerId\":" + other + "}"},
        {[&] { o.ModifyVpCount.Raise(-1, 9); }, CheatType::ModifyVpCount, "{\"Delta\":-1,\"PlayerId\":" + me + "}"},
        {[&] { o.ModifyVpCount.Raise(1, -1); }, CheatType::ModifyVpCount, "{\"Delta\":1,\"PlayerId\":" + me + "}"},
        {[&] { o.ModifyMilitaryPower.Raise(-2); }, CheatType::ModifyMilitaryPower, "{\"Delta\":-2}"},
        {[&] { o.ModifyRealmPower.Raise(5); }, CheatType::ModifyRealmPower, "{\"Delta\":5}"},
        {[&] { o.DeterminedRoll.Raise(3, 4, 0); }, CheatType::DeterminedRoll, "{\"Dice1\":3,\"Dice2\":4,\"Dice3\":0}"},
        {[&] { o.ModifyTileNumber.Raise(8); }, CheatType::ModifyTileNumber, "{\"TileNumber\":8}"},
        {[&] { o.ModifyBarbarianStatus.Raise(-1); }, CheatType::ModifyBarbarianStatus, "{\"Delta\":-1}"},
        {[&] { o.LockActivePlayer.Raise(); }, CheatType::LockActivePlayer, "{}"},
        {[&] { o.ChangeGameSettings.Raise(); }, CheatType::ChangeGameSettings, "{}"},
        {[&] { o.InstantLose(); }, CheatType::ChangeGameOutcome, "{\"Outcome\":0}"},
        {[&] { o.InstantWin(); }, CheatType::ChangeGameOutcome, "{\"Outcome\":1}"},
        {[&] { o.ToggleFpsCounter.Raise(false); }, CheatType::ToggleFpsCounter, "{\"IsOn\":false}"},
        {[&] { o.RemovePingEmulation(); }, CheatType::SetPing, "{\"Ping\":-1}"},
        {[&] { o.SaveBoardState.Raise(); }, CheatType::SaveBoardState, "{}"},
        {[&] { o.LoadBoardState.Raise(); }, CheatType::LoadBoardState, "{}"},
        {[&] { o.SetPlayerLevel.Raise(12); }, CheatType::SetPlayerLevel, "{\"Level\":12}"},
        {[&] { o.ModifyXP.Raise(100); }, CheatType::ModifyXP, "{\"Amount\":100}"},
        {[&] { o.ModifyCurrency.Raise(-5); }, CheatType::ModifyCurrency, "{\"Amount\":-5}"},
        {[&] { o.ModifyRP.Raise(7); }, CheatType::ModifyRP, "{\"Amount\":7}"},
        {[&] { o.ModifyItems.Raise(42, false); }, CheatType::ModifyItems, "{\"ItemId\":42,\"Add\":false}"},
        {[&] { o.RefreshDailyQuests.Raise(); }, CheatType::RefreshDailyQuests, "{}"},
        {[&] { o.RefreshWeeklyQuests.Raise(); }, CheatType::RefreshWeeklyQuests, "{}"},
        {[&] { o.RefreshMonthlyQuests.Raise(); }, CheatType::RefreshMonthlyQuests, "{}"},
        {[&] { o.SkipTime.Raise(-6); }, CheatType::SkipTime, "{\"Hours\":-6}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        // The recorder adds to its list, so without this the second case would already find two
        // cheats.
        rig.game->cheats.clear();
        c.raise();
        // No tick comes between the raise and this check, so the cheat has to be sent within the
        // raise itself. It is an ASSERT because the next lines read element 0.
        ASSERT_EQ(rig.game->cheats.size(), 1u);
        EXPECT_EQ(rig.game->cheats[0].Type, c.type);
        EXPECT_EQ(rig.game->cheats[0].Payload, c.payload);
    }
}

// Repeated calls are checked by their effect: a double subscription would turn one Instant Win
// into two cheats and would list each fact twice.
TEST(TweakController, InitializingTwiceSubscribesOnceAndDisposingTwiceUnsubscribesOnce)
{
    Rig rig(true);
    rig.controller->Initialize();
    rig.controller->Initialize();
    EXPECT_TRUE(rig.controller->IsInitialized());
    EXPECT_TRUE(rig.console->IsInitialized());
    rig.options->InstantWin();
    EXPECT_EQ(rig.game->cheats.size(), 1u);
    // The four are the server statistics, the build environment, the build version and the target
    // frame rate.
    EXPECT_EQ(rig.console->Infos().size(), 4u) << "the facts are added once";

    rig.controller->Dispose();
    rig.controller->Dispose();
    rig.options->InstantWin();
    // The first opening of the panel is what makes the options load their list, as the options'
    // own test shows. With the flag still false below, disposing the controller must have disposed
    // its options too.
    rig.console->SetVisible(true);
    EXPECT_EQ(rig.game->cheats.size(), 1u);
    EXPECT_FALSE(rig.options->IsDevCardListLoaded()) << "the disposed options no longer listen to the panel";
}

// The installer's bindings over the rig's services: where cheats are allowed, the options are made and put on the
// console before the one controller that uses them is built; elsewhere only a controller that does nothing.
TEST(TweakInstaller, BindsTheOptionsThenTheOneControllerOnlyWhereCheatsAreAllowed)
{
    // A new rig and a new container for each setting, so no binding from the run with cheats can
    // be found in the run without.
    for (const bool cheats : {true, false}) {
        Rig rig(cheats);
        platform::di::Container container;
        auto environment = std::make_shared<app::BuildEnvironment>();
        environment->Type = app::BuildEnvironmentType::Development;
        environment->TestingConfiguration.IsCheatsEnabled = cheats;
        environment->ClientConfiguration.TargetFrameRate = 30;
        environment->ClientConfiguration.PlatformConfigurations.push_back(
            {"Android", app::RuntimePlatform::Android, "1.2.3"});
        container.BindInstance(environment);
        // The fakes are bound under their interfaces, the types by which the installer's classes
        // ask for them. Bound under its concrete type, RecordingViews would not be found as an
        // IViewService.
        container.BindInstance<app::views::IViewService>(rig.views);
        container.BindInstance<net::rest::IServerController>(std::make_shared<StatsServer>());
        container.BindInstance<session::IGameMetaDataService>(bh_test::BundledMetaData());
        container.BindInstance<app::ICommandsProvider>(rig.bus);
        container.BindInstance<session::IGameController>(rig.game);
        container.BindInstance<session::IClientGameService>(rig.clientGame);
        container.BindInstance<app::states::IAppStateMachine>(rig.states);
        container.BindInstance(rig.console);
        container.BindInstance(rig.scheduler);
        // The rig has already made its own options over this same console. Emptying the page first
        // means that any entry found on it later comes from the installer.
        rig.console->SetOptions({});
        testers::TweakInstaller installer;
        container.Install(installer);

        const auto controller = container.Resolve<ITweakController>();
        EXPECT_EQ(container.Resolve<ITweakController>(), controller) << cheats << ": one controller for the run";
        EXPECT_EQ(container.HasBinding<TweakOptions>(), cheats);
        if (!cheats) {
            // The cast tells the two implementations apart: without cheats the resolved controller
            // is not a TweakController, yet it can be initialised like one and reports that it is
            // not.
            EXPECT_EQ(dynamic_cast<TweakController*>(controller.get()), nullptr);
            controller->Initialize();
            EXPECT_FALSE(controller->IsInitialized());
            EXPECT_TRUE(rig.console->OptionsPage().empty()) << "the console offers nothing";
            // The rest resolves TweakOptions, which has just been shown to have no binding in this
            // case.
            continue;
        }
        EXPECT_NE(dynamic_cast<TweakController*>(controller.get()), nullptr);
        // Building the controller built its options first, and they are already on the console.
        const auto options = container.Resolve<TweakOptions>();
        EXPECT_EQ(container.Resolve<TweakOptions>(), options);
        EXPECT_EQ(rig.console->OptionsPage().size(), options->Entries().size());
        EXPECT_FALSE(rig.console->OptionsPage().empty());
        controller->Initialize();
        EXPECT_TRUE(controller->IsInitialized());
        // The controller listens to the bound options: a press on the console's page reaches the game.
        bh_test::Press(*options, TweakOptions::GameOutcomeCategory, "Instant Win");
        // The rig's own controller is never initialised here, so the single cheat counted below
        // can only come from the controller that the container built.
        rig.Tick(0.1f);
        EXPECT_EQ(rig.game->cheats.size(), 1u);
    }
}

// Follows a failure from the game's task to the log. The log utility is shared by the whole
// process, so the test resets it at both ends and puts its own sink in between.
TEST(TweakController, AFailedCheatIsLoggedAndEndsNothing)
{
    app::LogUtility::Reset();
    std::vector<std::pair<app::LogLevel, std::string>> lines;
    app::LogUtility::SetConsoleSink(
        [&lines](app::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    app::LogConfiguration logging;
    logging.LogEnabled = true;
    app::LogUtility::Configure(logging);

    Rig rig(true);
    rig.controller->Initialize();
    rig.game->fail = true;
    // Neither the raise nor the following frame may throw. The failure travels in the returned
    // task, so it could otherwise surface at either point.
    EXPECT_NO_THROW(rig.options->InstantWin());
    EXPECT_NO_THROW(rig.Tick(0.1f));
    // The recorder stores a cheat before it fails it, so a refused cheat still counts as sent. One
    // entry also means that the controller did not try again.
    EXPECT_EQ(rig.game->cheats.size(), 1u);
    // Matching the end of the line leaves room for whatever the log puts in front of the message.
    const auto failed = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.first == app::LogLevel::Error &&
               line.second.ends_with("Cheat ChangeGameOutcome failed: the engine refused it");
    });
    EXPECT_EQ(failed, 1) << "the failure is logged once, as an error, with the cheat and the engine's reason";

    // The controller goes on: the next cheat is sent and, succeeding, logs no error.
    rig.game->fail = false;
    // The errors so far are taken as a baseline, so the check below looks only at what the second
    // cheat adds.
    const auto errors =
        std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.first == app::LogLevel::Error; });
    rig.options->InstantWin();
    rig.Tick(0.1f);
    EXPECT_EQ(rig.game->cheats.size(), 2u);
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.first == app::LogLevel::Error; }),
        errors);
    // The sink refers to `lines`, a local, so the log must let go of it before the test returns.
    // The checks above are EXPECTs, which carry on after a mismatch and so still reach this line;
    // an ASSERT would return early.
    app::LogUtility::Reset();
}

// `Value` is a function, so each fact is read when it is asked for. The comparison also fixes the
// order of the facts. 1.2.3 comes from the rig's one platform entry, and 30 from its frame rate.
TEST(TweakController, TheInformationTabHoldsTheBuildAndServerFacts)
{
    Rig rig(true);
    rig.controller->Initialize();
    std::vector<std::string> lines;
    for (const auto& info : rig.console->Infos()) {
        lines.push_back(info.Category + ": " + info.Name + " = " + info.Value());
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Server Info: Server Api Stats = 1. Auth/GuestLogin, min = 3ms",
                                        "Build Info: Build Environment = Development",
                                        "Build Info: Build Version = 1.2.3", "Build Info: Target Frame Rate = 30"}));
}

// None must leave the views alone, while Redactor hides the main menu and then shows the map
// editor. The fake completes a hide at once, so both calls are there without a tick.
TEST(TweakController, TheTestViewsOpenTheMapEditorOrNothing)
{
    Rig rig(true);
    rig.controller->Initialize();
    rig.options->OpenViewClicked.Raise(TweakOptions::ViewType::None);
    EXPECT_TRUE(rig.views->calls.empty());
    rig.options->OpenViewClicked.Raise(TweakOptions::ViewType::Redactor);
    using V = bh_test::RecordingViews;
    EXPECT_EQ(rig.views->calls,
              (std::vector<std::string>{"hide " + V::Name<app::views::IUIMainMenuMediator>() + " soft",
                                        "show " + V::Name<gui::IUIMapEditorMediator>()}));
    // 7 is no view of the enumeration. The exception passes through Raise to the caller, so an
    // unknown value is reported rather than treated as None.
    EXPECT_THROW(rig.options->OpenViewClicked.Raise(static_cast<TweakOptions::ViewType>(7)), std::out_of_range);
}

TEST(TweakController, StartLocalGameShowsTheOverlayAtOnceAndEntersTheGameAfterFiveSteps)
{
    Rig rig(true);
    rig.controller->Initialize();
    // Has to listen before the start, or a progress command sent straight away would be missed and
    // the count of five would be wrong.
    session::testing::CommandRecorder<app::ApplicationLoadingUpdatedCmd> progress{*rig.bus};
    using V = bh_test::RecordingViews;
    rig.options->LocalGameStart();
    // Checked before any tick: the overlay must already cover the screen while the waiting goes
    // on.
    EXPECT_EQ(rig.views->calls, (std::vector<std::string>{"show " + V::Name<app::views::IUILoadingOverlayMediator>()}));

    float elapsed = 0;
    // Stops at the frame in which a state is entered. The limit of 200 frames, 10 seconds, turns a
    // start that never finishes into a failure instead of an endless loop.
    for (int frame = 0; frame < 200 && rig.states->entered.empty(); ++frame) {
        rig.Tick(0.05f);
        elapsed += 0.05f;
    }
    ASSERT_EQ(rig.states->entered.size(), 1u);
    EXPECT_EQ(rig.states->entered[0].first, std::type_index(typeid(app::states::IGameState)));
    // The state machine keeps payloads by their base type, so the cast checks that the right kind
    // was sent before its connection type is read.
    const auto* payload = dynamic_cast<const session::GameStatePayload*>(rig.states->entered[0].second.get());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->GameConnectionType, session::GameConnectionType::Local);
    // Five steps over at least 2.5 seconds come to half a second a step on average. Entering the
    // game sooner would mean that the steps were not waited for.
    EXPECT_GE(elapsed, 2.5f);
    ASSERT_EQ(progress.Count<app::ApplicationLoadingUpdatedCmd>(), 5u);
    EXPECT_EQ(progress.Last<app::ApplicationLoadingUpdatedCmd>().Progress, 1.0f);
    // The list still begins with the overlay's show, as it was not cleared. The main menu is
    // hidden by force here, unlike the soft hide used when the map editor opens.
    EXPECT_EQ(rig.views->calls,
              (std::vector<std::string>{"show " + V::Name<app::views::IUILoadingOverlayMediator>(), "hide stacked",
                                        "hide " + V::Name<app::views::IUIMainMenuMediator>() + " forced"}));
}

} // namespace
