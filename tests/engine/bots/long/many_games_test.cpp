// Five hundred seeded whole games: the long run of the full-game check.

#include "engine/bots/support/game_matrix.hpp"

namespace BrimholtBotTest {
namespace {

TEST(ManyWholeGames, FiveHundredSeededGamesReachTheirEnd)
{
    PlayMatrix(500, 5000);
}

} // namespace
} // namespace BrimholtBotTest
