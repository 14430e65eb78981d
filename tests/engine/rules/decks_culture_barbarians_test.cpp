/*
 * Runs the card decks, the culture tracks and the barbarian track on the real rule services, which
 * the fixture supplies and which act on one shared state. A test writes pieces, hands, levels and
 * points straight into that state, calls a service, and then reads the state and the events
 * recorded in the order they were sent. Winning a metropolis takes two calls: the upgrade only
 * leaves a wait in the state, and the placement that follows pays, raises the level and clears the
 * wait. The barbarian tests set the track one step short of an attack, or two, and throw the
 * barbarian face.
 */
#include "contract/events/board_events.hpp"
#include "contract/events/game_events.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/rules/dev_cards/dev_card_logic.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"

#include <set>

namespace BrimholtGameplay::Testing {
namespace {

using NodeDirectionType::Bottom;
using NodeDirectionType::Top;
using Culture = BrimholtCultureType;

// ---- decks ------------------------------------------------------------------------------------------------------

class DecksTest : public PlayerRulesFixture
{
  protected:
    std::shared_ptr<IDevCardLogic> cards = rules.Get<IDevCardLogic>();
    // Gives the tests the decks themselves, which they reach through the concrete class. It must
    // stay declared after `cards`, since members are initialised in that order, and the cast
    // throws if the service is of another class.
    DevCardLogic& logic = dynamic_cast<DevCardLogic&>(*cards);
};

TEST_F(DecksTest, ACardInAHandIsNeverDealtAgainAndAnExhaustedDeckGivesNothing)
{
    // Science holds the ten kinds numbered by three; Constitution is played when drawn.
    for (int round = 0; round < 4; ++round) {
        // Twelve draws are made and nine cards end up in hands, so the deck has to run out of
        // cards that nobody holds. A player gets at most four cards, below the five that fill a
        // hand in the next test, so the hand limit plays no part here.
        for (auto* player : {&A(), &B(), &C()}) {
            cards->AddRandomCultureCardToPlayer(state, *player, Culture::Science);
        }
    }
    // A multiset keeps a card that was dealt twice, so the comparison with a plain set below
    // exposes the duplicate.
    std::multiset<Guid> held;
    for (const auto& player : state->Players) {
        for (const auto& card : player.DevCards) {
            held.insert(card.Id);
        }
    }
    // Ten kinds less Constitution, which does not stay in a hand.
    EXPECT_EQ(held.size(), 9u);
    EXPECT_EQ(std::set<Guid>(held.begin(), held.end()).size(), held.size());
    // Constitution is the one card in no hand: every later draw deals it again, and it is played at once.
    EXPECT_GE(A().VictoryPoints + B().VictoryPoints + C().VictoryPoints, 2);
}

TEST_F(DecksTest, AFullHandDrawsNothingAndTheDeckDoesNotMove)
{
    // Five cards fill a hand, and the running number gives them different ids.
    for (std::uint8_t i = 1; i <= 5; ++i) {
        Hold(A(), DevCardActionType::Traitor, i);
    }
    // Read before both draws, so a card that was taken from this deck and then dropped for want of
    // room would still show as a moved counter.
    const auto counter = logic.Deck(Culture::Commerce).Counter();
    cards->AddRandomCardToPlayer(state, A());
    cards->AddRandomCultureCardToPlayer(state, A(), Culture::Commerce);
    EXPECT_EQ(A().DevCards.size(), 5u);
    EXPECT_EQ(logic.Deck(Culture::Commerce).Counter(), counter);
}

TEST_F(DecksTest, TheShuffleDrawsEachSwapAmongThePositionsLeft)
{
    rules.random->queue = {};
    DevCardsDeck deck(*rules.random);
    for (std::uint8_t i = 0; i < 4; ++i) {
        M::DevCards::DevCardModel card;
        card.Id = TestId(0x44, i);
        deck.AddCard(card);
    }
    // Draws clamp to [i, n): every 0 becomes i, so the deck keeps its order, which a draw over the whole deck
    // would not.
    rules.random->queue = {0, 0, 0};
    // Cleared right before the shuffle, so that what the random source records from here on
    // belongs to the shuffle alone.
    rules.random->maxima.clear();
    deck.Shuffle();
    std::vector<Guid> dealt;
    for (int i = 0; i < 4; ++i) {
        // The argument lists the cards already held. With an empty list nothing is skipped, so
        // four calls return the four cards in deck order.
        dealt.push_back(deck.GetCard({})->Id);
    }
    EXPECT_EQ(dealt, (std::vector<Guid>{TestId(0x44, 0), TestId(0x44, 1), TestId(0x44, 2), TestId(0x44, 3)}));
    // Four cards take three draws: the swaps choose for positions 0, 1 and 2, and the last
    // position has only its own card left.
    EXPECT_EQ(rules.random->Draws(), 3);
    // With every card held, a reshuffle has nothing to deal.
    EXPECT_FALSE(deck.GetCard({TestId(0x44, 0), TestId(0x44, 1), TestId(0x44, 2), TestId(0x44, 3)}).has_value());
    // With one id left out of the held list, that card is found wherever the dealing has got to.
    EXPECT_EQ(deck.GetCard({TestId(0x44, 0), TestId(0x44, 1), TestId(0x44, 3)})->Id, TestId(0x44, 2));
}

// ---- culture ----------------------------------------------------------------------------------------------------

class CultureTest : public PlayerRulesFixture
{
  protected:
    std::shared_ptr<ICultureLogic> culture = rules.Get<ICultureLogic>();
};

TEST_F(CultureTest, AnUpgradePaysTheNewLevelLessACraneAndNeedsACity)
{
    // The paper comes first, so that the refusal on the next line is due to the missing city and
    // not to the price.
    Give(A(), Paper, 10);
    EXPECT_FALSE(culture->UpgradeCulture(state, A(), Culture::Science).Success());
    Put(A(), forest, Top, contract::BuildingType::City);
    A().CultureScience = 2;
    auto crane = std::make_shared<M::DevCards::DevCardModifierCrane>();
    crane->CostReduction = 1;
    A().DevCardModifiers.push_back(crane);
    EXPECT_TRUE(culture->UpgradeCulture(state, A(), Culture::Science).Success());
    EXPECT_EQ(A().CultureScience, 3);
    // Level 3 costs 3 paper and the crane takes 1 off, so 10 - (3 - 1) = 8.
    EXPECT_EQ(Amount(A(), Paper), 8);
    // The crane is spent by the one upgrade it made cheaper.
    EXPECT_TRUE(A().DevCardModifiers.empty());
    // Six is the top of a track, so no upgrade is on offer although the city still stands.
    A().CultureScience = 6;
    EXPECT_FALSE(culture->AvailableUpgradeCulture(state, A(), Culture::Science));
}

TEST_F(CultureTest, WinningAMetropolisWaitsForThePlacementWhichPaysAndClearsTheWait)
{
    const auto city = Put(A(), forest, Top, contract::BuildingType::City);
    // The next level is 4, at a price of 4 paper, and reaching it wins the track's metropolis.
    A().CultureScience = 3;
    Give(A(), Paper, 4);
    EXPECT_TRUE(culture->UpgradeCulture(state, A(), Culture::Science).Success());
    // The upgrade reports success, yet level and paper stay as they were: both change only once
    // the metropolis is placed.
    ASSERT_TRUE(state->PlayerWaitMetropolis.has_value());
    EXPECT_EQ(A().CultureScience, 3);
    EXPECT_EQ(Amount(A(), Paper), 4);

    M::Map::NodeModel node;
    node.NodeCoordinate = city->NodeCoordinate;
    // The wait belongs to A, so B is refused. The refusal must also leave the wait in place, or
    // A's own call below would fail.
    EXPECT_FALSE(culture->MetropolisPlaced(state, B(), node).Success());
    // Marks where the record stands now, so that the order check sees the events of A's placement
    // alone.
    const auto from = rules.events->sent.size();
    EXPECT_TRUE(culture->MetropolisPlaced(state, A(), node).Success());
    EXPECT_EQ(A().CultureScience, 4);
    EXPECT_EQ(Amount(A(), Paper), 0);
    EXPECT_FALSE(state->PlayerWaitMetropolis.has_value());
    std::vector<RoomEvent> order;
    for (auto i = from; i < rules.events->sent.size(); ++i) {
        order.push_back(rules.events->sent[i].type);
    }
    EXPECT_EQ(order, (std::vector<RoomEvent>{RoomEvent::BuildingPlaced, RoomEvent::MetropolisAdded,
                                             RoomEvent::PlayerCultureUpdated}));
    EXPECT_FALSE(culture->MetropolisPlaced(state, A(), node).Success()); // the wait is answered
    EXPECT_EQ(culture->GetMetroAchievementLevel(state, A().PlayerId, Culture::Science), -1);
    // A holds the metropolis at level 4, so B has to reach 5 to take it; the holder gets -1.
    EXPECT_EQ(culture->GetMetroAchievementLevel(state, B().PlayerId, Culture::Science), 5);
}

// The placement as the player-round phase makes it: the building rules place the metropolis, the culture rules
// accept it, and the city becomes the track's metropolis.
TEST_F(CultureTest, AnAcceptedMetropolisThroughPlaceBuildingTurnsTheCityIntoIt)
{
    auto building = rules.Get<IBuildingLogic>();
    const auto city = Put(A(), forest, Top, contract::BuildingType::City);
    // A second city that could be changed by mistake if the rules went by owner and not by the
    // chosen corner.
    const auto other = Put(A(), mountain, Bottom, contract::BuildingType::City);
    A().CultureScience = 3;
    Give(A(), Paper, 4);
    ASSERT_TRUE(culture->UpgradeCulture(state, A(), Culture::Science).Success());
    // Taken after the upgrade and before the placement, so the two points below come from the
    // placement alone.
    const auto points = A().VictoryPoints;
    const auto from = rules.events->sent.size();

    building->PlaceBuilding(state, A().PlayerId, BuildingConfig(BuildingType::Metropolis), *city->NodeCoordinate,
                            false);

    EXPECT_EQ(city->BuildingType, contract::BuildingType::Metropolis);
    // Type and configuration id have to change together, since the piece carries both.
    EXPECT_EQ(city->ConfigId, BuildingConfig(BuildingType::Metropolis));
    EXPECT_EQ(other->BuildingType, contract::BuildingType::City) << "only the chosen city changes";
    EXPECT_EQ(A().VictoryPoints, points + 2);
    EXPECT_EQ(A().CultureScience, 4);
    EXPECT_EQ(Amount(A(), Paper), 0);
    ASSERT_TRUE(state->Metropolises.contains(Culture::Science));
    EXPECT_EQ(state->Metropolises.at(Culture::Science).PlayerId, A().PlayerId);
    // The metropolis is recorded under the city's own id: the piece is changed in place, not
    // replaced by a new one.
    EXPECT_EQ(state->Metropolises.at(Culture::Science).BuildingId, city->Id);
    std::vector<RoomEvent> order;
    for (auto i = from; i < rules.events->sent.size(); ++i) {
        order.push_back(rules.events->sent[i].type);
    }
    // Must come before the range is built, because begin() + 4 on a shorter list is undefined
    // behaviour. Events after the fourth are left open.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<RoomEvent>(order.begin(), order.begin() + 4),
              (std::vector<RoomEvent>{RoomEvent::BuildingPlaced, RoomEvent::MetropolisAdded,
                                      RoomEvent::PlayerCultureUpdated, RoomEvent::BuildingPlaced}))
        << "the city, the metropolis, the level, then the city as a metropolis";
}

// A player who climbs above the holder takes the track's metropolis: the holder's piece is a city again.
TEST_F(CultureTest, AMetropolisTakenOverByAnotherPlayerIsACityAgainForTheHolder)
{
    auto building = rules.Get<IBuildingLogic>();
    const auto held = Put(A(), forest, Top, contract::BuildingType::City);
    const auto bCity = Put(B(), mountain, Bottom, contract::BuildingType::City);
    A().CultureScience = 3;
    Give(A(), Paper, 4);
    ASSERT_TRUE(culture->UpgradeCulture(state, A(), Culture::Science).Success());
    building->PlaceBuilding(state, A().PlayerId, BuildingConfig(BuildingType::Metropolis), *held->NodeCoordinate,
                            false);
    ASSERT_EQ(held->BuildingType, contract::BuildingType::Metropolis);
    // Already includes the two points of the metropolis, which A loses again below.
    const auto aPoints = A().VictoryPoints;

    // Level with the holder keeps it where it is; above him wins it.
    B().CultureScience = 3;
    // Nine paper pays for exactly two upgrades, 4 for level 4 and 5 for level 5.
    Give(B(), Paper, 9);
    ASSERT_TRUE(culture->UpgradeCulture(state, B(), Culture::Science).Success());
    // Level 4 is paid and reached at once, with no wait, because drawing level with the holder
    // wins nothing.
    EXPECT_EQ(B().CultureScience, 4);
    EXPECT_EQ(state->Metropolises.at(Culture::Science).PlayerId, A().PlayerId);
    ASSERT_TRUE(culture->UpgradeCulture(state, B(), Culture::Science).Success());
    // Level 5 would pass A's 4, so this upgrade stops at the wait and B stays on level 4 until the
    // placement.
    ASSERT_TRUE(state->PlayerWaitMetropolis.has_value());
    const auto bPoints = B().VictoryPoints;
    building->PlaceBuilding(state, B().PlayerId, BuildingConfig(BuildingType::Metropolis), *bCity->NodeCoordinate,
                            false);

    EXPECT_EQ(bCity->BuildingType, contract::BuildingType::Metropolis);
    EXPECT_EQ(B().CultureScience, 5);
    EXPECT_EQ(B().VictoryPoints, bPoints + 2);
    // The old holder's piece has to lose type, configuration id and points in the same step, or
    // the track would count two metropolises.
    EXPECT_EQ(held->BuildingType, contract::BuildingType::City);
    EXPECT_EQ(held->ConfigId, BuildingConfig(BuildingType::City));
    EXPECT_EQ(A().VictoryPoints, aPoints - 2);
    EXPECT_EQ(A().CultureScience, 4) << "levels only rise";
    EXPECT_EQ(state->Metropolises.at(Culture::Science).PlayerId, B().PlayerId);
    EXPECT_EQ(state->Metropolises.at(Culture::Science).BuildingId, bCity->Id);
    // The map is keyed by track, so the takeover overwrites the entry and does not add a second
    // one.
    EXPECT_EQ(state->Metropolises.size(), 1u);
}

TEST_F(CultureTest, ACultureFaceDealsToEveryPlayerAtOrAboveTheSecondDie)
{
    A().CultureCommerce = 3;
    B().CultureCommerce = 2;
    C().CultureCommerce = 6;
    M::Dice::DiceThrowModel dice;
    // The event face picks the track and the second die the level needed: with a 3, A on 3 and C
    // on 6 receive a card and B on 2 does not.
    dice.EventDice = contract::DiceEventType::Commerce;
    dice.Value2 = 3;
    culture->ThrownDices(state, dice);
    int received = 0;
    for (const auto& stats : state->Stats.PlayerStats) {
        // Even an entry without cards would fail for B, so the statistics may list only players
        // who received something.
        EXPECT_NE(stats.PlayerId, B().PlayerId);
        received += stats.DevCards;
    }
    EXPECT_EQ(received, 2);
    dice.EventDice = contract::DiceEventType::Barbarian;
    culture->ThrownDices(state, dice);
    // The record covers both throws, so two events mean that the barbarian face dealt no card.
    EXPECT_EQ(Sent<contract::PlayerDevCardAddedEvent>().size(), 2u);
}

// ---- barbarians ---------------------------------------------------------------------------------------------------

class BarbariansTest : public PlayerRulesFixture
{
  protected:
    void Attack()
    {
        // One step short of the attack: the next barbarian face brings the barbarians ashore.
        state->BarbarianStep = 6;
        M::Dice::DiceThrowModel dice;
        dice.EventDice = contract::DiceEventType::Barbarian;
        barbarians->ThrownDices(state, dice);
    }
    std::shared_ptr<IBarbariansLogic> barbarians = rules.Get<IBarbariansLogic>();
};

TEST_F(BarbariansTest, TheTrackAdvancesAndAnEmptyBoardEndsTheArrivalQuietly)
{
    // From 5 the first throw moves to 6 and the second arrives, which sets the track back to 0.
    // Both moves are reported.
    state->BarbarianStep = 5;
    M::Dice::DiceThrowModel dice;
    dice.EventDice = contract::DiceEventType::Barbarian;
    barbarians->ThrownDices(state, dice);
    barbarians->ThrownDices(state, dice);
    EXPECT_EQ(state->BarbarianStep, 0);
    const auto updates = Sent<contract::BarbariansUpdateEvent>();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].BarbariansStep, 6);
    EXPECT_EQ(updates[1].BarbariansStep, 0);
}

TEST_F(BarbariansTest, AWeakRealmLosesACityOfEachWeakestPlayer)
{
    // Three cities stand against a defence of 0 + 1 + 1 = 2, so the realm loses.
    Put(A(), forest, Top, contract::BuildingType::City);
    Put(B(), mountain, Top, contract::BuildingType::City);
    Put(C(), field, Bottom, contract::BuildingType::City);
    // Points are set by hand, so the razed city shows below as 2 - 1 = 1.
    A().VictoryPoints = 2;
    B().MilitaryPower = 1;
    C().MilitaryPower = 1;
    Attack();
    const auto win = Sent<contract::BarbariansWinEvent>();
    ASSERT_EQ(win.size(), 1u);
    ASSERT_EQ(win[0].Data.RazedCities.size(), 1u);
    // A has the lowest military power, 0 against 1, and is the only one to lose a city.
    EXPECT_EQ(win[0].Data.RazedCities[0].PlayerId, A().PlayerId);
    // Three cities less the razed one.
    EXPECT_EQ(win[0].Data.BarbariansStrengthAfter, 2);
    EXPECT_EQ(A().VictoryPoints, 1);
    // Defending costs a point of power even when the realm loses.
    EXPECT_EQ(B().MilitaryPower, 0);
}

TEST_F(BarbariansTest, TheSingleStrongestDefenderGainsAPointThatIsReported)
{
    Put(A(), forest, Top, contract::BuildingType::City);
    A().MilitaryPower = 2;
    // One point below ten, so that the defender's point ends the game.
    A().VictoryPoints = 9;
    Attack();
    const auto lose = Sent<contract::BarbariansLoseEvent>();
    ASSERT_EQ(lose.size(), 1u);
    ASSERT_TRUE(lose[0].Data.Winner.has_value());
    // The event carries the total after the gain, 10, and not the 9 held before the attack.
    EXPECT_EQ(lose[0].Data.Winner->VictoryPoints, 10);
    // A lone strongest defender gets the point in place of a card.
    EXPECT_TRUE(lose[0].Data.Rewards.empty());
    // The point reaches the target like any other.
    EXPECT_EQ(Sent<contract::GameCompleteEvent>().size(), 1u);
    EXPECT_EQ(A().MilitaryPower, 1);
}

TEST_F(BarbariansTest, TiedDefendersAreRewardedOnlyForCardsActuallyGiven)
{
    Put(A(), forest, Top, contract::BuildingType::City);
    A().MilitaryPower = 1;
    B().MilitaryPower = 1;
    // B's hand is filled, so although he ties with A there is no room for his reward, and the
    // event must not list him.
    for (std::uint8_t i = 1; i <= 5; ++i) {
        Hold(B(), DevCardActionType::Traitor, i);
    }
    Attack();
    const auto lose = Sent<contract::BarbariansLoseEvent>();
    ASSERT_EQ(lose.size(), 1u);
    EXPECT_FALSE(lose[0].Data.Winner.has_value());
    ASSERT_EQ(lose[0].Data.Rewards.size(), 1u);
    EXPECT_EQ(lose[0].Data.Rewards[0].PlayerId, A().PlayerId);
    // The card is reported with an empty id, so the event does not tell which card was drawn.
    EXPECT_TRUE(lose[0].Data.Rewards[0].DevCard.Id.IsEmpty());
}

} // namespace
} // namespace BrimholtGameplay::Testing
