// Computer players play whole games on every bundled map to their end by victory points: fifty seeded
// games in ten shards, so that each case stays short under the sanitizers.

#include "engine/bots/support/game_matrix.hpp"

namespace BrimholtBotTest {
namespace {

class WholeGames : public ::testing::TestWithParam<int>
{
};

TEST_P(WholeGames, FiveSeededGamesReachTheirEnd)
{
    PlayMatrix(5, 1000 + static_cast<std::uint32_t>(GetParam()) * 97);
}

INSTANTIATE_TEST_SUITE_P(Shards, WholeGames, ::testing::Range(0, 10));

} // namespace
} // namespace BrimholtBotTest
