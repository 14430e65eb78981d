// Cheats sent through the game controller into a local game with the real rules engine and computer players.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/commands/game_commands.hpp"
#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "contract/codec/json.hpp"
#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/cheat_records.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/async/scheduler.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/engine_map_profile.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"
#include "session/local/headless_local_game.hpp"
#include "session/local/local_engine_factory.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace session {
namespace {

namespace C = contract;
using namespace BrimholtGameplay::Cheat;
using namespace BrimholtGameplay::Cheat::Models;

// Both seats are computer players. kMe is also the id that the game setup hands out and that the
// victory point cheat names, so the two ids must differ for the checks to tell the players apart.
const C::Guid kMe = C::Guid::Parse("aaaaaaaa-0000-0000-0000-000000000001");
const C::Guid kBot = C::Guid::Parse("bbbbbbbb-0000-0000-0000-000000000002");

// One local game of two computer players, cheats on or off. A frame is the application's: the computer player's
// steps and the engine's events go on at its fixed update.
class CheatGame
{
  public:
    CheatGame(std::shared_ptr<BrimholtConfigService> config, const C::GameMapDetailsDto& map, bool cheatsEnabled)
        : config_(std::move(config)), map_(map),
          controller(bus, config_, MakeEngineMapper(), console_, scheduler_, nullptr,
                     LocalGameSetup{[] {
                                        // Every CheatGame builds its engine with the same
                                        // arguments. The tests compare the command types of two
                                        // separate games, which works only if both games run
                                        // alike.
                                        return MakeLocalEngine({7, true});
                                    },
                                    [] { return kMe; }, cheatsEnabled})
    {
    }

    // The connection comes first, then both joins, then the start. A failed ASSERT leaves only
    // this helper, not the test that called it, so the caller runs on after a failure here.
    void Start()
    {
        ASSERT_EQ(FailureOf(controller.SetConnection(GameConnectionType::Local,
                                                     InitializedGame{C::Guid{}, map_, LocalGameOptions(map_)})),
                  nullptr);
        ASSERT_EQ(FailureOf(controller.JoinPlayerAsync(kMe, true, "Player")), nullptr);
        ASSERT_EQ(FailureOf(controller.JoinPlayerAsync(kBot, true, "Computer")), nullptr);
        ASSERT_EQ(FailureOf(controller.StartGame()), nullptr);
    }
    void Frame()
    {
        scheduler_.Tick({1.0f / 60, 1.0f / 60});
        scheduler_.FixedTick(1.0f / 60);
        scheduler_.LateTick();
    }
    // Up to the first turn of the game.
    void StartToFirstTurn()
    {
        Start();
        // The frame limit keeps a game that never reaches a move round from hanging the test:
        // 20000 frames of 1/60 second are about 333 simulated seconds.
        for (int frame = 0; frame < 20000 && !InTurn(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(InTurn());
    }
    // Looks only at the newest round command, so it turns false again once a round of another type
    // follows. The count is checked first because there is no last command before the first one
    // arrives.
    bool InTurn() const
    {
        return recorder.Count<PlayerRoundCmd>() > 0 && recorder.Last<PlayerRoundCmd>().Type == C::RoundType::Move;
    }
    // The cheat, and the frame that hands its events on.
    template <class R> void Send(C::CheatType type, const R& record)
    {
        // The type and the record are passed separately and the compiler does not check that they
        // belong together. The publish must succeed even where the cheat is expected to have no
        // effect, so a dropped cheat shows only in what the recorder holds.
        ASSERT_EQ(FailureOf(controller.PublishCheat(type, WriteCheat(record))), nullptr);
        Frame();
    }
    // Reads the newest round command at the time of the call, so at least one must have been
    // recorded, as it has after StartToFirstTurn.
    C::Guid Mover() const { return recorder.Last<PlayerRoundCmd>().Player->PlayerId; }

    app::CommandsProvider bus;

  private:
    std::shared_ptr<BrimholtConfigService> config_;
    C::GameMapDetailsDto map_;
    StreamEngineConsole console_;
    platform::async::Scheduler scheduler_;

  public:
    // Members are initialised in the order of their declaration, so the controller must stay below
    // the bus, config, map, console and scheduler that its constructor uses.
    GameController controller;
    testing::CommandRecorder<PlayerRoundCmd, PlayerResourcesUpdateCmd, DicesThrownCmd,
                             app::PlayerVictoryPointsChangedCmd, app::GameCompleteCmd>
        recorder{bus};
};

// The parameter says whether the game is created with cheats enabled.
class LocalCheats : public ::testing::TestWithParam<bool>
{
  protected:
    LocalCheats()
    {
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        config->SetAll(app::config::BuildRulesConfig(app::config::LoadMetaData(store)));
        map = bh_test::ReadMapDetails(store, store.List("maps").front());
    }

    // The four cheats, each followed by its frame; a game without cheats plays the same frames.
    static void SendAll(CheatGame& game, const C::Guid& wood,
                        std::optional<PlayerResourcesUpdateCmd>* resources = nullptr,
                        std::optional<app::PlayerVictoryPointsChangedCmd>* points = nullptr)
    {
        // The resource update is copied right after its own frame, because a later cheat or
        // computer move could replace it as the last one recorded.
        game.Send(C::CheatType::ModifyResource, ModifyResourceCheat{wood, 5});
        if (resources && game.recorder.Count<PlayerResourcesUpdateCmd>() > 0) {
            *resources = game.recorder.Last<PlayerResourcesUpdateCmd>();
        }
        game.Send(C::CheatType::DeterminedRoll, DeterminedRollCheat{3, 4, 0});
        game.Send(C::CheatType::ModifyVpCount, ModifyVpCountCheat{2, kMe});
        if (points && game.recorder.Count<app::PlayerVictoryPointsChangedCmd>() > 0) {
            *points = game.recorder.Last<app::PlayerVictoryPointsChangedCmd>();
        }
        // The outcome cheat goes last because it ends the game, and the other three need a running
        // one.
        game.Send(C::CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{1});
    }
    static void PlainFrames(CheatGame& game)
    {
        // Four frames match the four Send calls in SendAll, one frame each. Adding a cheat there
        // means adding a frame here, or the comparison of the two games no longer covers equal
        // time.
        for (int frame = 0; frame < 4; ++frame) {
            game.Frame();
        }
    }

    std::shared_ptr<BrimholtConfigService> config = std::make_shared<BrimholtConfigService>();
    C::GameMapDetailsDto map;
};

TEST_P(LocalCheats, CheatsChangeTheGameOnlyWhenEnabled)
{
    const bool enabled = GetParam();
    CheatGame game(config, map, enabled);
    game.StartToFirstTurn();
    // The check needs only a valid resource id, here that of the second configured resource, so
    // the list must hold at least two.
    const C::Guid wood = (*config->GetConfig().ResourcesConfig->Resources)[1].Id;
    std::optional<PlayerResourcesUpdateCmd> resources;
    std::optional<app::PlayerVictoryPointsChangedCmd> points;
    SendAll(game, wood, &resources, &points);

    if (!enabled) {
        // The computer players play on meanwhile: the game goes exactly as one that was sent no cheat.
        CheatGame plain(config, map, false);
        plain.StartToFirstTurn();
        PlainFrames(plain);
        EXPECT_EQ(game.recorder.Types(), plain.recorder.Types()) << "with cheats off nothing reaches the game";
        EXPECT_EQ(game.recorder.Count<app::GameCompleteCmd>(), 0u);
        return;
    }
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->PlayerId, game.Mover());
    bool found = false;
    for (const auto& entry : resources->Resources) {
        // The amount is a lower bound because the player may already own some: 2 held plus 5
        // granted gives 7, which passes.
        found = found || (entry.ResourceId == wood && entry.Amount >= 5);
    }
    EXPECT_TRUE(found);
    const auto& dice = game.recorder.Last<DicesThrownCmd>().DiceThrowModel;
    EXPECT_EQ(dice.Value1, 3);
    EXPECT_EQ(dice.Value2, 4);
    // The third value of the roll cheat, 0, is expected to come back as the Science event.
    EXPECT_EQ(dice.EventDice, C::DiceEventType::Science);
    EXPECT_EQ(dice.PlayerId, game.Mover());
    ASSERT_TRUE(points);
    EXPECT_EQ(points->PlayerId, kMe);
    // Also a lower bound, since points gained before the cheat may be included.
    EXPECT_GE(points->VictoryPoints, 2);
    EXPECT_EQ(game.recorder.Count<app::GameCompleteCmd>(), 1u) << "the instant win ends the game";
}

TEST_P(LocalCheats, ACheatDuringTheSetUpIsDropped)
{
    CheatGame game(config, map, GetParam());
    game.Start();
    ASSERT_FALSE(game.InTurn());
    // Two cheats mean two frames, matched by the two plain frames below. InTurn is checked before
    // and after them, so both cheats are known to fall within the set-up.
    game.Send(C::CheatType::ModifyVpCount, ModifyVpCountCheat{2, kMe});
    game.Send(C::CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{1});
    ASSERT_FALSE(game.InTurn());

    CheatGame plain(config, map, GetParam());
    plain.Start();
    plain.Frame();
    plain.Frame();
    EXPECT_EQ(game.recorder.Types(), plain.recorder.Types());
    EXPECT_EQ(game.recorder.Count<app::GameCompleteCmd>(), 0u);
}

// Bool() supplies false and true, so both tests run once with cheats off and once with them on.
INSTANTIATE_TEST_SUITE_P(OnAndOff, LocalCheats, ::testing::Bool());

} // namespace
} // namespace session
