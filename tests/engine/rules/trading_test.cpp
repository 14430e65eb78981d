/*
 * Tests trading from two sides: whether and how a player could pay for a purchase, and what a bank
 * trade does to the hand when it is carried out. Each test builds a fresh TradeFixture, fills the
 * first player's hand, calls the trading or resources logic and compares the hand, events,
 * warnings and store count recorded by the harness. Tables of cases cover the ratios and the
 * refusals. Refused trades are checked as closely as accepted ones, because they must leave the
 * hand as it was.
 */
#include "engine/rules/economy/trading_logic.hpp"

#include "contract/game/player_records.hpp"
#include "engine/rules/board/building_logic.hpp"
#include "engine/rules/board/map_logic.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "engine/rules/economy/resources_logic.hpp"
#include "tests/engine/rules/rule_harness.hpp"
#include "tests/engine/rules/support/conservation.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

// These two ids stand in trades for cards that are neither resources nor development cards in the
// hand.
const Guid SpecialCard = TestId(0x5C, 1);
const Guid Placeholder = TestId(0x5C, 2);
// Must equal the id DevCards gives to its first card, or the trades that offer this card would be
// refused as not held.
const Guid HeldDevCard = TestId(0xDC, 1);

struct TradeFixture
{
    TradeFixture()
    {
        TestBoard builder;
        builder.Land(0, 0, 6, Forest);
        state = builder.Build();
        AddPlayer(*state, 1);
        AddPlayer(*state, 2);
        trading = harness.Add<ITradingLogic>(std::make_shared<TradingLogic>());
        resources = harness.Add<IResourcesLogic>(std::make_shared<ResourcesLogic>());
        harness.Add<IBuildingLogic>(std::make_shared<BuildingLogic>());
        harness.Add<IPortLogic>(std::make_shared<PortLogic>());
        harness.Add<IMapLogic>(std::make_shared<MapLogic>());
        // Runs after all logics have been added, so that each can find the others whatever the
        // order of the lines above.
        harness.InitializeAll();
    }

    // The bank trades below name no player; the tests expect them to act on this one.
    M::GamePlayerModel& Me() { return state->Players[0]; }

    // The port is entered only in the player's list; the board has no port tile.
    void WoodPortFor(M::GamePlayerModel& player)
    {
        M::PortModel port;
        port.ConfigId = WoodPort;
        port.OwnerId = player.PlayerId;
        port.ResourceId = Wood;
        player.Ports.push_back(port);
    }

    // Ids count up from 1 on each call, so call this once per fixture; a second call would repeat
    // them.
    void DevCards(int count)
    {
        for (int k = 0; k < count; ++k) {
            M::DevCards::DevCardModel card;
            card.Id = TestId(0xDC, static_cast<std::uint8_t>(k + 1));
            Me().DevCards.push_back(card);
        }
    }

    RuleHarness harness;
    std::shared_ptr<TradingLogic> trading;
    std::shared_ptr<ResourcesLogic> resources;
    StatePtr state;
};

// Where the player's ratio comes from: three for one at the bank, or two wood for one through a
// port or a merchant.
enum class Rate { Bank, WoodPort, WoodMerchant };

struct AbilityCase
{
    std::string name;
    std::map<Guid, int> hand;
    Rate rate;
    int devCards;
    // The whole cost aimed at, including what the hand already covers, not just the missing part.
    std::vector<M::Resources::ResourceWithAmountModel> purchase;
    bool expected;
};

class TradingAbility : public ::testing::TestWithParam<AbilityCase>
{
};

TEST_P(TradingAbility, SurplusInThirdsAtThePlayersRatios)
{
    const AbilityCase& c = GetParam();
    TradeFixture f;
    for (const auto& [id, amount] : c.hand) {
        Give(f.Me(), id, amount);
    }
    if (c.rate == Rate::WoodPort) {
        f.WoodPortFor(f.Me());
    } else if (c.rate == Rate::WoodMerchant) {
        // The merchant stands on the fixture's only tile, which has number 1, and is set to wood.
        f.Me().Merchant = M::MerchantModel{TestId(0x70, 1), Wood};
    }
    f.DevCards(c.devCards);
    EXPECT_EQ(f.trading->CheckTradingAbility(f.state, f.Me().PlayerId, c.purchase), c.expected);
}

// Two wood and a clay make the three cards that one ore costs; two wood are one short, unless the
// port or merchant lowers the price to two. Three ore are used up by a need for three ore and
// leave nothing to pay for the wheat. Each missing unit takes one development card, so two cards
// cover two ore and one does not.
INSTANTIATE_TEST_SUITE_P(
    Ratios, TradingAbility,
    ::testing::Values(
        AbilityCase{"FourWoodBuyAnOre", {{Wood, 4}}, Rate::Bank, 0, {{Ore, 1}}, true},
        AbilityCase{"TwoWoodAndAClayBuyAnOre", {{Wood, 2}, {Clay, 1}}, Rate::Bank, 0, {{Ore, 1}}, true},
        AbilityCase{"TwoWoodAloneDoNot", {{Wood, 2}}, Rate::Bank, 0, {{Ore, 1}}, false},
        AbilityCase{"TwoWoodAtAWoodPort", {{Wood, 2}}, Rate::WoodPort, 0, {{Ore, 1}}, true},
        AbilityCase{"TwoWoodWithTheWoodMerchant", {{Wood, 2}}, Rate::WoodMerchant, 0, {{Ore, 1}}, true},
        AbilityCase{"PortForAnotherResourceDoesNotHelp", {{Clay, 2}}, Rate::WoodPort, 0, {{Ore, 1}}, false},
        AbilityCase{"NeededCardsCountOnlyAboveTheNeed", {{Ore, 3}}, Rate::Bank, 0, {{Ore, 3}, {Wheat, 1}}, false},
        AbilityCase{"TheRandomResourceNeverCounts", {{RandomResource, 9}}, Rate::Bank, 0, {{Ore, 1}}, false},
        AbilityCase{"EnoughDevelopmentCards", {}, Rate::Bank, 2, {{Ore, 2}}, true},
        AbilityCase{"TooFewDevelopmentCards", {}, Rate::Bank, 1, {{Ore, 2}}, false},
        AbilityCase{"AlreadyCovered", {{Ore, 1}}, Rate::Bank, 0, {{Ore, 1}}, true}),
    [](const auto& param) { return param.param.name; });

TEST(AutoTrade, ProposalsAtThePlayersRatios)
{
    TradeFixture f;
    Give(f.Me(), Wood, 2);
    Give(f.Me(), Clay, 1);
    EXPECT_FALSE(f.trading->IsAutoTradePossible(f.Me(), {{Wood, 1}})) << "a covered cost needs no trade";
    EXPECT_TRUE(f.trading->IsAutoTradePossible(f.Me(), {{Ore, 1}}));

    auto plan = f.trading->SmartTradePlayer(f.state, f.Me().PlayerId, {{Ore, 1}});
    // Stops the test here if there is no plan, since the lines below read through the optional.
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->MissingResources, (std::vector<M::Resources::ResourceWithAmountModel>{{Ore, 1}}));
    ASSERT_GE(plan->TradeOptions.size(), 1u);
    // Different resources may be combined to reach three when no single one is plentiful enough.
    EXPECT_EQ(plan->TradeOptions[0].TradedResources,
              (std::vector<M::Resources::ResourceWithAmountModel>{{Wood, 2}, {Clay, 1}}));

    TradeFixture port;
    Give(port.Me(), Wood, 3);
    port.WoodPortFor(port.Me());
    auto planned = port.trading->SmartTradePlayer(port.state, port.Me().PlayerId, {{Ore, 1}});
    ASSERT_TRUE(planned.has_value());
    ASSERT_EQ(planned->TradeOptions.size(), 1u) << "the same proposal three times is offered once";
    // At the port two wood are enough, so the third stays out of the proposal.
    EXPECT_EQ(planned->TradeOptions[0].TradedResources,
              (std::vector<M::Resources::ResourceWithAmountModel>{{Wood, 2}}));

    TradeFixture poor;
    Give(poor.Me(), Wood, 1);
    // One wood pays at neither ratio, so there is no plan at all, rather than a plan without
    // options.
    EXPECT_FALSE(poor.trading->SmartTradePlayer(poor.state, poor.Me().PlayerId, {{Ore, 1}}).has_value());
}

// The computer player's trade is asked with the whole cost it aims at, needed resources included. A resource
// held in plenty may pay for other needs, never for itself: three wood for one wood only lose two.
TEST(ComputerTrade, AResourceNeverPaysForItself)
{
    TradeFixture f;
    f.Me().Resources = {{Wood, 13}};
    const Hand before = HandOf(f.Me());
    // With 13 wood held the two wood are already covered, so there is nothing to trade for. Adding
    // an ore to the cost in the next line leaves something to buy.
    EXPECT_FALSE(f.trading->CheckTradingPossibility(f.state, f.Me().PlayerId, {{Wood, 2}}, true));
    EXPECT_TRUE(f.trading->CheckTradingPossibility(f.state, f.Me().PlayerId, {{Wood, 2}, {Ore, 1}}, true));

    ResourceAmountList needed{{Wood, 2}, {Ore, 1}};
    // The list of needs is changed in place: the ore bought brings its entry down to 0, while the
    // wood entry stays at 2 because no wood was bought.
    f.trading->SmartTrade(f.state, f.Me().PlayerId, needed);
    EXPECT_EQ(HandOf(f.Me()), (Hand{{Wood, 10}, {Ore, 1}}));
    // The change is three wood out and one ore in, a net loss of two. One group of three wood
    // explains exactly that, since a group costs three and brings back one.
    EXPECT_TRUE(IsBankTrade(Difference(HandOf(f.Me()), before), f.Me()));
    EXPECT_EQ(needed, (ResourceAmountList{{Wood, 2}, {Ore, 0}}));
}

struct BankTradeCase
{
    std::string name;
    std::vector<Guid> give;
    bool accepted;
    std::map<Guid, int> handAfter; // non-zero amounts
};

class BankTrade : public ::testing::TestWithParam<BankTradeCase>
{
};

// The player holds wool 2, wood 3, clay 1 and one development card, and asks for an ore.
TEST_P(BankTrade, TakesOnlyWhatThePlayerHolds)
{
    const BankTradeCase& c = GetParam();
    TradeFixture f;
    Give(f.Me(), Wool, 2);
    Give(f.Me(), Wood, 3);
    Give(f.Me(), Clay, 1);
    f.DevCards(1);
    // Copies the raw list of entries, not just the amounts, so a refused trade that left behind an
    // entry of zero would also fail.
    const auto before = f.Me().Resources;
    contract::ResourceTradingDto trade;
    trade.ReceiveResource = Ore;
    trade.GiveResources = c.give;
    f.resources->ResourceTrade(f.state, trade);

    std::map<Guid, int> hand;
    for (const auto& entry : f.Me().Resources) {
        // Entries of zero are skipped, so it doesn't matter whether spending the last card removes
        // its entry or leaves it empty.
        if (entry.Amount != 0) {
            hand[entry.ResourceId] = entry.Amount;
        }
    }
    EXPECT_EQ(hand, c.handAfter);
    EXPECT_EQ(f.harness.events->Of<contract::PlayerTradeEvent>().size(), c.accepted ? 1u : 0u);
    // Exactly one warning for a refusal and none for an accepted trade; events are the other way
    // round.
    EXPECT_EQ(f.harness.logger->Count("WARNING", "Trade refused"), c.accepted ? 0 : 1);
    if (!c.accepted) {
        EXPECT_EQ(f.Me().Resources, before) << "a refused trade adds no entries either";
        // A refusal must store nothing, and the development card must still be in the hand.
        EXPECT_EQ(f.harness.stores, 0);
        EXPECT_EQ(f.Me().DevCards.size(), 1u);
    }
}

// Three held cards pay in any mix. A special card fills the third place beside two equal cards,
// but two special cards beside one wood do not pay. A held development card pays alone, with the
// other two places filled by placeholders. Four cards are refused although the three wood among
// them would be enough.
INSTANTIATE_TEST_SUITE_P(
    Trades, BankTrade,
    ::testing::Values(
        BankTradeCase{"ThreeHeldCards", {Wood, Wood, Wood}, true, {{Wool, 2}, {Clay, 1}, {Ore, 1}}},
        BankTradeCase{"ThreeDifferentHeldCards", {Wood, Wool, Clay}, true, {{Wool, 1}, {Wood, 2}, {Ore, 1}}},
        BankTradeCase{
            "TwoEqualCardsAndASpecialCard", {Wool, Wool, SpecialCard}, true, {{Wood, 3}, {Clay, 1}, {Ore, 1}}},
        BankTradeCase{"ADevelopmentCard",
                      {HeldDevCard, Placeholder, Placeholder},
                      true,
                      {{Wool, 2}, {Wood, 3}, {Clay, 1}, {Ore, 1}}},
        BankTradeCase{"MoreThanHeldOfOneKind", {Wool, Wool, Wool}, false, {{Wool, 2}, {Wood, 3}, {Clay, 1}}},
        BankTradeCase{
            "OneHeldCardAndTwoSpecial", {Wood, SpecialCard, SpecialCard}, false, {{Wool, 2}, {Wood, 3}, {Clay, 1}}},
        BankTradeCase{
            "ACardNotInTheHand", {TestId(0xDC, 9), Placeholder, Placeholder}, false, {{Wool, 2}, {Wood, 3}, {Clay, 1}}},
        BankTradeCase{"AResourceNeverHeld", {Ore, Ore, Ore}, false, {{Wool, 2}, {Wood, 3}, {Clay, 1}}},
        BankTradeCase{"NothingGiven", {}, false, {{Wool, 2}, {Wood, 3}, {Clay, 1}}},
        BankTradeCase{"FourCards", {Wood, Wood, Wood, Wool}, false, {{Wool, 2}, {Wood, 3}, {Clay, 1}}}),
    [](const auto& param) { return param.param.name; });

// Only a resource or commodity of the configuration can be received, in a single or a multiple trade.
TEST(BankTrade, AnIdThatIsNoResourceIsNeverReceived)
{
    // Four ids that can't be received: a development card, the special card, the random resource
    // and an id unknown to the configuration.
    for (const Guid& wanted : {HeldDevCard, SpecialCard, RandomResource, TestId(0x77, 7)}) {
        TradeFixture f;
        Give(f.Me(), Wood, 6);
        f.DevCards(1);
        const auto before = f.Me().Resources;
        contract::ResourceTradingDto single;
        single.ReceiveResource = wanted;
        single.GiveResources = {Wood, Wood, Wood};
        f.resources->ResourceTrade(f.state, single);
        contract::ResourceMultiTradingDto multiple;
        // Six wood is the right price for two cards, so the refusal can only come from the wanted
        // id. The ore beside it is valid, yet it must not be handed out either: a multiple trade
        // succeeds or fails as a whole.
        multiple.GiveResources = {{Wood, 6}};
        multiple.ReceiveResources = {{Ore, 1}, {wanted, 1}};
        f.resources->ResourceMultiTrade(f.state, multiple);

        // One warning for the single trade and one for the multiple trade.
        EXPECT_EQ(f.harness.logger->Count("WARNING", "Trade refused"), 2) << wanted.ToString();
        EXPECT_EQ(f.Me().Resources, before) << wanted.ToString();
        EXPECT_EQ(f.Me().DevCards.size(), 1u);
        EXPECT_EQ(f.harness.stores, 0);
    }
}

TEST(BankTrade, ATradedDevelopmentCardLeavesTheHand)
{
    TradeFixture f;
    f.DevCards(1);
    contract::ResourceTradingDto trade;
    trade.ReceiveResource = Ore;
    trade.GiveResources = {HeldDevCard, Placeholder, Placeholder};
    f.resources->ResourceTrade(f.state, trade);
    EXPECT_TRUE(f.Me().DevCards.empty());
    // Comparing the whole list shows that the card was removed by one RemoveDevCard call and that
    // no other call was recorded.
    EXPECT_EQ(f.harness.players->calls, std::vector<std::string>{"RemoveDevCard"});
}

struct MultiTradeCase
{
    std::string name;
    int woodHeld;
    bool woodPort;
    // A resource may appear in more than one row; the rows then count together.
    std::vector<contract::ResourceWithAmountConfigDto> give;
    std::vector<contract::ResourceWithAmountConfigDto> receive;
    bool accepted;
};

class MultiTrade : public ::testing::TestWithParam<MultiTradeCase>
{
};

TEST_P(MultiTrade, HeldAndWorthThreeThirdsPerCardReceived)
{
    const MultiTradeCase& c = GetParam();
    TradeFixture f;
    Give(f.Me(), Wood, c.woodHeld);
    if (c.woodPort) {
        f.WoodPortFor(f.Me());
    }
    contract::ResourceMultiTradingDto trade;
    trade.GiveResources = c.give;
    trade.ReceiveResources = c.receive;
    f.resources->ResourceMultiTrade(f.state, trade);
    EXPECT_EQ(f.harness.events->Of<contract::PlayerTradeEvent>().size(), c.accepted ? 1u : 0u);
    // After a refusal neither side of the trade may have happened: no wood taken and no ore given.
    if (!c.accepted) {
        EXPECT_EQ(Amount(f.Me(), Wood), c.woodHeld);
        EXPECT_EQ(Amount(f.Me(), Ore), 0);
    }
}

// Rows of four and two wood add up to six, the price of two cards, though four alone is no
// multiple of three. Six wood for two ore has the right price but only three are held. A negative
// amount must not turn giving into gaining. In the last case 300 wood are held and 100 ore cost
// exactly that, so only a limit on the amounts can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Trades, MultiTrade,
    ::testing::Values(MultiTradeCase{"ThreeForOne", 3, false, {{Wood, 3}}, {{Ore, 1}}, true},
                      MultiTradeCase{"TwoForOneAtTheBank", 3, false, {{Wood, 2}}, {{Ore, 1}}, false},
                      MultiTradeCase{"TwoForOneAtAPort", 3, true, {{Wood, 2}}, {{Ore, 1}}, true},
                      MultiTradeCase{
                          "SixForTwoSplitInRows", 6, false, {{Wood, 4}, {Wood, 2}}, {{Ore, 1}, {Wheat, 1}}, true},
                      MultiTradeCase{"MoreThanHeld", 3, false, {{Wood, 6}}, {{Ore, 2}}, false},
                      MultiTradeCase{"ZeroAmount", 3, false, {{Wood, 3}}, {{Ore, 0}}, false},
                      MultiTradeCase{"NegativeAmount", 3, false, {{Wood, -3}}, {{Ore, 1}}, false},
                      MultiTradeCase{"AboveTheBound", 300, false, {{Wood, 300}}, {{Ore, 100}}, false}),
    [](const auto& param) { return param.param.name; });

} // namespace
} // namespace BrimholtGameplay::Testing
