// Game operations of a local game, sent through the game controller into the real rules engine: one of each kind
// the operation table gives them (for whom the engine acts, whether the caller gets a task), each making the change
// of the trigger its row names, so a row naming another trigger shows here (the fake engine of the other session
// tests reads the row's trigger itself). The fourth kind, the testers' cheat, is shown by the local cheats' test.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/async/scheduler.hpp"
#include "session/config/brimholt_config_service.hpp"
#include "session/game/engine_map_profile.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_model_commands.hpp"
#include "session/local/headless_local_game.hpp"
#include "session/local/local_engine_factory.hpp"
#include "session/local/scripted_local_player.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace session {
namespace {

namespace C = contract;

const C::Guid kMe = C::Guid::Parse("aaaaaaaa-0000-0000-0000-000000000001");
const C::Guid kBot = C::Guid::Parse("bbbbbbbb-0000-0000-0000-000000000002");

// A local game of the local player, played by the test, and a computer player. A frame is the application's: the
// computer player's steps and the engine's events go on at its fixed update.
class LocalOperations : public ::testing::Test
{
  protected:
    LocalOperations()
        : controller(bus, config, MakeEngineMapper(), console, scheduler, nullptr,
                     LocalGameSetup{[] {
                                        return MakeLocalEngine({3, true});
                                    },
                                    [] { return kMe; }, false})
    {
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        config->SetAll(app::config::BuildRulesConfig(app::config::LoadMetaData(store)));
        const auto map = bh_test::ReadMapDetails(store, store.List("maps").front());
        EXPECT_EQ(FailureOf(controller.SetConnection(GameConnectionType::Local,
                                                     InitializedGame{C::Guid{}, map, LocalGameOptions(map)})),
                  nullptr);
        EXPECT_EQ(FailureOf(controller.JoinPlayerAsync(kMe, false, "Player")), nullptr);
        EXPECT_EQ(FailureOf(controller.JoinPlayerAsync(kBot, true, "Computer")), nullptr);
        EXPECT_EQ(FailureOf(controller.StartGame()), nullptr);
    }

    void Frame()
    {
        scheduler.Tick({1.0f / 60, 1.0f / 60});
        scheduler.FixedTick(1.0f / 60);
        scheduler.LateTick();
    }
    // Frames until the condition holds, each followed by the step (if any); false if it never did.
    bool FramesUntil(const std::function<bool()>& condition, const std::function<void()>& step = {})
    {
        for (int frame = 0; frame < 20000; ++frame) {
            if (condition()) {
                return true;
            }
            Frame();
            if (step) {
                step();
            }
        }
        return condition();
    }
    bool MyRound(C::RoundType type) const
    {
        if (recorder.Count<PlayerRoundCmd>() == 0) {
            return false;
        }
        const auto& round = recorder.Last<PlayerRoundCmd>();
        return round.Player && round.Player->PlayerId == kMe && round.Type == type;
    }
    static C::Guid OwnerOf(const BuildingPlacedCmd& placed)
    {
        return placed.BuildingModel ? placed.BuildingModel->OwnerId : C::Guid{};
    }
    template <class RoadCmd> static C::Guid OwnerOf(const RoadCmd& placed)
    {
        return placed.Road ? placed.Road->OwnerId : C::Guid{};
    }
    template <class Piece> std::size_t PlacedByMe() const
    {
        std::size_t count = 0;
        for (const auto& received : recorder.received) {
            if (received.type == typeid(Piece) && OwnerOf(std::any_cast<const Piece&>(received.command)) == kMe) {
                ++count;
            }
        }
        return count;
    }
    // The houses offered for my first village.
    const AvailableHousesCmd& MyFirstHouses()
    {
        EXPECT_TRUE(FramesUntil(
            [&] { return MyRound(C::RoundType::VillagePlacing) && recorder.Count<AvailableHousesCmd>() > 0; }));
        return recorder.Last<AvailableHousesCmd>();
    }

    app::CommandsProvider bus;
    std::shared_ptr<BrimholtConfigService> config = std::make_shared<BrimholtConfigService>();
    std::ostringstream consoleLines;
    StreamEngineConsole console{consoleLines, consoleLines};
    platform::async::Scheduler scheduler;
    GameController controller;
    testing::CommandRecorder<PlayerRoundCmd, AvailableHousesCmd, AvailableRoadsAndBridgesCmd, BuildingPlacedCmd,
                             RoadPlacedCmd, BridgePlacedCmd, DicesThrownCmd>
        recorder{bus};
};

// Scoped to the local player, awaited.
TEST_F(LocalOperations, APlacedBuildingIsTheLocalPlayersVillage)
{
    const auto houses = MyFirstHouses();
    ASSERT_FALSE(houses.AvailableHouses.empty());
    const auto task = controller.PlaceBuilding(houses.BuildingConfigId, houses.AvailableHouses.front());
    EXPECT_EQ(FailureOf(task), nullptr);
    EXPECT_TRUE(FramesUntil([&] { return PlacedByMe<BuildingPlacedCmd>() == 1; }));
    EXPECT_EQ(recorder.Last<BuildingPlacedCmd>().BuildingModel->BuildingType, C::BuildingType::Village);
}

// Scoped to the local player, posted.
TEST_F(LocalOperations, APlacedRoadIsTheLocalPlayersRoadAndNoBridge)
{
    const auto houses = MyFirstHouses();
    ASSERT_FALSE(houses.AvailableHouses.empty());
    ASSERT_EQ(FailureOf(controller.PlaceBuilding(houses.BuildingConfigId, houses.AvailableHouses.front())), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return recorder.Count<AvailableRoadsAndBridgesCmd>() > 0; }));
    const auto roads = recorder.Last<AvailableRoadsAndBridgesCmd>().AvailableRoads;
    ASSERT_FALSE(roads.empty());
    // The rules may refuse an offered edge; the next one is tried after a while.
    std::size_t next = 0;
    int frames = 0;
    EXPECT_TRUE(FramesUntil([&] { return PlacedByMe<RoadPlacedCmd>() == 1; },
                            [&] {
                                if (frames++ % 30 == 0 && next < roads.size()) {
                                    controller.PlaceRoad(roads[next++]);
                                }
                            }));
    EXPECT_EQ(PlacedByMe<BridgePlacedCmd>(), 0u);
}

// For the player on turn, only in the local player's round, awaited.
TEST_F(LocalOperations, TheEndOfTheLocalPlayersRoundHandsTheTurnToTheComputer)
{
    ScriptedLocalPlayer setUp(bus, controller, kMe, ScriptedPlayerConfig::FromRules(config->BuildingPlacingConfig()),
                              3);
    ASSERT_TRUE(FramesUntil([&] { return MyRound(C::RoundType::Move); },
                            [&] {
                                if (!MyRound(C::RoundType::Move)) {
                                    setUp.Act();
                                }
                            }));
    EXPECT_EQ(FailureOf(controller.ThrowDice()), nullptr);
    ASSERT_TRUE(FramesUntil([&] {
        return recorder.Count<DicesThrownCmd>() > 0 && recorder.Last<DicesThrownCmd>().DiceThrowModel.PlayerId == kMe;
    }));
    const auto task = controller.PlayerRoundComplete();
    EXPECT_EQ(FailureOf(task), nullptr);
    EXPECT_TRUE(FramesUntil([&] {
        const auto& round = recorder.Last<PlayerRoundCmd>();
        return round.Player && round.Player->PlayerId == kBot && round.Type == C::RoundType::Move;
    }));
}

} // namespace
} // namespace session
