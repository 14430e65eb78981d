/*
 * Checks dice throwing and the random generator beneath it. A small board with one tile numbered
 * 12 and one building on it shows what a throw pays out, while the harness records sent events and
 * statistics calls. The first test feeds the generator a fixed queue, so the exact dice and the
 * order of events can be checked. The second uses a seeded generator, first alone and then
 * registered in place of the harness's own, and judges bounds and frequencies over many throws.
 */
#include "engine/rules/economy/dice_logic.hpp"

#include "engine/rules/economy/random_logic.hpp"
#include "engine/rules/economy/resources_logic.hpp"
#include "tests/engine/rules/rule_harness.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace BrimholtGameplay::Testing {
namespace {

using D = NodeDirectionType;

struct DiceFixture
{
    DiceFixture()
    {
        TestBoard builder;
        twelve = builder.Land(0, 0, 12, Forest);
        state = builder.Build();
        AddPlayer(*state, 1);
        logic = harness.Add<IDiceLogic>(std::make_shared<DiceLogic>());
        harness.Add<IResourcesLogic>(std::make_shared<ResourcesLogic>());
        harness.InitializeAll();
        // The building goes on a corner of the 12 tile, so a throw adding up to 12 gives its owner
        // wood and other sums give nothing.
        PutBuilding(*state, state->Players[0], CornerOf(*state, twelve, D::Top));
    }

    RuleHarness harness;
    std::shared_ptr<DiceLogic> logic;
    Guid twelve;
    StatePtr state;
};

TEST(Dice, ThrowReactsInOrderAndIsAnnouncedLast)
{
    DiceFixture f;
    const Guid me = f.state->Players[0].PlayerId;
    f.harness.random->queue = {3, 2, 4}; // number dice 3 and 2 (drawn in 1..6), then event face 4
    f.logic->ThrowDice(f.state, me);
    ASSERT_EQ(f.state->ThrownDices.size(), 1u);
    EXPECT_EQ(f.state->ThrownDices[0].Value1, 3);
    EXPECT_EQ(f.state->ThrownDices[0].EventDice, DiceEventType::Barbarian);

    // The Alchemist's 6 and 6 produce for 12; the earlier throw is gone.
    f.harness.events->sent.clear();
    // The list of sent events was cleared just before, so the positions checked below count from
    // this throw alone.
    f.logic->ThrowDiceFromAlchemist(f.state, me, 6, 6);
    ASSERT_EQ(f.state->ThrownDices.size(), 1u);
    EXPECT_EQ(f.state->ThrownDices[0].Value1 + f.state->ThrownDices[0].Value2, 12);
    const auto& sent = f.harness.events->sent;
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(sent.front().event.holds<contract::PrepareDiceThrowEvent>());
    EXPECT_TRUE(sent[1].event.holds<contract::PlayerResourcesUpdateEvent>()) << "hands before the throw";
    EXPECT_TRUE(sent.back().event.holds<contract::DiceThrowEvent>());
    EXPECT_EQ(sent.back().event.get_if<contract::DiceThrowEvent>()->Data.Value2, 6);
    // The first throw was 3 + 2 = 5, which matches no tile here, so the single wood can come only
    // from 6 + 6.
    EXPECT_EQ(Amount(f.state->Players[0], Wood), 1);
    EXPECT_EQ(f.harness.stats->calls.back(), "TrackPlayerDiceThrows");
}

TEST(Randomness, BoundsAndEventFaces)
{
    RandomLogic random(7);
    RuleHarness harness;
    random.Initialize(harness);
    std::set<int> faces;
    for (int k = 0; k < 600; ++k) {
        // The upper bound is exclusive: Next(1, 7) yields 1 to 6.
        const int value = random.Next(1, 7);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 6);
        faces.insert(value);
    }
    EXPECT_EQ(faces.size(), 6u);
    std::vector<int> one{5};
    random.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
    // Seeded sequences repeat.
    RandomLogic again(7);
    again.Initialize(harness);
    RandomLogic first(7);
    first.Initialize(harness);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(again.Next(100), first.Next(100));
    }

    // Thrown through the dice on the seeded generator: number dice in 1..6, every event face shows up, and the
    // barbarians hold three faces of six.
    DiceFixture f;
    f.harness.Add<IRandomLogic>(std::make_shared<RandomLogic>(7));
    // The fixture has already initialised the logic with the harness's scripted generator, so it
    // is initialised again after the seeded one is registered.
    f.logic->Initialize(f.harness);
    const Guid me = f.state->Players[0].PlayerId;
    std::map<DiceEventType, int> shown;
    std::set<int> numbers;
    constexpr int kThrows = 600;
    for (int k = 0; k < kThrows; ++k) {
        // No turn change runs in this loop, so the flag is reset by hand to make each pass a new
        // turn's throw.
        f.state->DiceThrownThisTurn = false;
        f.logic->ThrowDice(f.state, me);
        ASSERT_EQ(f.state->ThrownDices.size(), 1u);
        const auto& thrown = f.state->ThrownDices[0];
        numbers.insert(thrown.Value1);
        numbers.insert(thrown.Value2);
        ++shown[thrown.EventDice];
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // This must come before the lookups below, because operator[] on a map inserts a missing face
    // with count 0 and would change the size.
    ASSERT_EQ(shown.size(), 4u);
    // Half of 600 within five standard deviations (about 12 each): a die with one barbarian face, or with one
    // face too many or too few, lies far outside.
    EXPECT_GT(shown[DiceEventType::Barbarian], 240);
    EXPECT_LT(shown[DiceEventType::Barbarian], 360);
    for (const auto face : {DiceEventType::Science, DiceEventType::Commerce, DiceEventType::Politics}) {
        // Each of these faces is expected 600 / 6 = 100 times with a standard deviation of about
        // 9, so 50 to 150 is again roughly five deviations either way.
        EXPECT_GT(shown[face], 50) << static_cast<int>(face);
        EXPECT_LT(shown[face], 150) << static_cast<int>(face);
    }
}

} // namespace
} // namespace BrimholtGameplay::Testing
