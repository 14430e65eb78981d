/*
 * Plays development cards for player A through the real card logic and checks when a kind is
 * refused, what it does to the shared state and which events it sends. Most tests prepare hands,
 * pieces and points and then call Play, which puts a fresh card into A's hand, uses it with a JSON
 * payload and answers whether it left the hand. Refusals mostly come first, and the set-up then
 * changes just enough for a later play to succeed, so the order of lines within a test matters.
 * The tests of the common frame call the service themselves, and a few others hand over cards or
 * modifiers directly.
 */
#include "contract/events/board_events.hpp"
#include "contract/events/game_events.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/rules/dev_cards/card_payloads.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"

#include <functional>

namespace BrimholtGameplay::Testing {
namespace {

using Kind = DevCardActionType;
using NodeDirectionType::Bottom;
using NodeDirectionType::Top;
using NodeDirectionType::TopLeft;

// Appended: g++ 12 at -O3 reports "\"" + std::string&& as an overlapping copy, a false alarm.
std::string Quoted(const Guid& id)
{
    // The quoted id is a complete JSON value. It serves as the whole payload of a card that names
    // one tile, player or resource, and as an item in MasterMerchant's list.
    std::string quoted(1, '"');
    quoted += id.ToString();
    quoted += '"';
    return quoted;
}

// A is the player whose move it is, so the helper plays for A; B and C are the others that cards
// act on.
class DevCardActionsTest : public PlayerRulesFixture
{
  protected:
    std::shared_ptr<IDevCardLogic> cards = rules.Get<IDevCardLogic>();

    // Plays A's card of the kind and answers whether it was used (it left the hand).
    bool Play(Kind kind, const Payload& payload = std::nullopt)
    {
        // A new id for each play lets the used event be matched to this very card. The counter has
        // eight bits, so within one test ids repeat from the 257th play.
        const Guid id = TestId(0xCB, plays_++);
        auto card = Card(kind);
        card.Id = id;
        // Put into the hand directly: AddDevCard would play a Printer or a Constitution at once
        // and send events of its own.
        A().DevCards.push_back(card);
        // The state that the call returns becomes the fixture's state, so later checks read the
        // result of this play.
        state = cards->UseDevCard(state, A().PlayerId, id, payload);
        const bool used = A().GetDevCardById(id) == nullptr;
        // Hand and events must agree. Only the last event is compared, because events of earlier
        // plays in the same test stay in the record.
        EXPECT_EQ(used, !Sent<contract::DevCardUsedEvent>().empty() &&
                            Sent<contract::DevCardUsedEvent>().back().DevCardId == id);
        if (!used) {
            // A refused card is taken out again, so that failed plays neither fill the hand nor
            // disturb later checks on its contents.
            A().RemoveDevCard(id);
        }
        return used;
    }

  private:
    std::uint8_t plays_ = 1;
};

// ---- the frame ----------------------------------------------------------------------------------------------------

TEST_F(DevCardActionsTest, AUsedCardLeavesTheHandIsStoredAndRelaysItsPayload)
{
    const Guid id = Hold(A(), Kind::Traitor);
    // Traitor needs no payload, yet the text is passed on in the used event exactly as it came.
    cards->UseDevCard(state, A().PlayerId, id, std::string("{\"any\":1}"));
    EXPECT_TRUE(A().DevCards.empty());
    EXPECT_EQ(rules.stored, state);
    ASSERT_EQ(Sent<contract::DevCardUsedEvent>().size(), 1u);
    EXPECT_EQ(Sent<contract::DevCardUsedEvent>()[0].Payload, std::optional<std::string>("{\"any\":1}"));
    // Shows that the card's own effect ran, besides the removal, the storing and the event.
    EXPECT_EQ(state->BarbarianStep, 2);
}

TEST_F(DevCardActionsTest, OnlyTheCurrentMovePlayerPlaysAndOnlyHisOwnCards)
{
    const Guid bCard = Hold(B(), Kind::Traitor);
    // B really holds this card; what stops him is that it is A's move.
    cards->UseDevCard(state, B().PlayerId, bCard, std::nullopt);
    EXPECT_EQ(B().DevCards.size(), 1u);
    // Here the move is right and the owner wrong. The card is looked up in A's own hand, where it
    // is not found.
    cards->UseDevCard(state, A().PlayerId, bCard, std::nullopt);
    // The count goes by the message template, with its placeholders still unfilled.
    EXPECT_EQ(rules.logger->Count("WARNING", "Dev card {DevCardId} not found by user {PlayerId}"), 1);
    EXPECT_TRUE(Sent<contract::DevCardUsedEvent>().empty());
}

TEST_F(DevCardActionsTest, ACardWhoseCheckFailsIsNotUsedAndTheWarningGivesTheReason)
{
    // The untouched state is what makes these four fail: nobody has pieces, cards or points yet.
    const std::pair<Kind, std::string> cases[] = {
        {Kind::Siege, "No available raid places"},
        {Kind::Spy, "No other player currently has development cards."},
        {Kind::Wedding, "There are no players with more victory points than you."},
        {Kind::MasterMerchant, "There are no players that have more victory points than you"},
    };
    for (const auto& [kind, reason] : cases) {
        // The same tile id goes to all four, although Spy and MasterMerchant take a record. The
        // logged reason is still the one about the state of the game.
        EXPECT_FALSE(Play(kind, Quoted(forest))) << reason;
        // Guards the call to back(), which is undefined on an empty list.
        ASSERT_FALSE(rules.logger->lines.empty());
        const auto& line = rules.logger->lines.back();
        EXPECT_EQ(line.level, "WARNING");
        ASSERT_EQ(line.args.size(), 2u);
        EXPECT_EQ(line.args[1], reason);
    }
    // A refusal leaves before the state is stored.
    EXPECT_EQ(rules.stores, 0);
}

TEST_F(DevCardActionsTest, PayloadsThatAreNotTheCardsRecordAreRefused)
{
    // Valid JSON, but the two quotes take it two bytes over the limit.
    const std::string oversized = "\"" + std::string(DevCards::MaxPayloadBytes, 'a') + "\"";
    // Each payload breaks the card's record in its own way: absent, not JSON, an object in place
    // of a bare id, too long, text that is no id, a number written as text, a list in place of a
    // record, and a null id.
    const std::pair<Kind, Payload> cases[] = {
        {Kind::Bishop, std::nullopt},
        {Kind::Bishop, std::string("not json")},
        {Kind::Bishop, std::string("{\"HexId\":1}")},
        {Kind::Bishop, oversized},
        {Kind::Inventor, std::string("{\"HexId1\":\"x\",\"HexId2\":\"y\"}")},
        {Kind::Alchemist, std::string("{\"Value1\":\"3\",\"Value2\":4}")},
        {Kind::Plenty, std::string("[1,2]")},
        {Kind::MerchantFleet, std::string("{\"ResourceId\":null}")},
    };
    for (const auto& [kind, payload] : cases) {
        EXPECT_FALSE(Play(kind, payload)) << payload.value_or("none");
    }
}

// ---- modifiers ----------------------------------------------------------------------------------------------------

TEST_F(DevCardActionsTest, CardsThatLeaveAModifierAreRefusedWhileItIsHeld)
{
    // Meets the conditions of the cards below: the city lets a track rise for Crane, the village
    // with two ore and a wheat serves Medicine, and B's road is there for Diplomat. Crane needs no
    // paper here, since level 1 costs 1 - 1 = 0.
    Put(A(), forest, Top, contract::BuildingType::City);
    Put(A(), mountain, Bottom);
    PutRoad(*state, B(), EdgeOf(*state, forest, Top, TopLeft));
    // Read now, because the Diplomat play removes the road from the board.
    const auto roadId = state->Roads.back()->Id;
    const auto roadPayload = "{\"Id\":\"" + roadId.ToString() + "\",\"BuildingType\":3}";
    Give(A(), Ore, 2);
    Give(A(), Wheat, 1);
    const std::pair<Kind, std::string> cases[] = {
        {Kind::Road, ""},
        {Kind::Medicine, ""},
        {Kind::Crane, ""},
        {Kind::MerchantFleet, Quoted(Wood)},
        {Kind::Diplomat, roadPayload},
    };
    for (const auto& [kind, payload] : cases) {
        EXPECT_TRUE(Play(kind, payload)) << static_cast<int>(kind);
        EXPECT_TRUE(A().GetDevCardModifier(kind) != nullptr);
        // Nothing has used up the modifier yet, so a second card of the kind is refused and stays
        // unused.
        EXPECT_FALSE(Play(kind, payload)) << static_cast<int>(kind);
    }
    EXPECT_TRUE(A().HasMerchantForResource(Wood));
    EXPECT_TRUE(cards->HasFreeRoad(state, A().PlayerId));
    // With Medicine held, the city's price is the reduced one, the same two ore and one wheat that
    // were given above.
    EXPECT_EQ(cards->GetResourcesForBuilding(BuildingType::City, A()),
              (std::optional<ResourceConfigAmountList>{{{Ore, 2}, {Wheat, 1}}}));
    EXPECT_TRUE(state->Roads.empty());
}

TEST_F(DevCardActionsTest, OneRoadUsesUpARoadAndADiplomatStepAndTheSecondEndsTheRoadCard)
{
    // The modifiers are put in directly, as if both cards had just been played. One counts two
    // roads and the other a single one.
    A().DevCardModifiers.push_back(std::make_shared<M::DevCards::DevCardModifierRoad>());
    A().DevCardModifiers.push_back(std::make_shared<M::DevCards::DevCardModifierDiplomat>());
    cards->BuildingAdded(state, contract::BuildingType::Road, A().PlayerId);
    // The first road ends Diplomat and takes one of Road's two, so the entry left is the Road
    // card, still waiting.
    ASSERT_EQ(A().DevCardModifiers.size(), 1u);
    EXPECT_TRUE(cards->IsWaitRoad(A()));
    cards->BuildingAdded(state, contract::BuildingType::Road, A().PlayerId);
    EXPECT_TRUE(A().DevCardModifiers.empty());
    EXPECT_FALSE(cards->HasFreeRoad(state, A().PlayerId));
}

TEST_F(DevCardActionsTest, MedicineNeedsAVillageAndTheCostInHandAndCraneAnUpgradableTrack)
{
    EXPECT_FALSE(Play(Kind::Medicine)); // no village
    Put(A(), forest, Top);
    Give(A(), Ore, 1);
    Give(A(), Wheat, 1);
    EXPECT_FALSE(Play(Kind::Medicine)); // one ore
    EXPECT_FALSE(Play(Kind::Crane));    // no city: no track may rise
    // The tracks go to the top before the city is placed, so the next refusal can only come from
    // the tracks and not from a missing city.
    for (auto track : {&M::GamePlayerModel::CultureScience, &M::GamePlayerModel::CultureCommerce,
                       &M::GamePlayerModel::CulturePolitics}) {
        A().*track = 6;
    }
    Put(A(), mountain, Bottom, contract::BuildingType::City);
    EXPECT_FALSE(Play(Kind::Crane)); // every track at the top
    A().CultureScience = 3;
    // The step from 3 to 4 costs 4 paper, or 3 with the crane: two are too few and the third makes
    // the play succeed.
    Give(A(), Paper, 2);
    EXPECT_FALSE(Play(Kind::Crane)); // level 3 needs 3 papers with the crane
    Give(A(), Paper, 1);
    EXPECT_TRUE(Play(Kind::Crane));
}

// ---- resources and trade -----------------------------------------------------------------------------------------

TEST_F(DevCardActionsTest, HarvestCardsGiveTwoOfTheTerrainsResourcePerTouchingTile)
{
    const std::tuple<Kind, Guid, Guid> cases[] = {{Kind::Forestry, forest, Wood},
                                                  {Kind::Mining, mountain, Ore},
                                                  {Kind::Irrigation, field, Wheat},
                                                  {Kind::Excavation, hills, Clay},
                                                  {Kind::BorderCollie, pasture, Wool}};
    Put(A(), forest, Bottom); // touches forest, field and hills
    for (const auto& [kind, tile, resource] : cases) {
        // Taken anew for each kind, so the gain belongs to this card alone.
        const int before = Amount(A(), resource);
        // The card is used even when no tile of its terrain is touched; it then gives nothing.
        EXPECT_TRUE(Play(kind));
        const bool touches = tile == forest || tile == field || tile == hills;
        EXPECT_EQ(Amount(A(), resource) - before, touches ? 2 : 0) << static_cast<int>(kind);
    }
}

TEST_F(DevCardActionsTest, MonopoliesTakeOneUnitFromEveryOtherHolder)
{
    // B goes from 3 to 2 and C from 1 to 0, which makes two ore for A.
    Give(B(), Ore, 3);
    Give(C(), Ore, 1);
    const auto before = ResourcesInHands(*state);
    EXPECT_TRUE(Play(Kind::ResourceMonopoly, Quoted(Ore)));
    ExpectResourcesConserved(before, *state, "monopoly");
    EXPECT_EQ(Amount(A(), Ore), 2);
    EXPECT_EQ(Amount(B(), Ore), 2);
    // Nobody holds cloth, and the card is still used up although it brings nothing.
    EXPECT_TRUE(Play(Kind::CommodityMonopoly, Quoted(Cloth)));
    EXPECT_EQ(Amount(A(), Cloth), 0);
}

TEST_F(DevCardActionsTest, CommercialHarborSwapsAHeldResourceForACommodity)
{
    const auto harbor = [](const Guid& resource, const Guid& commodity) {
        return "{\"ResouceId\":\"" + resource.ToString() + "\",\"CommodityId\":\"" + commodity.ToString() + "\"}";
    };
    EXPECT_FALSE(Play(Kind::CommercialHarbor, harbor(Wool, Cloth))); // no wool
    // This one wool has to last through the two refusals below, so it also shows that a refused
    // swap takes nothing.
    Give(A(), Wool, 1);
    EXPECT_FALSE(Play(Kind::CommercialHarbor, harbor(Wool, Ore)));    // ore is no commodity
    EXPECT_FALSE(Play(Kind::CommercialHarbor, harbor(Paper, Cloth))); // paper is no resource
    EXPECT_TRUE(Play(Kind::CommercialHarbor, harbor(Wool, Cloth)));
    EXPECT_EQ(Amount(A(), Wool), 0);
    EXPECT_EQ(Amount(A(), Cloth), 1);
}

TEST_F(DevCardActionsTest, MasterMerchantTakesOneOrTwoHeldCardsFromARicherPlayer)
{
    // Builds the list with commas between the ids; an empty list gives valid JSON with no
    // resources in it.
    const auto ask = [&](const std::vector<Guid>& ids) {
        std::string list;
        for (const auto& id : ids) {
            if (!list.empty()) {
                list += ',';
            }
            list += Quoted(id);
        }
        return "{\"PlayerId\":\"" + B().PlayerId.ToString() + "\",\"Resources\":[" + list + "]}";
    };
    Give(B(), Ore, 1);
    Give(B(), Wood, 2);
    // Makes B richer than A, so the next three refusals are about the request and not about the
    // points.
    B().VictoryPoints = 3;
    // Repeated ids count as units: two ore are asked for and one is held.
    EXPECT_FALSE(Play(Kind::MasterMerchant, ask({Ore, Ore})));        // one ore held
    // B does hold these three, so it is the number of cards that is refused.
    EXPECT_FALSE(Play(Kind::MasterMerchant, ask({Wood, Wood, Ore}))); // three cards
    EXPECT_FALSE(Play(Kind::MasterMerchant, ask({})));
    const auto before = ResourcesInHands(*state);
    EXPECT_TRUE(Play(Kind::MasterMerchant, ask({Wood, Wood})));
    ExpectResourcesConserved(before, *state, "master merchant");
    EXPECT_EQ(Amount(A(), Wood), 2);
    // Three points each: an equal player is not a richer one. B still has the ore, so only the
    // points can stop this play.
    A().VictoryPoints = 3;
    EXPECT_FALSE(Play(Kind::MasterMerchant, ask({Ore})));
}

TEST_F(DevCardActionsTest, TheMerchantTradesTheTilesVillageResourceAndItsPointMovesWithIt)
{
    EXPECT_TRUE(Play(Kind::Merchant, Quoted(mountain)));
    ASSERT_TRUE(A().Merchant.has_value());
    // The merchant stores the resource of its tile and not the tile's terrain, and
    // HasMerchantForResource asks by that resource.
    EXPECT_EQ(A().Merchant->ResourceId, Ore);
    EXPECT_EQ(A().VictoryPoints, 1);
    // The card is used and the merchant now trades wood, but the point came with the first
    // placement and is not given again.
    EXPECT_TRUE(Play(Kind::Merchant, Quoted(forest))); // moving one's own merchant gains nothing
    EXPECT_EQ(A().VictoryPoints, 1);
    EXPECT_TRUE(A().HasMerchantForResource(Wood));
    ExpectVictoryPointsExplained(*state);
}

TEST_F(DevCardActionsTest, PlentyGivesTwoResourcesButNoCommodity)
{
    const auto plenty = [](const Guid& a, const Guid& b) {
        return "{\"ResouceId1\":\"" + a.ToString() + "\",\"ResouceId2\":\"" + b.ToString() + "\"}";
    };
    // One commodity is enough to refuse the pair, and the wood is not given either.
    EXPECT_FALSE(Play(Kind::Plenty, plenty(Wood, Cloth)));
    // The same resource may be named twice, which gives two units of it.
    EXPECT_TRUE(Play(Kind::Plenty, plenty(Wood, Wood)));
    EXPECT_EQ(Amount(A(), Wood), 2);
}

// ---- progress, building and military -------------------------------------------------------------------------------

TEST_F(DevCardActionsTest, InventorSwapsOnlyTheMovableNumbers)
{
    const auto swap = [](const Guid& a, const Guid& b) {
        return "{\"HexId1\":\"" + a.ToString() + "\",\"HexId2\":\"" + b.ToString() + "\"}";
    };
    EXPECT_FALSE(Play(Kind::Inventor, swap(forest, pasture))); // pasture shows 6
    EXPECT_TRUE(Play(Kind::Inventor, swap(forest, mountain)));
    // The tiles showed 4 and 10 and have changed places; the refused swap before left the forest's
    // number alone.
    EXPECT_EQ(Hex(forest).AssignedDiceNumber, 10);
    EXPECT_EQ(Hex(mountain).AssignedDiceNumber, 4);
}

TEST_F(DevCardActionsTest, AlchemistDiceMustShowOneToSix)
{
    // One value above the range and one below it, each beside a valid die, so a single bad die is
    // enough for a refusal.
    EXPECT_FALSE(Play(Kind::Alchemist, std::string("{\"Value1\":7,\"Value2\":1}")));
    EXPECT_FALSE(Play(Kind::Alchemist, std::string("{\"Value1\":0,\"Value2\":3}")));
    EXPECT_TRUE(Play(Kind::Alchemist, std::string("{\"Value1\":2,\"Value2\":3}")));
    // Exactly one throw is reported, so the two refused plays sent none.
    ASSERT_EQ(Sent<contract::DiceThrowEvent>().size(), 1u);
    EXPECT_EQ(Sent<contract::DiceThrowEvent>()[0].Data.Value1, 2);
}

TEST_F(DevCardActionsTest, MilitaryIsAPaidUpgradeWithinTheLimit)
{
    EXPECT_FALSE(Play(Kind::Military)); // empty hand
    // One ore and one wheat are the price of the raise. The card does not waive it, as the empty
    // ore count below shows.
    Give(A(), Ore, 1);
    Give(A(), Wheat, 1);
    EXPECT_TRUE(Play(Kind::Military));
    EXPECT_EQ(A().MilitaryPower, 1);
    EXPECT_EQ(Amount(A(), Ore), 0);
}

TEST_F(DevCardActionsTest, PrinterAndConstitutionArePlayedWhenDrawnForAPoint)
{
    for (const auto kind : {Kind::Printer, Kind::Constitution}) {
        // Goes through AddDevCard because playing at once belongs to receiving the card; Play
        // would skip that path.
        cards->AddDevCard(state, A(), Card(kind));
    }
    EXPECT_TRUE(A().DevCards.empty());
    EXPECT_EQ(A().VictoryPoints, 2);
    // Both cards are reported twice, first as added and then as used, although they never stay in
    // the hand.
    EXPECT_EQ(Sent<contract::PlayerDevCardAddedEvent>().size(), 2u);
    ASSERT_EQ(Sent<contract::DevCardUsedEvent>().size(), 2u);
    EXPECT_FALSE(Sent<contract::DevCardUsedEvent>()[0].Payload.has_value());
    // The cards are gone and no piece accounts for their points, so the two points are handed to
    // the check as a known extra.
    ExpectVictoryPointsExplained(*state, {{A().PlayerId, 2}});
}

// ---- against other players ------------------------------------------------------------------------------------------

TEST_F(DevCardActionsTest, SiegeRaidsAnOfferedPlaceAndTakesOneUnitFromEachNeighbour)
{
    // B stands on the tile twice but holds a single wool, so one unit is all that can move.
    Put(B(), mountain, Top);
    Put(B(), mountain, Bottom);
    Give(B(), Wool, 1);
    Put(A(), hills, Bottom);
    const auto before = ResourcesInHands(*state);
    EXPECT_FALSE(Play(Kind::Siege, Quoted(hills))); // only A's own building there
    EXPECT_TRUE(Play(Kind::Siege, Quoted(mountain)));
    ExpectResourcesConserved(before, *state, "siege");
    EXPECT_TRUE(Hex(mountain).HasRaid);
    ASSERT_TRUE(A().Raid.has_value());
    // The raid names no single receiver, since the card acts on the whole neighbourhood of the
    // tile.
    EXPECT_TRUE(A().Raid->ReceiverId.IsEmpty());
    EXPECT_EQ(Amount(A(), Wool), 1);
    EXPECT_EQ(Sent<contract::PlayerResourcesUpdateEvent>().size(), 2u); // the victim's hand and the player's
}

TEST_F(DevCardActionsTest, BishopLiftsOnlyThePlayersOwnRaidAndLeavesTheTileImmune)
{
    // A raid is kept in two places, with the player and on the tile, so both are set here and both
    // must be cleared together.
    A().Raid = M::RaidModel{mountain, A().PlayerId, B().PlayerId, {}};
    Hex(mountain).HasRaid = true;
    // A's raid lies on the mountain, so naming another tile lifts nothing.
    EXPECT_FALSE(Play(Kind::Bishop, Quoted(forest)));
    EXPECT_TRUE(Play(Kind::Bishop, Quoted(mountain)));
    EXPECT_FALSE(Hex(mountain).HasRaid);
    EXPECT_TRUE(Hex(mountain).IsImmune);
    EXPECT_FALSE(Play(Kind::Bishop, Quoted(mountain))); // no raid left
}

TEST_F(DevCardActionsTest, DeserterMovesAMilitaryPoint)
{
    EXPECT_FALSE(Play(Kind::Deserter, Quoted(B().PlayerId))); // B has none
    // Now B has a point to give, which leaves A's limit of three as the reason for the next
    // refusal.
    B().MilitaryPower = 1;
    A().MilitaryPower = 3;
    EXPECT_FALSE(Play(Kind::Deserter, Quoted(B().PlayerId))); // A at his limit
    A().MilitaryPower = 0;
    EXPECT_TRUE(Play(Kind::Deserter, Quoted(B().PlayerId)));
    // The point moves from B to A, so the two together still have one.
    EXPECT_EQ(A().MilitaryPower, 1);
    EXPECT_EQ(B().MilitaryPower, 0);
}

TEST_F(DevCardActionsTest, VandalAndDiplomatNeedAPieceThatIsThere)
{
    PutRoad(*state, B(), EdgeOf(*state, forest, Top, TopLeft));
    const auto road = "{\"Id\":\"" + state->Roads.back()->Id.ToString() + "\",\"BuildingType\":3}";
    // An id that belongs to no piece, in a record that is otherwise well formed.
    const auto missing = "{\"Id\":\"" + TestId(0x11, 1).ToString() + "\",\"BuildingType\":3}";
    EXPECT_FALSE(Play(Kind::Vandal, missing));
    EXPECT_FALSE(Play(Kind::Diplomat, missing));
    EXPECT_TRUE(Play(Kind::Vandal, road));
    // The road has to go from the board and from its owner's list, or one of them would still show
    // it.
    EXPECT_TRUE(state->Roads.empty());
    EXPECT_TRUE(B().Roads.empty());
}

TEST_F(DevCardActionsTest, RazeTurnsARichersUnwalledCityIntoAVillage)
{
    const auto city = Put(B(), mountain, Top, contract::BuildingType::City);
    const auto walled = Put(B(), field, Bottom, contract::BuildingType::City);
    // The wall is a building of its own on the city's corner, and it is what protects that city.
    PutBuilding(*state, B(), walled->NodeCoordinate, contract::BuildingType::CityWall);
    const auto village = Put(B(), hills, Top);
    B().VictoryPoints = 5;
    const auto raze = [&](const BuildingPtr& piece) {
        return "{\"Id\":\"" + piece->Id.ToString() + "\",\"OwnerId\":\"" + B().PlayerId.ToString() + "\"}";
    };
    EXPECT_FALSE(Play(Kind::Raze, raze(city))); // no military
    A().MilitaryPower = 1;
    EXPECT_FALSE(Play(Kind::Raze, raze(walled)));
    EXPECT_FALSE(Play(Kind::Raze, raze(village)));
    // Brings A level with B while the military point stays, so only the points can refuse this
    // play.
    A().VictoryPoints = 5;
    EXPECT_FALSE(Play(Kind::Raze, raze(city))); // as many points
    A().VictoryPoints = 0;
    EXPECT_TRUE(Play(Kind::Raze, raze(city)));
    // The same piece is turned back into a village, so the pointer taken at the start still shows
    // it.
    EXPECT_EQ(city->BuildingType, contract::BuildingType::Village);
    EXPECT_EQ(B().VictoryPoints, 4);
    // The raze costs A the military point that it required.
    EXPECT_EQ(A().MilitaryPower, 0);
}

TEST_F(DevCardActionsTest, SpyTakesANamedCardFromAnotherHand)
{
    const Guid target = Hold(B(), Kind::Traitor, 2);
    const auto spy = [&](const Guid& card) {
        return "{\"PlayerId\":\"" + B().PlayerId.ToString() + "\",\"DevCardId\":\"" + card.ToString() + "\"}";
    };
    // B does hold a card, but not this one, so the card must be found by its id and not just any
    // card be taken.
    EXPECT_FALSE(Play(Kind::Spy, spy(TestId(0x11, 2))));
    EXPECT_TRUE(Play(Kind::Spy, spy(target)));
    EXPECT_TRUE(B().DevCards.empty());
    // The Spy cards are out of A's hand by now, the refused one through Play, so the single card
    // left is the stolen one.
    ASSERT_EQ(A().DevCards.size(), 1u);
    EXPECT_EQ(A().DevCards[0].Id, target);
}

TEST_F(DevCardActionsTest, WeddingAndFamineReachOnlyRicherPlayers)
{
    Give(B(), Wood, 3);
    Give(C(), Ore, 3);
    // Only B is richer than A. C has as many points as A, none, and must keep his ore through both
    // cards.
    B().VictoryPoints = 2;
    const auto before = ResourcesInHands(*state);
    EXPECT_TRUE(Play(Kind::Wedding));
    ExpectResourcesConserved(before, *state, "wedding");
    // Wedding takes two of B's three wood.
    EXPECT_EQ(Amount(A(), Wood), 2);
    EXPECT_EQ(Amount(C(), Ore), 3);
    EXPECT_TRUE(Play(Kind::Famine));
    // Famine empties what Wedding left, one wood.
    EXPECT_EQ(Amount(B(), Wood), 0);
    EXPECT_EQ(Amount(C(), Ore), 3);
}

TEST_F(DevCardActionsTest, TraitorStopsTheBarbariansOneStepShortOfAnAttack)
{
    // The first Traitor above leaves the track at 2. Two steps from 5 would pass 6 and set off the
    // attack, so the move is cut short at 6.
    state->BarbarianStep = 5;
    EXPECT_TRUE(Play(Kind::Traitor));
    EXPECT_EQ(state->BarbarianStep, 6);
    EXPECT_TRUE(Sent<contract::BarbariansWinEvent>().empty());
}

} // namespace
} // namespace BrimholtGameplay::Testing
