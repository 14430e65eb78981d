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

const C::Guid kMe = C::Guid::Parse("aaaaaaaa-0000-0000-0000-000000000001");
const C::Guid kBot = C::Guid::Parse("bbbbbbbb-0000-0000-0000-000000000002");

class LocalCheats : public ::testing::TestWithParam<bool>
{
  protected:
    LocalCheats()
    {
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        config->SetAll(app::config::BuildRulesConfig(app::config::LoadMetaData(store)));
        map = bh_test::ReadMapDetails(store, store.List("maps").front());
    }

    // Both seats computer-played, up to the first turn of the game.
    void StartToFirstTurn()
    {
        ASSERT_EQ(FailureOf(controller.SetConnection(GameConnectionType::Local,
                                                     InitializedGame{C::Guid{}, map, LocalGameOptions(map)})),
                  nullptr);
        ASSERT_EQ(FailureOf(controller.JoinPlayerAsync(kMe, true, "Player")), nullptr);
        ASSERT_EQ(FailureOf(controller.JoinPlayerAsync(kBot, true, "Computer")), nullptr);
        ASSERT_EQ(FailureOf(controller.StartGame()), nullptr);
        for (int frame = 0; frame < 20000 && !InTurn(); ++frame) {
            scheduler.Tick({1.0f / 60, 1.0f / 60});
            scheduler.FixedTick(1.0f / 60);
            scheduler.LateTick();
        }
        ASSERT_TRUE(InTurn());
    }
    bool InTurn() const
    {
        return recorder.Count<PlayerRoundCmd>() > 0 && recorder.Last<PlayerRoundCmd>().Type == C::RoundType::Move;
    }
    template <class R> void Send(C::CheatType type, const R& record)
    {
        ASSERT_EQ(FailureOf(controller.PublishCheat(type, WriteCheat(record))), nullptr);
    }
    C::Guid Mover() const { return recorder.Last<PlayerRoundCmd>().Player->PlayerId; }

    app::CommandsProvider bus;
    std::shared_ptr<BrimholtConfigService> config = std::make_shared<BrimholtConfigService>();
    C::GameMapDetailsDto map;
    StreamEngineConsole console;
    platform::async::Scheduler scheduler;
    GameController controller{bus,
                              config,
                              MakeEngineMapper(),
                              console,
                              scheduler,
                              nullptr,
                              LocalGameSetup{[] {
                                                 return MakeLocalEngine({7, true});
                                             },
                                             [] { return kMe; }, GetParam()}};
    testing::CommandRecorder<PlayerRoundCmd, PlayerResourcesUpdateCmd, DicesThrownCmd,
                             app::PlayerVictoryPointsChangedCmd, app::GameCompleteCmd>
        recorder{bus};
};

TEST_P(LocalCheats, CheatsChangeTheGameOnlyWhenEnabled)
{
    const bool enabled = GetParam();
    StartToFirstTurn();
    const auto mark = recorder.received.size();
    const C::Guid wood = (*config->GetConfig().ResourcesConfig->Resources)[1].Id;

    Send(C::CheatType::ModifyResource, ModifyResourceCheat{wood, 5});
    std::optional<PlayerResourcesUpdateCmd> resources;
    if (recorder.Count<PlayerResourcesUpdateCmd>() > 0) {
        resources = recorder.Last<PlayerResourcesUpdateCmd>();
    }
    Send(C::CheatType::DeterminedRoll, DeterminedRollCheat{3, 4, 0});
    Send(C::CheatType::ModifyVpCount, ModifyVpCountCheat{2, kMe});
    std::optional<app::PlayerVictoryPointsChangedCmd> points;
    if (recorder.Count<app::PlayerVictoryPointsChangedCmd>() > 0) {
        points = recorder.Last<app::PlayerVictoryPointsChangedCmd>();
    }
    Send(C::CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{1});

    if (!enabled) {
        EXPECT_EQ(recorder.received.size(), mark) << "with cheats off nothing reaches the game";
        return;
    }
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->PlayerId, Mover());
    bool found = false;
    for (const auto& entry : resources->Resources) {
        found = found || (entry.ResourceId == wood && entry.Amount >= 5);
    }
    EXPECT_TRUE(found);
    const auto& dice = recorder.Last<DicesThrownCmd>().DiceThrowModel;
    EXPECT_EQ(dice.Value1, 3);
    EXPECT_EQ(dice.Value2, 4);
    EXPECT_EQ(dice.EventDice, C::DiceEventType::Science);
    EXPECT_EQ(dice.PlayerId, Mover());
    ASSERT_TRUE(points);
    EXPECT_EQ(points->PlayerId, kMe);
    EXPECT_GE(points->VictoryPoints, 2);
    EXPECT_EQ(recorder.Count<app::GameCompleteCmd>(), 1u) << "the instant win ends the game";
}

TEST_P(LocalCheats, ACheatDuringTheSetUpIsDropped)
{
    ASSERT_EQ(FailureOf(controller.SetConnection(GameConnectionType::Local,
                                                 InitializedGame{C::Guid{}, map, LocalGameOptions(map)})),
              nullptr);
    ASSERT_EQ(FailureOf(controller.JoinPlayerAsync(kMe, true, "Player")), nullptr);
    ASSERT_EQ(FailureOf(controller.JoinPlayerAsync(kBot, true, "Computer")), nullptr);
    ASSERT_EQ(FailureOf(controller.StartGame()), nullptr);
    ASSERT_FALSE(InTurn());
    const auto mark = recorder.received.size();
    Send(C::CheatType::ModifyVpCount, ModifyVpCountCheat{2, kMe});
    Send(C::CheatType::ChangeGameOutcome, ChangeGameOutcomeCheat{1});
    EXPECT_EQ(recorder.received.size(), mark);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, LocalCheats, ::testing::Bool());

} // namespace
} // namespace session
