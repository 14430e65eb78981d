#pragma once

// Seeded whole games over every bundled map, 2 to 4 players and every seating of the two computer players,
// with the whole ledger of hands and points checked after every trigger.

#include "session/host/bundled_setup.hpp"
#include "session/host/headless_game.hpp"
#include "tests/engine/bots/support/game_ledger.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace BrimholtBotTest {

using namespace BrimholtHeadless;

inline constexpr int kRoundLimit = 300;

inline std::vector<std::string> BundledMaps()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("assets/maps"))) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The seatings of a table of n: all first bots, all alternative bots, and each kind alone in every seat.
inline std::vector<std::vector<BotKind>> Seatings(int players)
{
    std::vector<std::vector<BotKind>> seatings{std::vector<BotKind>(players, BotKind::Bot1),
                                               std::vector<BotKind>(players, BotKind::Bot0)};
    for (int seat = 0; seat < players; ++seat) {
        std::vector<BotKind> alone(players, BotKind::Bot1);
        alone[seat] = BotKind::Bot0;
        seatings.push_back(alone);
        std::vector<BotKind> other(players, BotKind::Bot0);
        other[seat] = BotKind::Bot1;
        seatings.push_back(other);
    }
    return seatings;
}

// Plays `games` games from case `firstCase` of the matrix of maps, table sizes and seatings (consecutive cases
// walk the maps, then the sizes, then the seatings, so shards that start where the previous one ended cover the
// whole matrix), seeds from `firstSeed`. BH_WHOLE_GAMES overrides the count (the sanitizer build plays a game in
// seconds).
inline void PlayMatrix(int games, std::uint32_t firstSeed, std::uint32_t firstCase)
{
    if (const char* count = std::getenv("BH_WHOLE_GAMES")) {
        games = std::atoi(count);
    }
    const auto maps = BundledMaps();
    ASSERT_FALSE(maps.empty());
    std::vector<std::pair<std::string, GameSetup>> setups;
    for (const auto& name : maps) {
        setups.emplace_back(name, LoadBundledSetup(name));
    }
    int played = 0;
    for (std::uint32_t n = firstCase; played < games; ++n) {
        const auto& [mapName, setup] = setups[n % setups.size()];
        const int players = 2 + static_cast<int>((n / setups.size()) % 3);
        if (setup.map.MaxPlayers > 0 && players > setup.map.MaxPlayers) {
            continue;
        }
        const auto seatings = Seatings(players);
        GameOptions options;
        options.seed = firstSeed * 31 + n;
        options.seats = seatings[(n / (setups.size() * 3)) % seatings.size()];
        options.roundLimit = kRoundLimit;
        std::string seating;
        for (auto kind : options.seats) {
            seating += std::string(NameOf(kind)) + " ";
        }
        const std::string game = mapName + " seed " + std::to_string(options.seed) + " " + seating;
        // The ledger's findings, each with the trigger it followed; the first few are enough to find the fault.
        GameLedger ledger(setup.config);
        std::vector<std::string> problems;
        long trigger = 0;
        options.onEvent = [&ledger](const contract::BaseEvent& event) { ledger.OnEvent(event); };
        options.afterTrigger = [&](const Models::BrimholtStateModel& state) {
            for (auto& problem : ledger.AfterTrigger(state)) {
                if (problems.size() < 5) {
                    problems.push_back("after trigger " + std::to_string(trigger) + ": " + problem);
                }
            }
            ++trigger;
        };
        const auto result = PlayGame(setup, options);
        for (const auto& problem : problems) {
            ADD_FAILURE() << game << problem;
        }
        EXPECT_EQ(result.failure, "") << game;
        EXPECT_TRUE(result.finished) << game << Describe(result);
        EXPECT_GE(result.winner, 0) << game << Describe(result);
        EXPECT_LE(result.rounds, kRoundLimit) << game;
        EXPECT_EQ(result.errors, 0) << game << Describe(result);
        if (::testing::Test::HasFailure()) {
            return;
        }
        ++played;
    }
}

} // namespace BrimholtBotTest
