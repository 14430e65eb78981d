// Seeded games of computer players end by the victory rule, with every hand and point explained by the ledger,
// and a seed plays the same game every time.

#include "contract/events/game_events.hpp"
#include "session/host/bundled_setup.hpp"
#include "session/host/headless_game.hpp"
#include "tests/engine/bots/support/game_ledger.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BrimholtBotTest {
namespace {

using namespace BrimholtHeadless;

struct SeededGame
{
    const char* map;
    std::vector<BotKind> seats;
    std::uint32_t seed;
};

constexpr auto B1 = BotKind::Bot1;
constexpr auto B0 = BotKind::Bot0;

const std::vector<SeededGame> kGames{
    {"Classic", {B1, B1, B1, B1}, 11}, {"Classic", {B0, B0, B0}, 11},   {"Classic", {B0, B1}, 11},
    {"Grand", {B1, B1}, 11},           {"Grand", {B0, B1, B1, B1}, 11},
};

TEST(SeededOutcomes, EveryGameEndsByTheVictoryRuleWithTheLedgerBalanced)
{
    for (const auto& game : kGames) {
        const std::string name = std::string(game.map) + " with " + std::to_string(game.seats.size()) + " players";
        const auto setup = LoadBundledSetup(game.map);
        const auto target = static_cast<int>(setup.victoryPoints);
        GameOptions options;
        options.seed = game.seed;
        options.seats = game.seats;

        GameLedger ledger(setup.config);
        std::vector<std::string> problems;
        std::vector<contract::GameCompleteStatsDto> completions;
        long triggers = 0;
        long endedAt = -1;   // the trigger in which the game was completed
        long reachedAt = -1; // the trigger whose record first holds a player at the target
        options.onEvent = [&](const contract::BaseEvent& event) {
            ledger.OnEvent(event);
            if (const auto* complete = event.get_if<contract::GameCompleteEvent>()) {
                completions.push_back(complete->Stats.value());
                if (endedAt < 0) {
                    endedAt = triggers;
                }
            }
        };
        options.afterTrigger = [&](const Models::BrimholtStateModel& state) {
            for (auto& problem : ledger.AfterTrigger(state)) {
                problems.push_back("after trigger " + std::to_string(triggers) + ": " + problem);
            }
            const bool atTarget = std::any_of(state.Players.begin(), state.Players.end(),
                                              [&](const auto& player) { return player.VictoryPoints >= target; });
            if (atTarget && reachedAt < 0) {
                reachedAt = triggers;
            }
            ++triggers;
        };
        const auto result = PlayGame(setup, options);

        EXPECT_EQ(result.failure, "") << name;
        EXPECT_EQ(result.errors, 0) << name;
        for (std::size_t i = 0; i < std::min<std::size_t>(problems.size(), 5); ++i) {
            ADD_FAILURE() << name << " " << problems[i];
        }
        // The game ends in the trigger that brought a player to the target, and at no other time.
        ASSERT_TRUE(result.finished) << name << " " << Describe(result);
        ASSERT_FALSE(completions.empty()) << name;
        EXPECT_GE(reachedAt, 0) << name << ": the game ended with nobody at the target";
        EXPECT_EQ(endedAt, reachedAt) << name;
        EXPECT_EQ(triggers, reachedAt + 1) << name << ": nothing is played after the end";
        // The ranking puts a player at the target first, with the most points of the table.
        const std::vector<contract::PlayerGameCompleteStatsDto>& ranking = completions.front().Stats.value();
        ASSERT_EQ(ranking.size(), game.seats.size()) << name;
        EXPECT_GE(ranking.front().VictoryPoints, target) << name;
        for (const auto& row : ranking) {
            EXPECT_LE(row.VictoryPoints, ranking.front().VictoryPoints) << name;
        }
        ASSERT_GE(result.winner, 0) << name;
        EXPECT_EQ(result.points[static_cast<std::size_t>(result.winner)], ranking.front().VictoryPoints) << name;

        // The seed alone decides the game.
        GameOptions again;
        again.seed = game.seed;
        again.seats = game.seats;
        EXPECT_EQ(Describe(PlayGame(setup, again)), Describe(result)) << name;
    }
}

} // namespace
} // namespace BrimholtBotTest
