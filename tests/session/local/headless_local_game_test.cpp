/*
 * Plays whole local games on the bundled rules and map without any screens, to prove that they
 * reach an end. A scripted player meets the computer once for each seed, and one more game has the
 * computer on both sides.
 */
#include "session/local/headless_local_game.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "contract/codec/json.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "tests/app/config/bundled_data.hpp"

namespace session {
namespace {

struct BundledGame
{
    contract::BrimholtConfigDto config;
    contract::GameMapDetailsDto map;
};

// The bundled rules configuration and the first bundled map, read as the client reads them.
const BundledGame& Bundled()
{
    // A local static is loaded on first use and then shared, so the assets are read once for all
    // games in the process.
    static const BundledGame game = [] {
        const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
        BundledGame loaded;
        loaded.config = app::config::BuildRulesConfig(app::config::LoadMetaData(store));
        const auto first = store.List("maps").front();
        loaded.map = bh_test::ReadMapDetails(store, first);
        return loaded;
    }();
    return game;
}

// The parameter is the seed of the game.
class HeadlessLocalGame : public ::testing::TestWithParam<std::uint32_t>
{
};

TEST_P(HeadlessLocalGame, TheScriptedPlayerAndTheComputerPlayerPlayToTheEnd)
{
    HeadlessGameOptions options;
    options.Seed = GetParam();
    // Setting BH_ENGINE_LOG to any value, even an empty one, lets the engine's log through.
    options.QuietEngineLog = std::getenv("BH_ENGINE_LOG") == nullptr;
    std::vector<std::string> progress;
    options.Progress = [&](const std::string& line) { progress.push_back(line); };
    const auto result = RunHeadlessLocalGame(Bundled().config, Bundled().map, LocalGameOptions(Bundled().map), options);
    EXPECT_TRUE(result.Completed) << "after " << result.Frames << " frames and " << result.Turns << " turns";
    // Printed before the fatal check below, so an unfinished game still leaves its progress in the
    // output. BH_PROGRESS prints it for finished games too.
    if (!result.Completed || std::getenv("BH_PROGRESS") != nullptr) {
        for (const auto& line : progress) {
            std::cerr << line << '\n';
        }
    }
    ASSERT_TRUE(result.Completed);
    EXPECT_GT(result.LocalPlayerActions, 0) << "the local player took part";
    ASSERT_EQ(result.VictoryPoints.count(result.LocalPlayerId), 1u);
    ASSERT_EQ(result.VictoryPoints.count(result.ComputerPlayerId), 1u);
    // With two players, a third turn means that play came round again.
    EXPECT_GT(result.Turns, 2) << "both players had turns of their own";
}

// The end of Range is exclusive: 1 to 11 gives the seeds 1 to 10.
INSTANTIATE_TEST_SUITE_P(TenSeeds, HeadlessLocalGame, ::testing::Range<std::uint32_t>(1, 11));

TEST(HeadlessLocalGameBothComputers, PlaysToTheEnd)
{
    HeadlessGameOptions options;
    options.Seed = 42;
    // No scripted player takes part, so only completion is checked here, not local actions.
    options.ComputerOnBothSides = true;
    const auto result = RunHeadlessLocalGame(Bundled().config, Bundled().map, LocalGameOptions(Bundled().map), options);
    EXPECT_TRUE(result.Completed) << "after " << result.Frames << " frames and " << result.Turns << " turns";
}

} // namespace
} // namespace session
