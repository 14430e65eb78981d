// A local game with the real game controller, rules engine and client game cache, bent through the panel's entries.
#include <gtest/gtest.h>

#include "session/game/engine_map_profile.hpp"

#include <filesystem>

#include "app/commands/game_commands.hpp"
#include "app/config/rules_config_builder.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "session/client/client_game_service.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"
#include "session/local/headless_local_game.hpp"
#include "session/local/local_engine_factory.hpp"
#include "testers/tweak_controller.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/gui/support/gui_fakes.hpp"
#include "tests/session/game/command_recorder.hpp"
#include "tests/testers/tweak_fakes.hpp"
#include "tests/testers/tweak_support.hpp"

namespace {

namespace C = contract;
using T = testers::TweakOptions;
using session::PlayerResourcesUpdateCmd;

const C::Guid kMe = C::Guid::Parse("aaaaaaaa-0000-4000-8000-000000000001");
const C::Guid kBot = C::Guid::Parse("bbbbbbbb-0000-4000-8000-000000000002");

// Puts the tweak controller on top of a real game: the real game controller, a local engine, and
// rules read from the bundled assets. The view service and the state machine remain fakes. A value
// set on the panel thus travels through the options, the tweak controller, the game controller and
// the engine, and returns as a command on the bus.
class TweakLocalGame : public ::testing::Test
{
  protected:
    TweakLocalGame()
    {
        // Assets are read from the source tree named at compile time, so the working directory
        // does not matter. The first listed map is enough, but there has to be one, as front() is
        // taken unchecked.
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        config->SetAll(app::config::BuildRulesConfig(app::config::LoadMetaData(store)));
        map = bh_test::ReadMapDetails(store, store.List("maps").front());
        user->user->GlobalUserId = kMe;
        auto environment = std::make_shared<app::BuildEnvironment>();
        environment->Type = app::BuildEnvironmentType::Development;
        environment->TestingConfiguration.IsCheatsEnabled = true;
        testers::TweakServices services;
        services.BuildEnvironment = environment;
        services.ViewService = std::make_shared<bh_test::RecordingViews>();
        services.GameMetaDataService = metaData;
        services.CommandsProvider = bus;
        services.GameController = controller;
        services.ClientGameService = clientGame;
        services.AppStateMachine = states;
        services.Console = console;
        services.Options = options;
        services.Scheduler = scheduler;
        // The client game service starts first and sees the players from their first command,
        // which the player index of the VP cheat depends on.
        clientGame->Initialize();
        tweaks = std::make_unique<testers::TweakController>(std::move(services));
        tweaks->Initialize();
    }

    // One frame at sixty a second. FixedTick cannot be left out: the engine's events reach the bus
    // there, and without it the recorder would see nothing.
    void Tick()
    {
        scheduler->Tick({1.0f / 60, 1.0f / 60});
        scheduler->FixedTick(1.0f / 60);
        scheduler->LateTick();
    }

    // True while the latest round announced is a Move round. The count is checked first because
    // Last needs a recorded command to return.
    bool InTurn() const
    {
        return recorder.Count<session::PlayerRoundCmd>() > 0 &&
               recorder.Last<session::PlayerRoundCmd>().Type == C::RoundType::Move;
    }

    // The order of these members matters. The game controller's initialiser uses bus, config,
    // engineConsole and scheduler, so they must be declared before it, and they outlive it for the
    // same reason.
    std::shared_ptr<app::CommandsProvider> bus = std::make_shared<app::CommandsProvider>();
    std::shared_ptr<session::BrimholtConfigService> config = std::make_shared<session::BrimholtConfigService>();
    std::shared_ptr<session::GameMetaDataService> metaData = bh_test::BundledMetaData();
    std::shared_ptr<platform::async::Scheduler> scheduler = std::make_shared<platform::async::Scheduler>();
    std::shared_ptr<bh_test::SignedInUser> user = std::make_shared<bh_test::SignedInUser>();
    C::GameMapDetailsDto map;
    session::StreamEngineConsole engineConsole;
    std::shared_ptr<bh_test::RecordingStateMachine> states = std::make_shared<bh_test::RecordingStateMachine>();
    std::shared_ptr<session::GameController> controller = std::make_shared<session::GameController>(
        *bus, config, session::MakeEngineMapper(), engineConsole, *scheduler, nullptr,
        session::LocalGameSetup{[] {
                                    return session::MakeLocalEngine({11, true});
                                },
                                [] { return kMe; }, true});
    std::shared_ptr<session::ClientGameService> clientGame =
        std::make_shared<session::ClientGameService>(session::ClientGameServiceDependencies{
            bus, metaData, user, std::make_shared<BrimholtGameplay::TradingLogic>(), scheduler.get(), nullptr});
    std::shared_ptr<platform::console::DebugConsole> console = std::make_shared<platform::console::DebugConsole>();
    std::shared_ptr<T> options = std::make_shared<T>(*console);
    std::unique_ptr<testers::TweakController> tweaks;
    // Declared last, so it is destroyed first, while the bus still exists. A command type has to
    // be named here before a test can count it.
    session::testing::CommandRecorder<session::PlayerRoundCmd, PlayerResourcesUpdateCmd, session::DicesThrownCmd,
                                      app::PlayerVictoryPointsChangedCmd, app::GameCompleteCmd>
        recorder{*bus};
};

// The steps build on one another in a single game: connect, join, start, reach a turn, then use
// the cheats. Instant Win comes last because it ends the game.
TEST_F(TweakLocalGame, ThePanelsEntriesBendTheRunningGame)
{
    // FailureOf gives nullptr for a task that did not fail. The ASSERTs stop at the first failed
    // step, since the following ones need it.
    ASSERT_EQ(session::FailureOf(
                  controller->SetConnection(session::GameConnectionType::Local,
                                            session::InitializedGame{C::Guid{}, map, session::LocalGameOptions(map)})),
              nullptr);
    ASSERT_EQ(session::FailureOf(controller->JoinPlayerAsync(kMe, true, "Player")), nullptr);
    ASSERT_EQ(session::FailureOf(controller->JoinPlayerAsync(kBot, true, "Computer")), nullptr);
    ASSERT_EQ(session::FailureOf(controller->StartGame()), nullptr);
    // Plays until somebody may move. 20000 frames at a sixtieth of a second are about 333 seconds
    // of game time, a limit that keeps a stuck game from hanging the run.
    for (int frame = 0; frame < 20000 && !InTurn(); ++frame) {
        Tick();
    }
    ASSERT_TRUE(InTurn());
    ASSERT_FALSE(clientGame->Players().empty());
    // Whoever has the turn, which may be the player or the computer. The resource cheat and the
    // roll name no player, so they are expected to fall to this one.
    const auto mover = recorder.Last<session::PlayerRoundCmd>().Player->PlayerId;
    const auto wood = metaData->GetResourceByType(app::config::ResourceType::Wood)->Id;

    // The drop-down takes the number of the enumeration value, while the command that comes back
    // carries the configuration id, hence the lookup of `wood` above.
    bh_test::SetValue(*options, T::ResourcesCategory, "Resource", static_cast<int>(app::config::ResourceType::Wood));
    bh_test::SetValue(*options, T::ResourcesCategory, "Amount", 5);
    bh_test::Press(*options, T::ResourcesCategory, " + ");
    Tick(); // the events reach the bus at the fixed update
    ASSERT_GT(recorder.Count<PlayerResourcesUpdateCmd>(), 0u);
    const auto& resources = recorder.Last<PlayerResourcesUpdateCmd>();
    EXPECT_EQ(resources.PlayerId, mover);
    // At least 5 and not exactly 5, because the mover may already hold wood from the opening
    // placements.
    bool found = false;
    for (const auto& entry : resources.Resources) {
        found = found || (entry.ResourceId == wood && entry.Amount >= 5);
    }
    EXPECT_TRUE(found);

    // What is typed into the panel and what the engine should report for it: dice 3 and 4 must
    // come back unchanged, and face 0 must come back as the Science event.
    struct Roll
    {
        int dice1, dice2, face;
        C::DiceEventType event;
    };
    // A seven with the science face.
    for (const auto& roll : {Roll{3, 4, 0, C::DiceEventType::Science}}) {
        bh_test::SetValue(*options, T::DiceCategory, "Dice 1", roll.dice1);
        bh_test::SetValue(*options, T::DiceCategory, "Dice 2", roll.dice2);
        bh_test::SetValue(*options, T::DiceCategory, "Event dice", roll.face);
        bh_test::Press(*options, T::DiceCategory, "Send Determined Roll");
        Tick(); // the events reach the bus at the fixed update
        const auto& dice = recorder.Last<session::DicesThrownCmd>().DiceThrowModel;
        EXPECT_EQ(dice.Value1, roll.dice1);
        EXPECT_EQ(dice.Value2, roll.dice2);
        EXPECT_EQ(dice.EventDice, roll.event);
        EXPECT_EQ(dice.PlayerId, mover);
    }

    // The panel's Player field is left at its start of 0, so the points go to the first player in
    // the client's list, who need not be the mover. The total is checked with "at least" as there
    // may be points already.
    const auto first = clientGame->Players().front()->PlayerId;
    bh_test::SetValue(*options, T::VpCategory, "VP Delta", 2);
    bh_test::Press(*options, T::VpCategory, "Add VP");
    Tick(); // the events reach the bus at the fixed update
    ASSERT_GT(recorder.Count<app::PlayerVictoryPointsChangedCmd>(), 0u);
    EXPECT_EQ(recorder.Last<app::PlayerVictoryPointsChangedCmd>().PlayerId, first);
    EXPECT_GE(recorder.Last<app::PlayerVictoryPointsChangedCmd>().VictoryPoints, 2);

    bh_test::Press(*options, T::GameOutcomeCategory, "Instant Win");

    Tick(); // the events reach the bus at the fixed update
    EXPECT_EQ(recorder.Count<app::GameCompleteCmd>(), 1u) << "the instant win ends the game";
}

} // namespace
