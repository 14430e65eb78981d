// Seeded games of computer players end exactly as they did when these rows were written down: the winner,
// the rounds, every player's points and the number of triggers. Work on the speed of the bots or the rules
// must leave every game as it was; a changed row means a changed game. (The alternative player's pauses became
// steps of their own, which only raised the trigger counts of the games it sits in.)

#include "session/host/bundled_setup.hpp"
#include "session/host/headless_game.hpp"

#include <gtest/gtest.h>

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
    const char* outcome;
};

constexpr auto B1 = BotKind::Bot1;
constexpr auto B0 = BotKind::Bot0;

const std::vector<SeededGame> kGames{
    {"Classic", {B1, B1, B1, B1}, 11, "seed=11 winner=4 rounds=19 points=7,7,3,10 triggers=593"},
    {"Classic", {B0, B0, B0}, 11, "seed=11 winner=3 rounds=18 points=3,4,10 triggers=247"},
    {"Classic", {B0, B1}, 11, "seed=11 winner=2 rounds=91 points=3,10 triggers=713"},
    {"Grand", {B1, B1}, 11, "seed=11 winner=1 rounds=42 points=12,8 triggers=491"},
    {"Grand", {B0, B1, B1, B1}, 11, "seed=11 winner=3 rounds=15 points=6,7,12,4 triggers=438"},
};

TEST(SeededOutcomes, EveryGameEndsAsWrittenDown)
{
    for (const auto& game : kGames) {
        GameOptions options;
        options.seed = game.seed;
        options.seats = game.seats;
        const auto result = PlayGame(LoadBundledSetup(game.map), options);
        EXPECT_EQ(Describe(result), game.outcome) << game.map << " with " << game.seats.size() << " players";
    }
}

} // namespace
} // namespace BrimholtBotTest
