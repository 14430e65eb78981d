// A game run through the facade on the real rules, from the middle of the first round to its end by
// victory points.
#include "contract/events/board_events.hpp"
#include "contract/events/game_events.hpp"
#include "engine/core/manager/brimholt_logic_manager.hpp"
#include "engine/core/services/experience_logic.hpp"
#include "tests/engine/rules/support/player_rules_fixture.hpp"

namespace BrimholtGameplay::Testing {
namespace {

using NodeDirectionType::Bottom;
using NodeDirectionType::BottomLeft;
using NodeDirectionType::Top;
using NodeDirectionType::TopRight;

// Runs the real engine facade, but with the event, configuration, logger, host and random objects
// of the inherited rules member. What the engine sends, logs or finishes can therefore be read
// from rules.
class ScriptedGameTest : public PlayerRulesFixture
{
  protected:
    ScriptedGameTest()
    {
        // The catalogue is moved into the engine below, so each registration has to happen before
        // that.
        Core::LogicCatalogue catalogue = Core::LogicCatalogue::CoreDefaults();
        RegisterRuleLogics(catalogue);
        catalogue.Register<IBotLogic, MetropolisBot>();
        catalogue.Register<ICheatLogic, NoCheats>();
        engine = std::make_unique<BrimholtLogicManager>(std::move(catalogue));
        // These five are handed over as existing objects, not as catalogue rows, so that the
        // engine and the test share the same instances.
        engine->AddLogic<Core::IEventBrimholtService>(rules.events);
        engine->AddLogic<Core::IBrimholtConfigService>(rules.config);
        engine->AddLogic<Core::IBrimholtLogger>(rules.logger);
        engine->AddLogic<Core::IInnerActionsLogic>(rules.host);
        engine->AddLogic<IRandomLogic>(rules.random);
    }

    // Describes a corner the way a client request does, by copying the hex attached in each
    // direction.
    contract::NodeCoordinateDto CornerDto(const NodeCoordinatePtr& corner)
    {
        contract::NodeCoordinateDto dto;
        for (const auto& [direction, hex] : corner->AttachedHexes) {
            dto.AttachedHexes[direction] = hex;
        }
        return dto;
    }

    std::unique_ptr<BrimholtLogicManager> engine;
};

TEST_F(ScriptedGameTest, ExperienceHasARowThatNothingMayRequest)
{
    // A fresh catalogue without the core defaults shows that the row comes from
    // RegisterRuleLogics.
    Core::LogicCatalogue catalogue;
    RegisterRuleLogics(catalogue);
    EXPECT_TRUE(catalogue.Contains(typeid(IExperienceLogic)));
    // It is no logic service: asked for, it is an invalid cast.
    EXPECT_THROW(engine->GetLogicByKey(typeid(IExperienceLogic)), std::bad_cast);
}

TEST_F(ScriptedGameTest, TheGameEndsOnceAtTheTargetWithTheRankingAndStatistics)
{
    // A: two cities and three villages (7 points); B: a city and a village (3); C left the game with 4.
    Put(A(), forest, Top, contract::BuildingType::City);
    Put(A(), mountain, Bottom, contract::BuildingType::City);
    // The corners of two villages are kept because the upgrades below must name them again.
    const auto first = Put(A(), hills, BottomLeft);
    const auto second = Put(A(), pasture, Top);
    Put(A(), field, Bottom);
    // Points are written by hand to match the pieces: 2 + 2 + 1 + 1 + 1 = 7. The check before the
    // state is handed over would expose a mismatch in the setup.
    A().VictoryPoints = 7;
    Put(B(), pasture, TopRight, contract::BuildingType::City);
    Put(B(), hills, Top);
    B().VictoryPoints = 3;
    Put(C(), field, BottomLeft, contract::BuildingType::City);
    Put(C(), mountain, TopRight, contract::BuildingType::City);
    C().VictoryPoints = 4;
    C().Disabled = true;
    // Exactly three cities' worth: 3 × 3 ore and 3 × 2 wheat.
    Give(A(), Ore, 9);
    Give(A(), Wheat, 6);
    Give(B(), Wool, 2);
    const Guid monopoly = Hold(A(), DevCardActionType::ResourceMonopoly);
    ExpectVictoryPointsExplained(*state);
    engine->UpdateSilentState(state);

    // A's turn: a monopoly card played with its payload, then two cities.
    engine->ThrowDice(A().PlayerId);
    // Taken after the throw, because production may change the totals and would look like a loss
    // or gain caused by the card.
    auto before = ResourcesInHands(*engine->GetBrimholtStateAsync());
    // The payload is a JSON string, hence the quotes around the id.
    engine->UseDevCard(A().PlayerId, monopoly, "\"" + Wool.ToString() + "\"");
    auto now = engine->GetBrimholtStateAsync();
    ExpectResourcesConserved(before, *now, "monopoly through the facade");
    // B was given two wool and A ends with one, so the card does not empty the other hand.
    EXPECT_EQ(Amount(now->GetPlayerById(A().PlayerId), Wool), 1);
    ASSERT_EQ(Sent<contract::DevCardUsedEvent>().size(), 1u);

    engine->PlaceBuilding(A().PlayerId, BuildingConfig(BuildingType::City), CornerDto(first->NodeCoordinate));
    // The village's point is replaced by the city's two: 7 - 1 + 2 = 8.
    EXPECT_EQ(engine->GetBrimholtStateAsync()->GetPlayerById(A().PlayerId).VictoryPoints, 8);
    engine->PlayerRoundComplete();
    engine->ThrowDice(B().PlayerId);
    engine->PlayerRoundComplete();
    engine->ThrowDice(A().PlayerId);
    engine->PlaceBuilding(A().PlayerId, BuildingConfig(BuildingType::City), CornerDto(second->NodeCoordinate));
    // The same request again, on a corner that is now a city. It must add no points, and it must
    // not cost anything either: after two cities 3 ore and 2 wheat of the starting hand remain,
    // which the last upgrade needs.
    engine->PlaceBuilding(A().PlayerId, BuildingConfig(BuildingType::City), CornerDto(second->NodeCoordinate));

    now = engine->GetBrimholtStateAsync();
    EXPECT_EQ(now->GetPlayerById(A().PlayerId).VictoryPoints, 9);
    ExpectVictoryPointsExplained(*now);
    // The last village to a city: 10 points, the target.
    BuildingPtr third;
    // Two of the three villages have been upgraded, so a single one is left to find.
    for (const auto& building : now->GetPlayerById(A().PlayerId).Buildings) {
        if (building->BuildingType == contract::BuildingType::Village) {
            third = building;
        }
    }
    ASSERT_TRUE(third);
    engine->PlaceBuilding(A().PlayerId, BuildingConfig(BuildingType::City), CornerDto(third->NodeCoordinate));
    engine->PlayerRoundComplete(); // dropped: the game is over

    const auto complete = Sent<contract::GameCompleteEvent>();
    // Asserted, not just expected, because the lines below index into the list. One event and one
    // finished entry also show that the round completion after the end did not finish the game
    // again.
    ASSERT_EQ(complete.size(), 1u);
    ASSERT_EQ(rules.host->finished.size(), 1u);
    const auto& stats = complete[0].Stats.Stats;
    ASSERT_EQ(stats.size(), 3u);
    EXPECT_EQ(stats[0].PlayerId, A().PlayerId);
    EXPECT_EQ(stats[0].Placement, 1);
    EXPECT_EQ(stats[0].VictoryPoints, 10);
    // Two cities from the start and three upgrades give 5, worth the 10 points on their own.
    EXPECT_EQ(stats[0].Cities, 5);
    EXPECT_EQ(stats[0].Villages, 0);
    EXPECT_EQ(stats[1].PlayerId, B().PlayerId);
    EXPECT_EQ(stats[1].Placement, 2);
    // C comes last with 4 points although B has only 3: the player who left is ranked behind those
    // still playing.
    EXPECT_EQ(stats[2].PlayerId, C().PlayerId);
    EXPECT_EQ(stats[2].Placement, 3);
    int throwsOfA = 0;
    // The statistics are grouped by dice sum, so the counts are added up to get the number of
    // throws whatever the sums were.
    for (const auto& [sum, count] : stats[0].DiceThrowsStats) {
        throwsOfA += count;
    }
    EXPECT_EQ(throwsOfA, 2);

    // Statistics can still be requested after the end, and the ranking is unchanged.
    engine->GetGameStats(B().PlayerId);
    const auto current = Sent<contract::GameStatsEvent>();
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0].Stats.Stats[0].Placement, 1);
    int allThrows = 0;
    for (const auto& [sum, count] : current[0].Stats.DiceThrowsStats) {
        allThrows += count;
    }
    // A, B and A again: three throws over the whole game.
    EXPECT_EQ(allThrows, 3);
    ExpectVictoryPointsExplained(*engine->GetBrimholtStateAsync());
}

// One throw per turn through the real dice: the Alchemist after a throw is not used, a throw after the
// Alchemist is dropped, and a forced move after either throws no more.
TEST_F(ScriptedGameTest, OneThrowPerTurnWhicheverWayTheDiceAreThrown)
{
    const std::string sixes = "{\"Value1\":6,\"Value2\":6}";
    // Two cards, so that one can be tried after a throw and the other before it.
    const Guid first = Hold(A(), DevCardActionType::Alchemist, 1);
    const Guid second = Hold(A(), DevCardActionType::Alchemist, 2);
    C().Disabled = true; // A and B take turns
    engine->UpdateSilentState(state);
    // Fetches the state on each call, so the count is current and not the one from the setup.
    auto cardsOfA = [&] { return engine->GetBrimholtStateAsync()->GetPlayerById(A().PlayerId).DevCards.size(); };

    engine->ThrowDice(A().PlayerId);
    engine->UseDevCard(A().PlayerId, first, sixes);
    EXPECT_EQ(Sent<contract::DiceThrowEvent>().size(), 1u);
    EXPECT_EQ(cardsOfA(), 2u) << "the Alchemist after the throw is not used";
    engine->ForceMovePlayer(A().PlayerId, false);
    EXPECT_EQ(Sent<contract::DiceThrowEvent>().size(), 1u) << "the forced move found the turn's throw";

    engine->ThrowDice(B().PlayerId);
    engine->PlayerRoundComplete();
    engine->UseDevCard(A().PlayerId, second, sixes);
    // A's throw, B's throw and the Alchemist, which counts as a throw of its own.
    ASSERT_EQ(Sent<contract::DiceThrowEvent>().size(), 3u);
    EXPECT_EQ(Sent<contract::DiceThrowEvent>().back().Data.Value1, 6);
    EXPECT_EQ(cardsOfA(), 1u);
    engine->ThrowDice(A().PlayerId);
    // The dropped throw leaves exactly one warning, so the earlier steps must not have logged it.
    EXPECT_EQ(rules.logger->Count("WARNING", "Dice already thrown"), 1);
    // The Alchemist's dice have to count as the turn's throw here too; otherwise the forced move
    // would add a fourth event.
    engine->ForceMovePlayer(A().PlayerId, false);
    EXPECT_EQ(Sent<contract::DiceThrowEvent>().size(), 3u);
}

} // namespace
} // namespace BrimholtGameplay::Testing
