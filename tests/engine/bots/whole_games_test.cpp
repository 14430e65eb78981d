// Computer players play whole games on every bundled map to their end by victory points: fifty seeded
// games in ten shards, so that each case stays short under the sanitizers.

#include "tests/engine/bots/support/game_matrix.hpp"

namespace BrimholtBotTest {
namespace {

class WholeGames : public ::testing::TestWithParam<int>
{
};

TEST_P(WholeGames, FiveSeededGamesReachTheirEnd)
{
    const auto shard = static_cast<std::uint32_t>(GetParam());
    PlayMatrix(5, 1000 + shard * 97, shard * 5);
}

INSTANTIATE_TEST_SUITE_P(Shards, WholeGames, ::testing::Range(0, 10));

// One seed, one game: the board, the dice and every choice come from the game's seeded source.
TEST(WholeGameReplay, TheSameSeedPlaysTheSameGame)
{
    const auto setup = LoadBundledSetup(BundledMaps().front());
    GameOptions options;
    options.seed = 4242;
    options.seats = Seatings(3).front();
    options.roundLimit = kRoundLimit;
    const auto first = PlayGame(setup, options);
    const auto second = PlayGame(setup, options);
    ASSERT_TRUE(first.finished) << Describe(first);
    EXPECT_EQ(first.winner, second.winner);
    EXPECT_EQ(first.rounds, second.rounds);
    EXPECT_EQ(first.points, second.points);
    EXPECT_EQ(first.triggers, second.triggers);
}

} // namespace
} // namespace BrimholtBotTest
