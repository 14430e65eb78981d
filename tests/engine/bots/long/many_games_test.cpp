// Five hundred seeded whole games, the long run of the full-game check: twenty-five shards of twenty games,
// each a test of its own so that they run side by side.

#include "tests/engine/bots/support/game_matrix.hpp"

namespace BrimholtBotTest {
namespace {

class ManyWholeGames : public ::testing::TestWithParam<int>
{
};

TEST_P(ManyWholeGames, TwentySeededGamesReachTheirEnd)
{
    const auto shard = static_cast<std::uint32_t>(GetParam());
    PlayMatrix(20, 5000 + shard * 89, shard * 20);
}

INSTANTIATE_TEST_SUITE_P(Shards, ManyWholeGames, ::testing::Range(0, 25));

} // namespace
} // namespace BrimholtBotTest
