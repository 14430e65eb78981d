// The advisers of the computer player on hand-built boards: which place, which village, which track, and
// the ties between equal choices.

#include "tests/engine/bots/support/bot_world.hpp"

#include <gtest/gtest.h>

namespace BrimholtBotTest {
namespace {

Bot1TradeLogic MakeTrade(BotWorld& w)
{
    // The trade logic gets the address of the world's provider, so the world has to outlive it.
    return Bot1TradeLogic(w.config, w.trading, w.stats, w.events, &w.provider);
}

// ---- roads --------------------------------------------------------------------------------------------------

struct RoadWorld : BotWorld
{
    // The base world is complete before these members are built, and trade comes before roads
    // because the road logic takes it. Changing the order would pass on a pointer that is not yet
    // set.
    std::shared_ptr<Bot1TradeLogic> trade = std::make_shared<Bot1TradeLogic>(MakeTrade(*this));
    Bot1RoadLogic roads{building, trading, trade};
    Bot1BestRoadLogic best{building};

    // Fixes the last three arguments, so scores in these tests differ only through the board.
    double Score(const RoadCoordinatePtr& edge)
    {
        return best.GetRoadCoordinateImportanceFactor(state, *edge, Bot(), false, 1, nullptr);
    }
};

TEST(Bot1RoadChoice, ScoresAPlaceByTheNearestBuildableCorner)
{
    RoadWorld w;
    // One free end of weight 5.
    auto a = w.AddCorner(1, {}, false);
    auto b = w.AddCorner(5);
    // The other end weighs 1 but is not buildable, so it adds nothing to the score.
    EXPECT_DOUBLE_EQ(w.Score(w.AddRoadPlace(a, b)), 5.0);
    // Both ends free: the larger weight.
    auto c = w.AddCorner(3);
    auto d = w.AddCorner(4);
    // The weights 3 and 4 are not added up; the place is worth its better end.
    EXPECT_DOUBLE_EQ(w.Score(w.AddRoadPlace(c, d)), 4.0);
    // No free end, a free corner of weight 5 one empty road further: 0.8 x 5.
    auto e = w.AddCorner(9, {}, false);
    auto f = w.AddCorner(9, {}, false);
    auto g = w.AddCorner(5);
    auto near = w.AddRoadPlace(e, f);
    w.AddRoadPlace(f, g);
    // The two ends weigh 9 each and still count for nothing, because they are not free. Only the
    // corner beyond them is used, reduced by the distance.
    EXPECT_DOUBLE_EQ(w.Score(near), 4.0);
    // Nothing free within two roads (the free corner is three away), or only past a built road place.
    auto h = w.AddCorner(9, {}, false);
    auto i = w.AddCorner(9, {}, false);
    auto j = w.AddCorner(9, {}, false);
    auto k = w.AddCorner(6);
    auto far = w.AddRoadPlace(h, i);
    w.AddRoadPlace(i, j);
    w.AddRoadPlace(j, k);
    // The corner of weight 6 lies past a third road, out of reach of the search, so the score is
    // zero and not a smaller fraction.
    EXPECT_DOUBLE_EQ(w.Score(far), 0.0);
    auto l = w.AddCorner(9, {}, false);
    auto m = w.AddCorner(9, {}, false);
    auto n = w.AddCorner(7);
    auto blocked = w.AddRoadPlace(l, m);
    w.AddRoadPlace(m, n, /*empty=*/false);
    // This corner is as near as the one that scored 4.0 above, and would give 0.8 x 7 = 5.6. The
    // occupied road place in between stops the search.
    EXPECT_DOUBLE_EQ(w.Score(blocked), 0.0);
}

TEST(Bot1RoadChoice, AnEdgeAlreadyBuiltScoresNothing)
{
    RoadWorld w;
    auto a = w.AddCorner(5);
    auto b = w.AddCorner(5);
    auto edge = w.AddRoadPlace(a, b);
    auto road = std::make_shared<Models::Building::RoadModel>();
    // The road holds a copy of the coordinate and not the same object, so the match has to be made
    // by value.
    road->RoadCoordinateModel = std::make_shared<RoadCoordinateModel>(*edge);
    w.state->Roads.push_back(road);
    // The edge would score 5.0 if it were still open.
    EXPECT_DOUBLE_EQ(w.Score(edge), 0.0);
}

TEST(Bot1RoadChoice, FogBreaksTiesAndEqualPlacesKeepTheEarlier)
{
    RoadWorld w;
    // The shared end is not buildable, so each edge is judged by its far corner, and all three of
    // those weigh 4.
    auto hub = w.AddCorner(0, {}, false);
    const Guid fogged = w.AddTile(0);
    w.Tile(fogged).FogOfWar = true;
    auto plain1 = w.AddCorner(4);
    auto plain2 = w.AddCorner(4);
    auto misty = w.AddCorner(4, {fogged});
    auto first = w.AddRoadPlace(hub, plain1);
    auto second = w.AddRoadPlace(hub, plain2);
    auto third = w.AddRoadPlace(hub, misty);

    w.building->roadAffordable = true;
    // These two edges tie at 4.0, so the one earlier in the list must win.
    w.building->roadPlaces = {first, second};
    auto sequences = w.roads.ListOfPossibleRoadActions(w.state, w.bot, nullptr, false);
    ASSERT_EQ(sequences.size(), 1u);
    ASSERT_EQ(sequences[0].Actions->size(), 1u);
    auto chosen = std::dynamic_pointer_cast<Bot1RoadAction>(sequences[0].Actions->front());
    EXPECT_EQ(chosen->Position, first);
    // The road was affordable, so the single action is a paid one with no trade in front.
    EXPECT_FALSE(chosen->IsFree);

    // The edge into the fog is listed last. It can win only through the bonus, as a plain tie
    // would go to the first.
    w.building->roadPlaces = {first, second, third};
    chosen = std::dynamic_pointer_cast<Bot1RoadAction>(
        w.roads.ListOfPossibleRoadActions(w.state, w.bot, nullptr, false)[0].Actions->front());
    EXPECT_EQ(chosen->Position, third);
    EXPECT_DOUBLE_EQ(chosen->ImportanceFactor, 4.0 + Bot1RoadLogic::EXPLORATION_BONUS_FACTOR);
}

TEST(Bot1RoadChoice, PaysTradesOrGivesUp)
{
    RoadWorld w;
    // The corner weights matter little here; the edge just has to be a place the bot would want.
    auto edge = w.AddRoadPlace(w.AddCorner(2), w.AddCorner(3));
    w.building->roadPlaces = {edge};
    // Neither affordable nor tradable.
    EXPECT_TRUE(w.roads.ListOfPossibleRoadActions(w.state, w.bot, nullptr, false).empty());
    // Tradable: a trade for the whole road cost first, asked with culture commodities allowed.
    w.trading->canTrade = [](const ResourceAmountList&, bool culture) { return culture; };
    auto sequences = w.roads.ListOfPossibleRoadActions(w.state, w.bot, nullptr, false);
    ASSERT_EQ(sequences.size(), 1u);
    // The trade stands before the road because it supplies what the road is paid with.
    ASSERT_EQ(sequences[0].Actions->size(), 2u);
    const auto& trade = dynamic_cast<const Bot1TradeAction&>(*sequences[0].Actions->at(0));
    EXPECT_EQ(trade.NeededResources, (ResourceAmountList{{Wood, 1}, {Clay, 1}}));
    EXPECT_EQ(sequences[0].Actions->at(1)->ActionType(), Bot1ActionType::Road);
    // No place at all: nothing to offer (and no wasted trade).
    w.building->roadPlaces.clear();
    EXPECT_TRUE(w.roads.ListOfPossibleRoadActions(w.state, w.bot, nullptr, false).empty());
    // Without a place the free road is a null pointer, while the paid list above is empty, so the
    // two results have to be tested differently.
    EXPECT_EQ(w.roads.GetBestAvailableFreeRoadAction(w.state, w.bot, *edge->Node1), nullptr);
}

// ---- corners ------------------------------------------------------------------------------------------------

struct BuildWorld : BotWorld
{
    Bot1BuildingLogic logic{building, config, trading};
    void Allow(BuildingType type, NodeCoordinateList corners)
    {
        // Replaces the whole list for the type, so a test can call it again to change the allowed
        // corners midway.
        building->placesByConfig[BuildingConfig(type)] = std::move(corners);
    }
    static const Bot1BuildAction& Build(const Bot1OrderedActions& s, std::size_t i = 0)
    {
        // The cast to a reference throws if the action is of another kind, so a wrong action fails
        // the test at once.
        return dynamic_cast<const Bot1BuildAction&>(*s.Actions->at(i));
    }
};

TEST(Bot1BuildingChoice, TheHeaviestAllowedCornerWinsAndTiesKeepTheBoardOrder)
{
    BuildWorld w;
    auto light = w.AddCorner(2);
    auto heavyFirst = w.AddCorner(7);
    auto heavySecond = w.AddCorner(7);
    auto heaviest = w.AddCorner(9);
    // The later of the two equal corners is listed first, yet the earlier one on the board is
    // expected. Ties follow the order in which corners were added, not the order of this list. The
    // corner of weight 9 is left out, so its weight must not count.
    w.Allow(BuildingType::Village, {heavySecond, light, heavyFirst});
    auto setup = w.logic.GetBestAvailableFreeBuildAction(w.state, w.bot, BuildingType::Village, true);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->Position, heavyFirst);
    EXPECT_TRUE(setup->Free);
    (void)heaviest;

    // A corner of weight 0 is chosen when it is the only one.
    auto zero = w.AddCorner(0);
    w.Allow(BuildingType::Village, {zero});
    // Zero is a valid weight: a search that began with "better than 0" would wrongly find nothing
    // here.
    EXPECT_EQ(w.logic.GetBestAvailableFreeBuildAction(w.state, w.bot, BuildingType::Village, true)->Position, zero);
    // No corner at all: nothing to place.
    w.Allow(BuildingType::Village, {});
    EXPECT_EQ(w.logic.GetBestAvailableFreeBuildAction(w.state, w.bot, BuildingType::Village, true), nullptr);
}

TEST(Bot1BuildingChoice, AVillageIsBuiltTradedForOrLeft)
{
    BuildWorld w;
    auto corner = w.AddCorner(3);
    w.Allow(BuildingType::Village, {corner});
    // The corner is allowed, but the village is neither affordable nor obtainable by trade, so no
    // action is offered.
    EXPECT_TRUE(w.logic.ListOfActionsToPlaceVillage(w.state, w.bot, false).IsEmpty());

    // The fake agrees only when culture commodities may be given, so a trade in the result shows
    // that the village logic allows them.
    w.trading->canTrade = [](const ResourceAmountList&, bool culture) { return culture; };
    auto traded = w.logic.ListOfActionsToPlaceVillage(w.state, w.bot, false);
    ASSERT_EQ(traded.Actions->size(), 2u);
    // The entire village cost of four resources is asked for in one trade, not just a missing
    // part.
    EXPECT_EQ(dynamic_cast<const Bot1TradeAction&>(*traded.Actions->at(0)).NeededResources.size(), 4u);
    EXPECT_EQ(BuildWorld::Build(traded, 1).Position, corner);
    EXPECT_FALSE(BuildWorld::Build(traded, 1).Free);

    w.building->villageAffordable = true;
    auto direct = w.logic.ListOfActionsToPlaceVillage(w.state, w.bot, false);
    // Trading is still possible, but a village that can be paid for directly gets no trade step.
    ASSERT_EQ(direct.Actions->size(), 1u);
    EXPECT_EQ(BuildWorld::Build(direct).BuildType, BuildingType::Village);
}

TEST(Bot1BuildingChoice, ACityRisesOnTheHeaviestOwnVillage)
{
    BuildWorld w;
    auto low = w.AddCorner(2);
    auto high = w.AddCorner(8);
    w.Give(w.bot, BuildingType::Village, low);
    w.Give(w.bot, BuildingType::Village, high);
    // Both villages may become cities, so the weights 8 and 2 decide.
    w.Allow(BuildingType::City, {low, high});
    w.building->cityAffordable = true;
    auto direct = w.logic.ListOfActionsToPlaceCity(w.state, w.bot, false, false);
    ASSERT_EQ(direct.Actions->size(), 1u);
    EXPECT_EQ(BuildWorld::Build(direct).Position, high);
    EXPECT_EQ(BuildWorld::Build(direct).BuildType, BuildingType::City);

    w.building->cityAffordable = false;
    w.trading->canTrade = [](const ResourceAmountList&, bool) { return true; };
    auto traded = w.logic.ListOfActionsToPlaceCity(w.state, w.bot, false, false);
    // The place chosen stays the same; only the way to pay changes, with a trade put in front of
    // the paid build.
    ASSERT_EQ(traded.Actions->size(), 2u);
    EXPECT_EQ(traded.Actions->at(0)->ActionType(), Bot1ActionType::Trade);
    EXPECT_EQ(BuildWorld::Build(traded, 1).Position, high);
    EXPECT_FALSE(BuildWorld::Build(traded, 1).Free);
}

TEST(Bot1BuildingChoice, AMetropolisGoesToTheFirstCityAndOtherTypesOfferNothing)
{
    BuildWorld w;
    // A metropolis needs a city of the bot's own, so without one there is no action, even before
    // any allowed corners are considered.
    EXPECT_EQ(w.logic.GetBestAvailableFreeBuildAction(w.state, w.bot, BuildingType::Metropolis, false), nullptr);
    auto light = w.AddCorner(1);
    auto heavy = w.AddCorner(9);
    // The village comes first in the bot's buildings and stands on a heavy corner, but it must be
    // passed over because only a city can carry a metropolis.
    w.Give(w.bot, BuildingType::Village, heavy);
    w.Give(w.bot, BuildingType::City, light);
    w.Give(w.bot, BuildingType::City, heavy);
    auto metro = w.logic.GetBestAvailableFreeBuildAction(w.state, w.bot, BuildingType::Metropolis, false);
    ASSERT_NE(metro, nullptr);
    // The weights are ignored here, unlike for villages and cities: the city of weight 1 was given
    // first and beats the one of weight 9.
    EXPECT_EQ(metro->Position, light);
    EXPECT_TRUE(metro->Free);
    // These codes, -1 among them, must lead to an empty list and not to an exception.
    for (int code : {2, 3, 4, 6, -1}) {
        EXPECT_TRUE(
            w.logic.ListOfPossibleBuildActions(w.state, w.bot, contract::AsBuildingType(code), false, false).empty())
            << code;
    }
}

// ---- culture ------------------------------------------------------------------------------------------------

TEST(Bot1CultureChoice, TracksComeHighestFirstWithPoliticsCommerceScienceOnTies)
{
    using T = BrimholtCultureType;
    struct Case
    {
        int science, commerce, politics;
        std::vector<T> order;
    };
    // Equal levels fall back on the fixed order. With Science and Politics both at 3, Politics
    // comes first and Commerce follows with 1; with three different levels only the height counts.
    const std::vector<Case> cases{{0, 0, 0, {T::Politics, T::Commerce, T::Science}},
                                  {3, 1, 3, {T::Politics, T::Science, T::Commerce}},
                                  {1, 4, 2, {T::Commerce, T::Politics, T::Science}}};
    for (const auto& c : cases) {
        Models::GamePlayerModel player;
        player.CultureScience = c.science;
        player.CultureCommerce = c.commerce;
        player.CulturePolitics = c.politics;
        std::vector<T> order;
        // The second value of each pair is the track itself, and the list is compared in the order
        // it comes.
        for (const auto& tier : Bot1CultureLogic::CreateCultureTiersList(player)) {
            order.push_back(tier.second);
        }
        EXPECT_EQ(order, c.order) << c.science << c.commerce << c.politics;
    }
}

TEST(Bot1CultureChoice, OffersWhatIsHeldOrTradableAndAllowed)
{
    BotWorld w;
    Bot1CultureLogic logic(w.config, w.resources, w.trading, w.culture);
    // The next step costs one more than the current level. Science at 2 needs 3 paper, which is in
    // hand. Politics at 5 needs 6 coins, also in hand, but the level limit below forbids it.
    // Commerce at 0 needs 1 cloth, which can only be traded for.
    w.Bot().CultureScience = 2;
    w.Bot().CulturePolitics = 5;
    w.Hand(w.bot, {{Paper, 3}, {Coin, 6}});
    w.culture->maxLevel = 5; // Politics may not reach 6.
    w.trading->canTrade = [](const ResourceAmountList& need, bool) { return need.front().ResourceId == Cloth; };

    auto held = logic.ListOfPossibleCultureActions(w.state, w.bot, false);
    // Without trades only Science is left: Commerce lacks its cloth, and Politics is held back
    // although it could be paid.
    ASSERT_EQ(held.size(), 1u);
    ASSERT_EQ(held[0].Actions->size(), 1u);
    EXPECT_EQ(dynamic_cast<const Bot1CultureAction&>(*held[0].Actions->front()).CultureType,
              BrimholtCultureType::Science);

    auto withTrades = logic.ListOfPossibleCultureActions(w.state, w.bot, true);
    // Allowing trades adds Commerce but still not Politics, so the level limit applies whichever
    // way a step is paid.
    ASSERT_EQ(withTrades.size(), 2u);
    // Science (2) before Commerce (0); the commerce step is bought with 1 cloth first.
    ASSERT_EQ(withTrades[1].Actions->size(), 2u);
    EXPECT_EQ(dynamic_cast<const Bot1TradeAction&>(*withTrades[1].Actions->at(0)).NeededResources,
              (ResourceAmountList{{Cloth, 1}}));
}

// ---- military -----------------------------------------------------------------------------------------------

struct MilitaryCase
{
    const char* name;
    int players; // including the bot
    int botPower;
    std::vector<int> rivalPowers;
    // The barracks column is turned into Politics level 3 and canUpgrade into the fake's answer
    // about paying, so neither is stored under these names in the world.
    bool botHasCity, rivalsHaveCities, barracks, canUpgrade;
    int barbarianStep, barbarians, realm;
    bool expected;
};

TEST(Bot1MilitaryChoice, PriorityWeighsTheBarbariansAndTheRivals)
{
    // Several cases come in pairs that differ in one number, to pin down a limit. Alone at the top
    // with 4, a rival at 3 makes military urgent and one at 2 does not. Behind a rival by 5 - 2 =
    // 3, step 5 leaves a distance of 3, enough to catch up, while step 6 leaves 2 and is too late.
    const std::vector<MilitaryCase> cases{
        {"capped without barracks", 2, 3, {0}, true, true, false, true, 7, 9, 0, false},
        {"weak, can pay, realm below barbarians", 2, 0, {2}, true, true, false, true, 0, 5, 2, true},
        {"weak but cannot pay and far", 2, 0, {2}, true, true, false, false, 0, 5, 2, false},
        {"no city: never among the weakest", 2, 0, {2}, false, true, false, true, 0, 5, 2, false},
        {"close at step 4 with four players, strongest with another",
         4,
         2,
         {2, 1, 0},
         true,
         true,
         false,
         true,
         4,
         0,
         9,
         true},
        {"step 3 with four players is far", 4, 2, {2, 1, 0}, true, true, false, true, 3, 0, 9, false},
        {"strongest alone, a rival one below", 3, 4, {3, 0}, true, true, true, true, 6, 0, 9, true},
        {"strongest alone, nearest two below", 3, 4, {2, 0}, true, true, true, true, 6, 0, 9, false},
        {"gap 3 within distance 3", 4, 2, {5, 0, 0}, true, true, true, true, 5, 0, 9, true},
        {"gap 3 beyond distance 2", 4, 2, {5, 0, 0}, true, true, true, true, 6, 0, 9, false},
    };
    for (const auto& c : cases) {
        // Each case gets a new world, so no cities, rivals or powers carry over from the one
        // before.
        BotWorld w;
        Bot1MilitaryLogic logic(w.barbarians, w.players, w.resources, w.config, w.trading);
        w.Bot().MilitaryPower = c.botPower;
        // Politics level 3 stands for the barracks, which lift the limit of 3 on military power.
        // Without them the first case is refused, even with the barbarians at step 7.
        w.Bot().CulturePolitics = c.barracks ? 3 : 0;
        if (c.botHasCity) {
            // The city matters for the comparison itself: a bot without one is not counted among
            // the weakest, whatever its power.
            w.Give(w.bot, BuildingType::City, w.AddCorner(1));
        }
        for (std::size_t i = 0; i < c.rivalPowers.size(); ++i) {
            const Guid rival = Id(0xA1, static_cast<std::uint8_t>(i + 1));
            w.AddPlayer(rival).MilitaryPower = c.rivalPowers[i];
            if (c.rivalsHaveCities) {
                w.Give(rival, BuildingType::City, w.AddCorner(1));
            }
        }
        // Checks the table against itself: the players column must equal the number of rivals plus
        // the bot.
        ASSERT_EQ(static_cast<int>(w.state->Players.size()), c.players) << c.name;
        w.resources->militaryAffordable = c.canUpgrade;
        w.state->BarbarianStep = c.barbarianStep;
        w.barbarians->barbarians = c.barbarians;
        w.barbarians->realm = c.realm;
        EXPECT_EQ(logic.MilitaryShouldBePriority(w.state, w.bot), c.expected) << c.name;
    }
}

TEST(Bot1MilitaryChoice, TheUpgradeIsPaidTradedForOrCapped)
{
    BotWorld w;
    Bot1MilitaryLogic logic(w.barbarians, w.players, w.resources, w.config, w.trading);
    auto none = logic.ListOfPossibleMilitaryActions(w.state, w.bot);
    // Nothing to do is an existing but empty list here, so a caller may read it without finding
    // the optional unset.
    ASSERT_TRUE(none.Actions.has_value());
    EXPECT_TRUE(none.Actions->empty());

    w.trading->canTrade = [](const ResourceAmountList&, bool culture) { return culture; };
    auto traded = logic.ListOfPossibleMilitaryActions(w.state, w.bot);
    // The bot holds nothing yet, so the trade for the whole cost comes first and the upgrade after
    // it.
    ASSERT_EQ(traded.Actions->size(), 2u);
    EXPECT_EQ(dynamic_cast<const Bot1TradeAction&>(*traded.Actions->at(0)).NeededResources,
              (ResourceAmountList{{Ore, 1}, {Wheat, 1}}));
    EXPECT_EQ(traded.Actions->at(1)->ActionType(), Bot1ActionType::Military);

    w.Hand(w.bot, {{Ore, 1}, {Wheat, 1}});
    // With the cost in hand the trade step disappears, although the fake would still agree to it.
    EXPECT_EQ(logic.ListOfPossibleMilitaryActions(w.state, w.bot).Actions->size(), 1u);
    w.Bot().MilitaryPower = 3;
    // Power 3 is the limit while Politics is below 3, even for a bot that can pay.
    EXPECT_TRUE(logic.ListOfPossibleMilitaryActions(w.state, w.bot).IsEmpty());
    w.Bot().CulturePolitics = 3;
    EXPECT_FALSE(logic.ListOfPossibleMilitaryActions(w.state, w.bot).IsEmpty());
}

// ---- raids --------------------------------------------------------------------------------------------------

struct RaidWorld : BotWorld
{
    Bot1RaidLogic logic{raids, barbarians, logger, random};
    const Guid rival = Id(0xA1, 1);
    const Guid leader = Id(0xA1, 2);
    RaidWorld()
    {
        // The rival is added before the leader, and the last raid test depends on this order of
        // players.
        AddPlayer(rival);
        // The points make this player the leader, whose presence on a tile raises the value of a
        // raid there.
        AddPlayer(leader).VictoryPoints = 5;
    }
};

TEST(Bot1RaidChoice, ATileIsWorthWhatItsNeighboursProduce)
{
    RaidWorld w;
    const Guid six = w.AddTile(6);
    w.Give(w.rival, BuildingType::Village, w.AddCorner(1, {six}));
    w.Give(w.rival, BuildingType::Village, w.AddCorner(1, {six}));
    w.Give(w.leader, BuildingType::City, w.AddCorner(1, {six}));
    // A 6 falls in 5 of the 36 throws of two dice, so each village counts 5 and the city twice
    // that. The leader's building adds 2 more, which makes 22.
    EXPECT_EQ(Bot1RaidLogic::CalculateRaidValue(*w.state, six, w.bot, w.leader), 5 + 5 + 10 + 2);

    // A building of the bot's own rules the tile out, even with a rival beside it.
    const Guid own = w.AddTile(8);
    w.Give(w.rival, BuildingType::Village, w.AddCorner(1, {own}));
    w.Give(w.bot, BuildingType::Village, w.AddCorner(1, {own}));
    const Guid water = w.AddTile(0, true);
    w.Give(w.rival, BuildingType::Village, w.AddCorner(1, {water}));
    const Guid raided = w.AddTile(5);
    w.Tile(raided).HasRaid = true;
    w.Give(w.rival, BuildingType::Village, w.AddCorner(1, {raided}));
    // A tile nobody has built on is no target either, since there is no one to take from.
    const Guid empty = w.AddTile(4);
    const Guid desert = w.AddTile(0);
    w.Give(w.rival, BuildingType::City, w.AddCorner(1, {desert}));
    for (const Guid& tile : {own, water, raided, empty}) {
        EXPECT_EQ(Bot1RaidLogic::CalculateRaidValue(*w.state, tile, w.bot, w.leader), Bot1RaidLogic::NoTarget);
    }
    // A desert produces nothing and is worth 0, but that is a real value and differs from
    // NoTarget, so a raid there stays possible. The rival on it is not the leader, so there is no
    // bonus.
    EXPECT_EQ(Bot1RaidLogic::CalculateRaidValue(*w.state, desert, w.bot, w.leader), 0);
}

TEST(Bot1RaidChoice, TheDrawIsAmongTheFiveLowestValues)
{
    RaidWorld w;
    w.Bot().MilitaryPower = 1;
    std::vector<Guid> tiles;
    for (int number : {12, 11, 10, 9, 8, 2, 3}) { // pips 1, 2, 3, 4, 5, 1, 2
        tiles.push_back(w.AddTile(number));
        // One plain village on each tile makes its value equal to the pips of its number, with no
        // bonus mixed in.
        w.Give(w.rival, BuildingType::Village, w.AddCorner(1, {tiles.back()}));
    }
    w.raids->places = tiles;
    // Stable order of the kept values 1 (12), 1 (2), 2 (11), 2 (3), 3 (10); index 4 is the last of them.
    w.random->queue = {4};
    auto raid = w.logic.ListOfPossibleRaidActions(w.state, w.bot);
    ASSERT_EQ(raid.Actions->size(), 1u);
    // Index 4 gives the tile with number 10, of value 3. The tiles with 9 and 8, worth 4 and 5,
    // are outside the five that were kept.
    EXPECT_EQ(dynamic_cast<const Bot1RaidAction&>(*raid.Actions->front()).HexId, tiles[2]);
    // The bound is the number of kept tiles, so index 4 is the highest that can be drawn.
    EXPECT_EQ(w.random->maxima, std::vector<int>{5});

    w.raids->places = {};
    EXPECT_TRUE(w.logic.ListOfPossibleRaidActions(w.state, w.bot).IsEmpty());
    // The count goes by the message template, so the placeholder is compared as written and not
    // with an id filled in.
    EXPECT_EQ(w.logger->Count("DEBUG", "Bot1 {playerId} has no possible raid places"), 1);
}

TEST(Bot1RaidChoice, PriorityAndTheRaidedPlayer)
{
    RaidWorld w;
    EXPECT_FALSE(w.logic.RaidShouldBePriority(w.state, w.bot)); // no military
    w.Bot().MilitaryPower = 4;
    w.Give(w.bot, BuildingType::City, w.AddCorner(1));
    const Guid tile = w.AddTile(6);
    w.Give(w.leader, BuildingType::Village, w.AddCorner(1, {tile}));
    w.Give(w.rival, BuildingType::City, w.AddCorner(1, {tile}));
    // Against the bot's power of 4 this leaves a gap of 2, enough for priority whatever the
    // barbarians do. At 3 the gap is 1 and the barbarians decide.
    w.Player(w.rival).MilitaryPower = 2;
    EXPECT_TRUE(w.logic.RaidShouldBePriority(w.state, w.bot)); // every rival far below
    w.Player(w.rival).MilitaryPower = 3;
    w.barbarians->barbarians = 5;
    w.barbarians->realm = 6;
    // The realm is ahead by only 1 here, 6 against 5, and that is not enough; at 7 it is ahead by
    // 2 and the raid has priority again.
    EXPECT_FALSE(w.logic.RaidShouldBePriority(w.state, w.bot));
    w.barbarians->realm = 7;
    EXPECT_TRUE(w.logic.RaidShouldBePriority(w.state, w.bot));
    w.Bot().HasTurnRaid = true;
    // One raid per turn: once it is made, even favourable numbers give no priority.
    EXPECT_FALSE(w.logic.RaidShouldBePriority(w.state, w.bot));

    Bot1RaidAction action;
    // The action names only the tile. Whom to raid is worked out when it is played, from the
    // buildings around that tile.
    action.HexId = tile;
    w.logic.PlayRaidAction(w.state, w.bot, action);
    ASSERT_EQ(w.raids->raids.size(), 1u);
    // The rival comes before the leader in the player list.
    EXPECT_EQ(w.raids->raids[0].ReceiverId, w.rival);
    // The leader's village was given first and the leader has more points, but neither decides who
    // is raided.
    EXPECT_EQ(w.raids->raids[0].SenderId, w.bot);
}

// ---- trades -------------------------------------------------------------------------------------------------

TEST(Bot1TradeChoice, WholeCostOrTheUnitsTheBankCanSupply)
{
    BotWorld w;
    auto trade = MakeTrade(w);
    EXPECT_TRUE(
        trade.ListOfPossibleTradeActions(w.state, w.bot, Bot1ActionPriority(Bot1ActionType::Raid), false).IsEmpty());
    // A raid has no cost to trade for, so the logic returns before it asks the trading service
    // anything.
    EXPECT_TRUE(w.trading->asked.empty());

    w.trading->canTrade = [](const ResourceAmountList&, bool) { return true; };
    auto whole = trade.ListOfPossibleTradeActions(w.state, w.bot, BuildingActionPriority(BuildingType::Village), false);
    ASSERT_EQ(whole.Actions->size(), 1u);
    EXPECT_EQ(dynamic_cast<const Bot1TradeAction&>(*whole.Actions->front()).NeededResources.size(), 4u);

    // The city costs 2 wheat and 3 ore; only single wheat can be had.
    w.trading->canTrade = [](const ResourceAmountList& need, bool) {
        return need.size() == 1 && need[0].ResourceId == Wheat;
    };
    // The whole cost is refused by the fake because it has more than one entry, so the logic falls
    // back to single units. The two wheat become two separate trades, and the three ore are
    // dropped.
    auto units = trade.ListOfPossibleTradeActions(w.state, w.bot, BuildingActionPriority(BuildingType::City), false);
    ASSERT_EQ(units.Actions->size(), 2u);
    for (const auto& action : *units.Actions) {
        EXPECT_EQ(dynamic_cast<const Bot1TradeAction&>(*action).NeededResources, (ResourceAmountList{{Wheat, 1}}));
    }
}

TEST(Bot1TradeChoice, ABotTradeIsCountedStoredAndAnnounced)
{
    BotWorld w;
    auto trade = MakeTrade(w);
    Bot1TradeAction action;
    // The list is checked again after the play, because the planned action must not be changed by
    // carrying it out.
    action.NeededResources = {{Ore, 2}};
    trade.PlayTradeAction(w.state, w.bot, action);
    ASSERT_EQ(w.trading->traded.size(), 1u);
    // The action's own list is left as planned.
    EXPECT_EQ(action.NeededResources, (ResourceAmountList{{Ore, 2}}));
    EXPECT_EQ(w.stats->Count("TrackPlayerTrades"), 1);
    // The state is stored once for the trade, besides being counted in the statistics and
    // announced to the room.
    EXPECT_EQ(w.provider.stores, 1);
    ASSERT_EQ(w.events->events.size(), 1u);
    EXPECT_EQ(w.events->events[0].roomEventType, contract::BrimholtRoomEventType::PlayerTrade);
}

TEST(Bot1TradeChoice, ATradeThatGotNothingIsNeitherCountedStoredNorAnnounced)
{
    BotWorld w;
    auto trade = MakeTrade(w);
    // The fake accepts the call but brings in nothing, which must be told apart from a trade that
    // was never tried.
    w.trading->tradesNothing = true;
    Bot1TradeAction action;
    action.NeededResources = {{Ore, 2}};
    trade.PlayTradeAction(w.state, w.bot, action);
    // The trade was attempted once, so the zeros below follow from its result and not from an
    // early return.
    ASSERT_EQ(w.trading->traded.size(), 1u);
    EXPECT_EQ(w.stats->Count("TrackPlayerTrades"), 0);
    EXPECT_EQ(w.provider.stores, 0);
    EXPECT_TRUE(w.events->events.empty());
}

} // namespace
} // namespace BrimholtBotTest
