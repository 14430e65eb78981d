// The physics dice: numberings of the cube, throws over many seeds that come to rest with the wanted faces up, the
// snap of a die pushed off the table, and the roll switch.
#include "platform/dice/physics_dice_roller.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using namespace platform::dice;
using platform::ui::Node;

// The number whose side points most nearly up, read from the die's body and its numbering.
int NumberFacingUp(const PhysicsDie& die)
{
    // Compares the height of each side's normal. Only a strictly higher one replaces the best, so
    // the lower number wins a tie.
    int best = 1;
    for (int number = 2; number <= 6; ++number) {
        if (die.WorldNormalOf(number).y > die.WorldNormalOf(best).y) {
            best = number;
        }
    }
    return best;
}

// A roller and its dice under one root node. The root owns the nodes and components, so the roller
// pointer is valid as long as the table is.
struct Table
{
    Node root{"dice"};
    PhysicsDiceRoller* roller = nullptr;

    explicit Table(std::size_t count = 3)
    {
        roller = &root.AddComponent<PhysicsDiceRoller>();
        for (std::size_t i = 0; i < count; ++i) {
            Node& die = root.CreateChild("die" + std::to_string(i));
            die.AddComponent<PhysicsDie>();
            roller->Dice().push_back(die.Ref());
        }
    }
    // The result of DieAt is used unchecked, so the index must be below the number of dice.
    PhysicsDie& Die(std::size_t i) { return *roller->DieAt(i); }
    bool AllAtRest()
    {
        for (std::size_t i = 0; i < roller->Dice().size(); ++i) {
            if (!Die(i).IsAtRest()) {
                return false;
            }
        }
        return true;
    }
    // Frames of 1/60 s until every die rests; the frames it took.
    int PlayToRest(int maxFrames = 60 * 8)
    {
        // The limit of 480 frames is 8 seconds, which leaves room for the snap after five. At
        // least one update always runs, so dice already at rest give 1, and -1 means they never
        // settled.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            root.Update(1.0 / 60);
            if (AllAtRest()) {
                return frame;
            }
        }
        return -1;
    }
};

TEST(DieNumbering, EveryTurnKeepsOppositeSidesAtSevenAndFourTurnsPutANumberOnASide)
{
    std::set<std::array<int, 6>> distinct;
    for (int t = 0; t < DieNumbering::TurnCount; ++t) {
        const DieNumbering numbering = DieNumbering::Turn(t);
        std::array<int, 6> onSides{};
        for (int s = 0; s < 6; ++s) {
            onSides[s] = numbering.NumberOn(static_cast<Side>(s));
        }
        distinct.insert(onSides);
        // Side values come in opposite pairs, 0 with 1, 2 with 3 and 4 with 5, hence the step of
        // two.
        for (int s = 0; s < 6; s += 2) {
            EXPECT_EQ(onSides[s] + onSides[s + 1], 7) << "turn " << t << " side " << s;
        }
    }
    // Six choices for the upper side times four turns about the vertical give the 24 rotations of
    // a cube. The set drops duplicates, so a repeated turn would lower the count.
    EXPECT_EQ(distinct.size(), 24u);
    for (int number = 1; number <= 6; ++number) {
        for (int s = 0; s < 6; ++s) {
            const auto turns = DieNumbering::Putting(number, static_cast<Side>(s));
            // Fixing one number on one side leaves only the four quarter turns about that axis.
            ASSERT_EQ(turns.size(), 4u);
            for (const auto& turn : turns) {
                EXPECT_EQ(turn.SideOf(number), static_cast<Side>(s));
            }
        }
    }
}

TEST(PhysicsDiceRoller, OverTwoHundredSeedsEveryDieRestsFlatWithItsWantedFaceUpAsThePhysicsLeftIt)
{
    const DiceTableSettings settings;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Table table;
        table.roller->SetSeed(seed);
        // Spreads the wanted faces over the seeds and keeps them within 1 to 6. Seed 1 gives 1 % 6
        // + 1 = 2, then 7 / 3 % 6 + 1 = 3 and 13 / 5 % 6 + 1 = 3.
        const std::vector<int> wanted = {static_cast<int>(seed % 6) + 1, static_cast<int>(seed * 7 / 3 % 6) + 1,
                                         static_cast<int>(seed * 13 / 5 % 6) + 1};
        table.roller->WantedFaces() = wanted;
        table.roller->SetRoll(true);
        ASSERT_GT(table.PlayToRest(), 0) << "seed " << seed;
        // The same throw unturned: the numbering never moved a body.
        const ThrowRecord free = SimulateThrow(settings, seed, 3);
        for (std::size_t i = 0; i < 3; ++i) {
            const PhysicsDie& die = table.Die(i);
            EXPECT_EQ(NumberFacingUp(die), wanted[i]) << "seed " << seed << " die " << i;
            EXPECT_EQ(die.TopNumber(), wanted[i]);
            // A height of 0.98 allows a tilt of about 11 degrees, so a die leaning on an edge
            // fails.
            EXPECT_GT(die.WorldNormalOf(wanted[i]).y, 0.98f) << "seed " << seed << " die " << i;
            const Vec3 p = die.CurrentPose().position;
            EXPECT_LT(std::abs(p.x), settings.tableWidth / 2) << "seed " << seed;
            EXPECT_LT(std::abs(p.z), settings.tableDepth / 2) << "seed " << seed;
            // Compared exactly, without a tolerance: the same settings and seed must give the same
            // simulation, and the wanted faces may change only the numbers on the sides.
            EXPECT_EQ(p, free.dice[i].rest.position) << "seed " << seed << " die " << i;
            EXPECT_FALSE(free.dice[i].snapped) << "seed " << seed << " die " << i;
        }
    }
}

TEST(PhysicsDiceRoller, ADiePushedOffTheTableSnapsOntoItAfterFiveSecondsWithItsWantedFaceUp)
{
    Table table;
    table.roller->SetSeed(42);
    table.roller->WantedFaces() = {2, 5, 3};
    table.roller->Push({2, {0, 40, 25}, 0.3f});
    table.roller->SetRoll(true);
    table.root.Update(1.0 / 60);
    // Plays until the two untouched dice rest. The bound inside keeps this phase short of five
    // seconds, so the pushed die is seen still moving before its snap.
    while (!(table.Die(0).IsAtRest() && table.Die(1).IsAtRest())) {
        table.root.Update(1.0 / 60);
        ASSERT_LT(table.roller->PlayedSeconds(), 5.0);
    }
    EXPECT_FALSE(table.Die(2).IsAtRest());

    table.PlayToRest();
    // The tolerance of 0.05 is three frames, as time moves on in steps of 1/60 s.
    EXPECT_NEAR(table.roller->PlayedSeconds(), 5.0, 0.05);
    EXPECT_TRUE(table.roller->LastThrow()->dice[2].snapped);
    const PhysicsDie& pushed = table.Die(2);
    EXPECT_EQ(NumberFacingUp(pushed), 3);
    EXPECT_NEAR(pushed.WorldNormalOf(3).y, 1.0f, 1e-4f);
    const Vec3 p = pushed.CurrentPose().position;
    EXPECT_LT(std::abs(p.x), 5.0f);
    EXPECT_LT(std::abs(p.z), 3.5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    // The place chosen for the snapped die must also keep clear of the two that already lie there,
    // with more than 1.5 between the centres.
    for (std::size_t other = 0; other < 2; ++other) {
        EXPECT_GT((p - table.Die(other).CurrentPose().position).Length(), 1.5f);
    }
}

TEST(PhysicsDiceRoller, TheSwitchIsClearedWhenTakenAndTheDiceMoveUntilTheirPartHasPlayed)
{
    Table table;
    table.roller->WantedFaces() = {6, 1, 6};
    EXPECT_TRUE(table.AllAtRest());
    table.roller->SetRoll(true);
    // No update has run yet, so the throw is only requested. Code that waits for the dice to rest
    // can therefore start waiting right after the switch.
    EXPECT_FALSE(table.Die(0).IsAtRest()) << "motion is reported from the switch on";
    table.root.Update(1.0 / 60);
    EXPECT_FALSE(table.roller->Roll());
    EXPECT_FALSE(table.AllAtRest());
    const int frames = table.PlayToRest();
    const float settle = table.roller->LastThrow()->SettleSeconds();
    // The frame count leaves out the single update above and is rounded to whole frames, so two
    // frames of difference are allowed.
    EXPECT_NEAR(frames / 60.0, settle, 2.0 / 60);
    EXPECT_EQ(table.Die(0).TopNumber(), 6);
    EXPECT_EQ(table.Die(1).TopNumber(), 1);
    EXPECT_EQ(table.Die(2).TopNumber(), 6);
}

} // namespace
