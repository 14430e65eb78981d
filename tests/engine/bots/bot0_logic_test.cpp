// The alternative computer player: a whole turn in one call, its fixed order of action kinds, and its own
// placement, culture, military and raid rules. Its pauses go to a counting clock.

#include "engine/bots/b0/bot0_logic.hpp"
#include "tests/engine/bots/support/bot_world.hpp"

#include <gtest/gtest.h>

namespace BrimholtBotTest {
namespace {

using namespace std::chrono_literals;
using namespace Triggers::Delay::Bot;
using namespace Triggers::Delay::Bot::B1;

struct Bot0World : BotWorld
{
    // The clock must be declared before the logic, because members are built in this order and the
    // logic takes the clock in its constructor. Keeping both pointers lets a test read the time
    // waited without real sleeping.
    std::shared_ptr<VirtualBotClock> clock = std::make_shared<VirtualBotClock>();
    std::shared_ptr<Bot0Logic> logic = std::make_shared<Bot0Logic>(clock);
    // The logic gets its services from the provider here, before any test calls it. A test that
    // replaces a service has to call Initialize again.
    Bot0World() { logic->Initialize(provider); }
};

TEST(Bot0Turn, NothingToDoThrowsTheDiceWaitsFiveSecondsAndEndsTheTurn)
{
    Bot0World w;
    w.logic->ProcessRound(w.state, w.bot);
    EXPECT_EQ(w.dice->throws, 1);
    EXPECT_EQ(w.clock->waited, 5000ms);
    EXPECT_EQ(w.logger->Messages("DEBUG"),
              (std::vector<std::string>{"Calculating playable actions", "No more playable actions"}));
    // The list is compared as a whole, so a second completion or any other scheduled trigger would
    // fail too.
    EXPECT_EQ(w.ScheduledTypes(), std::vector<std::type_index>{typeid(BotCompleteRound)});
}

TEST(Bot0Turn, AnAvailableKindIsPlayedOncePerPassForThreePasses)
{
    Bot0World w;
    w.players->militaryAvailable = true; // barbarians 0 >= realm 0
    // One draw is used for each of the three passes; the fake keeps military available after each
    // play, so only the pass limit ends the loop.
    w.random->queue = {14, 9, 5};
    w.logic->ProcessRound(w.state, w.bot);
    EXPECT_EQ(w.Bot().MilitaryPower, 3);
    // Pauses of 1.4, 0.9 and 0.5 seconds, drawn from 5..14 tenths.
    EXPECT_EQ(w.clock->waited, 5000ms + 1400ms + 900ms + 500ms);
    // The bound passed to the generator is 15 and exclusive, which is why the longest pause is 14
    // tenths of a second.
    EXPECT_EQ(w.random->maxima, (std::vector<int>{15, 15, 15}));
    EXPECT_EQ(w.logger->Count("DEBUG", "Chosen action: Military"), 3);
}

TEST(Bot0Turn, AFailureEndsThePlaysButNotTheTurn)
{
    Bot0World w;
    w.raids->raidAvailable = true;
    // Realm 1 above barbarians 0 turns the choice from military to raid. The raid is then tried
    // without a place to go to, which produces the error.
    w.barbarians->realm = 1; // raid available, but no place to raid
    w.logic->ProcessRound(w.state, w.bot);
    // One error and not three: the first failure leaves the loop, so the remaining passes are not
    // tried.
    EXPECT_EQ(w.logger->Count("ERROR", "Error in bot round"), 1);
    EXPECT_EQ(w.ScheduledTypes(), std::vector<std::type_index>{typeid(BotCompleteRound)});
    // A delay trigger means nothing to this player.
    const auto before = w.scheduler->queue.size();
    // This player does its whole turn in ProcessRound, so a delay trigger gives back the same
    // state and puts nothing in the queue.
    EXPECT_EQ(w.logic->ProcessBotAction(w.state, BaseBotDelayTrigger(w.bot)), w.state);
    EXPECT_EQ(w.scheduler->queue.size(), before);
}

TEST(Bot0Building, ACityComesBeforeAVillageAndGoldBeforeWeight)
{
    Bot0World w;
    contract::TileProductionConfigDto gold;
    gold.TileConfigId = Id(0x60, 9);
    // IsRandom on its production entry is what marks a tile configuration as gold for the
    // placement rule.
    gold.IsRandom = true;
    auto config = BotConfig();
    config.TileProductionsConfig->Productions = std::vector{gold};
    w.config = std::make_shared<FixedConfigService>(config);
    // The new configuration has to be registered before the logic is initialised again, or the
    // logic would go on without the gold entry.
    w.provider.Register<Core::IBrimholtConfigService>(w.config);
    w.logic->Initialize(w.provider);

    const Guid goldTile = w.AddTile(5);
    w.Tile(goldTile).TileConfigId = gold.TileConfigId;
    auto heavy = w.AddCorner(9);
    // This corner weighs 2 against 9 for the other one, so by weight alone it would lose; touching
    // the gold tile is its only advantage.
    auto golden = w.AddCorner(2, {goldTile});
    w.Give(w.bot, BuildingType::Village, heavy);
    w.Give(w.bot, BuildingType::Village, golden);
    w.building->placesByConfig[BuildingConfig(BuildingType::City)] = {heavy, golden};
    // A village place is open and affordable as well, so the city below is chosen by order and not
    // for lack of another option.
    w.building->placesByConfig[BuildingConfig(BuildingType::Village)] = {w.AddCorner(7)};
    w.building->cityAffordable = true;
    w.building->villageAffordable = true;
    w.logic->PlayBuildingAction(w.state, w.bot);
    // One call places one piece, even though both kinds could be paid for.
    ASSERT_EQ(w.building->placed.size(), 1u);
    EXPECT_EQ(w.building->placed[0].config, BuildingConfig(BuildingType::City));
    EXPECT_EQ(w.building->placed[0].corner, golden.get());
    EXPECT_FALSE(w.building->placed[0].free);
}

TEST(Bot0Building, SetUpRoadCountsTheBuildingsCornerToo)
{
    Bot0World w;
    auto home = w.AddCorner(6);
    auto farLight = w.AddCorner(2);
    auto farHeavy = w.AddCorner(5);
    w.building->placesByConfig[BuildingConfig(BuildingType::Village)] = {home};
    // The building's corner outweighs both far corners: the first edge from it wins.
    auto first = w.AddRoadPlace(home, farLight);
    // The two edges from home tie at 6, as max(6, 2) and max(6, 5) are both 6, and the earlier one
    // is kept. If only the far corners counted, this second edge would win with 5 against 2.
    auto second = w.AddRoadPlace(home, farHeavy);
    w.building->roadPlaces = {first, second};
    w.building->placesByConfig[BuildingConfig(BuildingType::Village)] = {home};
    // PlaceBuilding is a fake: give the piece by hand so the road rule sees it.
    w.Give(w.bot, BuildingType::Village, home);
    w.logic->ProcessVillageSetup(w.state, w.bot);
    ASSERT_EQ(w.building->roads.size(), 1u);
    EXPECT_EQ(w.building->roads[0].first, first.get());
    EXPECT_TRUE(w.building->roads[0].second);
    // A set-up step waits two seconds, not the five of an ordinary turn.
    EXPECT_EQ(w.clock->waited, 2000ms);
    EXPECT_EQ(w.ScheduledTypes(), std::vector<std::type_index>{typeid(Bot1CompleteVillageSetupTrigger)});

    // Nowhere to build: logged, and the set-up still moves on.
    Bot0World empty;
    // This world has no allowed corners at all. The error is logged, but the completion trigger
    // must still be scheduled so that the set-up goes on.
    empty.logic->ProcessCitySetup(empty.state, empty.bot);
    EXPECT_EQ(empty.logger->Count("ERROR", "Error in bot setup"), 1);
    EXPECT_EQ(empty.ScheduledTypes(), std::vector<std::type_index>{typeid(Bot1CompletePlayerCitySetupTrigger)});
}

TEST(Bot0Culture, TheUpgradeRuleAndTheTradeReach)
{
    struct Case
    {
        int level, metro;
        bool city, expected;
    };
    // The cases sit around the limits. With metro 6, level 3 is refused and level 4 is allowed,
    // but only with a city. With metro -1, level 2 may go on without a city, while level 4 stops
    // even with one.
    for (const auto& c : std::vector<Case>{{0, 4, true, false},
                                           {2, -1, false, true},
                                           {6, 7, true, false},
                                           {4, 6, true, true},
                                           {3, 6, true, false},
                                           {4, 6, false, false},
                                           {4, -1, true, false}}) {
        EXPECT_EQ(Bot0Logic::IsUpgradeAvailable(c.level, c.metro, c.city), c.expected) << c.level << "/" << c.metro;
    }
    Bot0World w;
    w.trading->canTrade = [](const ResourceAmountList&, bool) { return true; };
    EXPECT_TRUE(w.logic->CanTradeResource(w.state, w.bot, Paper, 6, 4));
    // From level 4 with 6 as the other number, the bot asks for both steps at once, 5 + 6 = 11
    // paper. With -1 it asks for the next step only, so level 2 needs 3.
    EXPECT_EQ(w.trading->asked.back().first, (ResourceAmountList{{Paper, 11}}));
    EXPECT_TRUE(w.logic->CanTradeResource(w.state, w.bot, Paper, -1, 2));
    EXPECT_EQ(w.trading->asked.back().first, (ResourceAmountList{{Paper, 3}}));
    // The fake accepts any trade, so this refusal comes from the level rule and not from the bank.
    EXPECT_FALSE(w.logic->CanTradeResource(w.state, w.bot, Paper, 6, 3));

    // A direct upgrade stops the question at Commerce.
    w.culture->directUpgrade[BrimholtCultureType::Commerce] = true;
    EXPECT_TRUE(w.logic->AvailableCulture(w.state, w.bot));
    // Only one question was asked, so Commerce comes first and a yes ends the search before the
    // other tracks.
    EXPECT_EQ(w.culture->askedDirect, std::vector<BrimholtCultureType>{BrimholtCultureType::Commerce});
}

TEST(Bot0Military, MilitaryAndRaidNeverBothAvailable)
{
    Bot0World w;
    w.players->militaryAvailable = true;
    w.raids->raidAvailable = true;
    w.barbarians->barbarians = 3;
    w.barbarians->realm = 3;
    // Both fakes say yes, so the comparison alone decides: 3 against 3 goes to military, and 2
    // against 3 below goes to the raid.
    EXPECT_TRUE(w.logic->AvailableMilitary(w.state, w.bot));
    EXPECT_FALSE(w.logic->AvailableRaid(w.state, w.bot));
    w.barbarians->barbarians = 2;
    EXPECT_FALSE(w.logic->AvailableMilitary(w.state, w.bot));
    EXPECT_TRUE(w.logic->AvailableRaid(w.state, w.bot));

    // By trade only while the bot is among the weakest.
    w.barbarians->barbarians = 5;
    w.players->militaryAvailable = false;
    w.trading->canTrade = [](const ResourceAmountList&, bool) { return true; };
    const Guid rival = Id(0xA1, 1);
    // The bot starts at power 0, below this rival's 1, so it may trade for military. At power 2 it
    // is no longer among the weakest and the same trade is not considered.
    w.AddPlayer(rival).MilitaryPower = 1;
    EXPECT_TRUE(w.logic->AvailableMilitary(w.state, w.bot));
    w.Bot().MilitaryPower = 2;
    EXPECT_FALSE(w.logic->AvailableMilitary(w.state, w.bot));
}

} // namespace
} // namespace BrimholtBotTest
