#include "engine/rules/board/building_logic.hpp"

#include "engine/rules/board/map_logic.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "engine/rules/economy/resources_logic.hpp"
#include "tests/engine/rules/rule_harness.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace BrimholtGameplay::Testing {
namespace {

using D = NodeDirectionType;
namespace BT = M::Building;

//      F   P
//  W  L0  L1  L2
//       w   w
struct BuildingFixture
{
    BuildingFixture()
    {
        TestBoard builder;
        l0 = builder.Land(0, 0, 6, Forest);
        l1 = builder.Land(1, 0, 8, Hills);
        l2 = builder.Land(2, 0, 5, Mountain);
        builder.Land(0, -1, 4, Field);
        builder.Land(1, -1, 9, Pasture);
        // The two water tiles lie below l1, which makes both of its lower edges shore. The bridge
        // cases depend on that, while the upper edges of l1 serve as the edges without water.
        builder.Water(0, 1);
        builder.Water(1, 1);
        builder.Port(-1, 0, WoodPort, l0);
        state = builder.Build();
        AddPlayer(*state, 1);
        AddPlayer(*state, 2);
        AddPlayer(*state, 3);
        // The concrete pointer is kept because the tests call BuildingLogic directly.
        // InitializeAll comes after the last Add, so a rule object that resolves another during
        // initialisation finds it registered.
        logic = harness.Add<IBuildingLogic>(std::make_shared<BuildingLogic>());
        harness.Add<IResourcesLogic>(std::make_shared<ResourcesLogic>());
        harness.Add<IPortLogic>(std::make_shared<PortLogic>());
        harness.Add<IMapLogic>(std::make_shared<MapLogic>());
        harness.InitializeAll();
        for (auto& player : state->Players) {
            for (const Guid& r : {Wood, Clay, Wool, Wheat, Ore}) {
                // Ten of each resource keeps a paid request from failing for want of means, so a
                // refusal in the placement table is down to the place. It is also the base for the
                // amounts checked later.
                Give(player, r, 10);
            }
        }
    }

    // Counts from zero, while AddPlayer above is given 1 to 3: P(0) is the player added with
    // number 1.
    M::GamePlayerModel& P(int k) { return state->Players[static_cast<std::size_t>(k)]; }
    // Hands out the board's shared corner object, not a copy, so a test can compare it by pointer
    // with the corner a piece stands on. Neighbouring tiles share corners: l1's BottomRight is
    // also l2's BottomLeft.
    NodeCoordinatePtr Corner(const Guid& tile, D d) const { return CornerOf(*state, tile, d); }
    RoadCoordinatePtr Edge(const Guid& tile, D a, D b) const { return EdgeOf(*state, tile, a, b); }

    // My village on l1's top with a road round to l1's bottom-right; the island is his since set-up.
    void MyNetwork()
    {
        for (auto& island : state->GameMap->Islands) {
            island.AddVisitor(P(0).PlayerId);
        }
        // The roads run Top, TopRight, BottomRight, so the open end is two edges from the village.
        // That is far enough away for a second village there.
        PutBuilding(*state, P(0), Corner(l1, D::Top));
        PutRoad(*state, P(0), Edge(l1, D::Top, D::TopRight));
        PutRoad(*state, P(0), Edge(l1, D::TopRight, D::BottomRight));
    }

    RuleHarness harness;
    std::shared_ptr<BuildingLogic> logic;
    Guid l0, l1, l2;
    StatePtr state;
};

struct PlacementCase
{
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique and made of letters, digits or underscores.
    std::string name;
    // Runs before the snapshot is taken, so whatever it puts on the board does not count as a
    // change made by the request.
    std::function<void(BuildingFixture&)> setUp;
    std::function<void(BuildingFixture&)> request;
    bool accepted;
};

// Carries the parameter and nothing else. The BuildingFixture is a local of the test body because
// the lambdas of a case take it as an argument, and each case thus starts on a fresh board.
class PlacementRequests : public ::testing::TestWithParam<PlacementCase>
{
};

// A request is carried out only on a place of the player's current candidate list; any other request leaves
// the hand, the board and the room as they were.
TEST_P(PlacementRequests, AcceptedOnlyOnCandidatePlaces)
{
    BuildingFixture f;
    GetParam().setUp(f);
    // A copy, not a reference: the comparison after the request needs the hand as it was.
    const auto handBefore = f.P(0).Resources;
    const auto buildingsBefore = f.state->Buildings.size();
    // Roads and bridges are kept in separate lists. Their sum lets one check cover both kinds of
    // request.
    const auto roadsBefore = f.state->Roads.size() + f.state->Bridges.size();
    GetParam().request(f);
    // One difference is enough to count as a change. The hand is part of it because an upgrade may
    // leave the number of pieces alone and show in the payment instead.
    const bool changed = f.state->Buildings.size() != buildingsBefore ||
                         f.state->Roads.size() + f.state->Bridges.size() != roadsBefore ||
                         f.P(0).Resources != handBefore;
    EXPECT_EQ(changed, GetParam().accepted);
    EXPECT_EQ(!f.harness.events->sent.empty(), GetParam().accepted);
    if (!GetParam().accepted) {
        // A refused request must not be saved either, even though the model would be unchanged.
        EXPECT_EQ(f.harness.stores, 0);
    }
}

// The state set here goes together with the last argument of the request: the cases using kPlay
// pass false, those using kSetup pass true. Keep the two in step when adding a case.
const auto kPlay = [](BuildingFixture& f) { f.state->BrimholtStateType = M::BrimholtStateType::PlayerRound; };
const auto kSetup = [](BuildingFixture& f) {
    f.state->BrimholtStateType = M::BrimholtStateType::InitialVillageBuilding;
};

// Many cases come in pairs that differ in one condition, so a refusal can be traced to a single
// rule. The comma in the setUp lambdas merely runs two calls in order, the state first and then
// the pieces. Both helpers capture nothing and live at namespace scope, so the lambdas can use
// them without a capture.
INSTANTIATE_TEST_SUITE_P(
    Placement, PlacementRequests,
    ::testing::Values(
        PlacementCase{"VillageAtOwnRoadEnd", [](auto& f) { kPlay(f), f.MyNetwork(); },
                      [](auto& f) {
                          // Both rules hold here: my second road ends on this corner, and the
                          // nearest village is two edges away.
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Village),
                                                 *f.Corner(f.l1, D::BottomRight), false);
                      },
                      true},
        PlacementCase{"VillageOffTheNetwork", [](auto& f) { kPlay(f), f.MyNetwork(); },
                      [](auto& f) {
                          // No building stands next to this corner, so the refusal comes from the
                          // missing road. The same corner is accepted during set-up below.
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Village),
                                                 *f.Corner(f.l2, D::TopRight), false);
                      },
                      false},
        PlacementCase{"VillageNextToForeignVillage",
                      [](auto& f) {
                          kPlay(f), f.MyNetwork();
                          // Bottom is one edge from BottomRight, so the corner accepted in the
                          // first case is now too close to a village, although my road still
                          // reaches it.
                          PutBuilding(*f.state, f.P(1), f.Corner(f.l1, D::Bottom));
                      },
                      [](auto& f) {
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Village),
                                                 *f.Corner(f.l1, D::BottomRight), false);
                      },
                      false},
        PlacementCase{"SetupVillageOnAnyFreeCorner", kSetup,
                      [](auto& f) {
                          // Needs no road during set-up; this is the corner that was refused as
                          // off the network in a player's round.
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Village),
                                                 *f.Corner(f.l2, D::TopRight), true);
                      },
                      true},
        PlacementCase{"SetupVillageNextToAnother",
                      [](auto& f) { kSetup(f), PutBuilding(*f.state, f.P(1), f.Corner(f.l2, D::Top)); },
                      [](auto& f) {
                          // Top and TopRight of l2 are joined by one edge. On the empty board of
                          // the case before, this same request went through, so the neighbour
                          // alone makes the difference.
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Village),
                                                 *f.Corner(f.l2, D::TopRight), true);
                      },
                      false},
        PlacementCase{"CityUpgradesOwnVillage", [](auto& f) { kPlay(f), f.MyNetwork(); },
                      [](auto& f) {
                          // The upgrade is requested on the village's own corner, which is where a
                          // city may go.
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::City),
                                                 *f.Corner(f.l1, D::Top), false);
                      },
                      true},
        PlacementCase{"CityWithoutVillage", [](auto& f) { kPlay(f), f.MyNetwork(); },
                      [](auto& f) {
                          // My road reaches this corner and a village could stand here, but a city
                          // needs a village to replace.
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::City),
                                                 *f.Corner(f.l1, D::BottomRight), false);
                      },
                      false},
        PlacementCase{"WallOnOwnCity",
                      [](auto& f) {
                          // The city is put down without any road, which shows that a wall asks
                          // for the city alone and not for a network.
                          kPlay(f), PutBuilding(*f.state, f.P(0), f.Corner(f.l1, D::Top), contract::BuildingType::City);
                      },
                      [](auto& f) {
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::CityWall),
                                                 *f.Corner(f.l1, D::Top), false);
                      },
                      true},
        PlacementCase{"WallOnAVillage", [](auto& f) { kPlay(f), f.MyNetwork(); },
                      [](auto& f) {
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::CityWall),
                                                 *f.Corner(f.l1, D::Top), false);
                      },
                      false},
        PlacementCase{"SecondWallOnACity",
                      [](auto& f) {
                          kPlay(f);
                          PutBuilding(*f.state, f.P(0), f.Corner(f.l1, D::Top), contract::BuildingType::City);
                          // The wall is a record of its own on the same corner object as the city,
                          // so the corner holds two pieces before the request.
                          PutBuilding(*f.state, f.P(0), f.Corner(f.l1, D::Top), contract::BuildingType::CityWall);
                      },
                      [](auto& f) {
                          f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::CityWall),
                                                 *f.Corner(f.l1, D::Top), false);
                      },
                      false},
        PlacementCase{"RoadExtendingTheNetwork", [](auto& f) { kPlay(f), f.MyNetwork(); },
                      [](auto& f) {
                          // The edge begins at BottomRight, where my second road ends, so the
                          // network grows from two roads to three.
                          f.logic->PlaceRoad(f.state, f.P(0).PlayerId, *f.Edge(f.l1, D::BottomRight, D::Bottom), false);
                      },
                      true},
        PlacementCase{"RoadOffTheNetwork", [](auto& f) { kPlay(f), f.MyNetwork(); },
                      [](auto& f) {
                          // The network touches l2 on its left side, at TopLeft and BottomLeft.
                          // Neither end of this edge is one of those corners, so the edge is free
                          // but out of reach.
                          f.logic->PlaceRoad(f.state, f.P(0).PlayerId, *f.Edge(f.l2, D::TopRight, D::BottomRight),
                                             false);
                      },
                      false},
        PlacementCase{
            "RoadOnATakenPlace", [](auto& f) { kPlay(f), f.MyNetwork(); },
            [](auto& f) { f.logic->PlaceRoad(f.state, f.P(0).PlayerId, *f.Edge(f.l1, D::Top, D::TopRight), false); },
            false},
        PlacementCase{
            "BridgeOnALandOnlyEdge", [](auto& f) { kPlay(f), f.MyNetwork(); },
            [](auto& f) { f.logic->PlaceBridge(f.state, f.P(0).PlayerId, *f.Edge(f.l1, D::Top, D::TopLeft), false); },
            false},
        // Roads do not extend bridges: the shore edge at the end of my road is no bridge candidate.
        PlacementCase{"BridgeAtTheEndOfARoad", [](auto& f) { kPlay(f), f.MyNetwork(); },
                      [](auto& f) {
                          // The same edge is accepted as a road in RoadExtendingTheNetwork, so
                          // neither its position nor a piece on it explains the refusal.
                          f.logic->PlaceBridge(f.state, f.P(0).PlayerId, *f.Edge(f.l1, D::BottomRight, D::Bottom),
                                               false);
                      },
                      false},
        PlacementCase{"BridgeFromOwnShoreVillage",
                      [](auto& f) { kPlay(f), PutBuilding(*f.state, f.P(0), f.Corner(f.l1, D::Bottom)); },
                      [](auto& f) {
                          // No road or bridge exists yet. The village on Bottom is itself the
                          // starting point, and the edge from there to BottomLeft has water on one
                          // side.
                          f.logic->PlaceBridge(f.state, f.P(0).PlayerId, *f.Edge(f.l1, D::Bottom, D::BottomLeft),
                                               false);
                      },
                      true},
        PlacementCase{
            "SetupRoadBesideOwnVillage",
            [](auto& f) { kSetup(f), PutBuilding(*f.state, f.P(0), f.Corner(f.l2, D::Top)); },
            [](auto& f) { f.logic->PlaceRoad(f.state, f.P(0).PlayerId, *f.Edge(f.l2, D::Top, D::TopRight), true); },
            true},
        PlacementCase{"SetupRoadAwayFromOwnVillage",
                      [](auto& f) { kSetup(f), PutBuilding(*f.state, f.P(0), f.Corner(f.l2, D::Top)); },
                      [](auto& f) {
                          // This edge runs from BottomRight to Bottom and does not touch the
                          // village on Top, which a set-up road has to do.
                          f.logic->PlaceRoad(f.state, f.P(0).PlayerId, *f.Edge(f.l2, D::BottomRight, D::Bottom), true);
                      },
                      false}),
    [](const auto& param) { return param.param.name; });

TEST(PlaceBuilding, CornerNotOnTheBoardFails)
{
    BuildingFixture f;
    M::Coordinates::NodeCoordinateModel nowhere;
    // The id belongs to no tile of the fixture, so the coordinate is well formed but matches no
    // corner.
    nowhere.AttachedHexes.insert(D::Top, TestId(0x77, 1));
    // EXPECT_THROW checks the type but not the text. The inner try compares the message first and
    // then rethrows, since without the rethrow the outer macro would see no exception and fail.
    EXPECT_THROW(
        {
            try {
                f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Village), nowhere, true);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Node not found");
                throw;
            }
        },
        std::runtime_error);
    // A corner that names no tile matches none either.
    EXPECT_THROW(f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Village),
                                        M::Coordinates::NodeCoordinateModel{}, true),
                 std::runtime_error);
}

TEST(PlaceBuilding, PaidVillageStoresPaysAndAnnouncesOnce)
{
    BuildingFixture f;
    f.MyNetwork();
    const auto corner = f.Corner(f.l1, D::BottomRight);
    f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Village), *corner, false);
    // One village from MyNetwork and one from the request.
    ASSERT_EQ(f.state->Buildings.size(), 2u);
    const auto& piece = f.state->Buildings.back();
    EXPECT_EQ(piece->NodeCoordinate, corner) << "the piece stands on the board's own corner object";
    EXPECT_EQ(f.P(0).Buildings.back(), piece) << "one record in both lists";
    // The last argument was false, so the village is paid for: the fixture gave 10 wood and one is
    // gone.
    EXPECT_EQ(Amount(f.P(0), Wood), 9);
    // Two villages stand but the total is 1: the point comes from the one placed through the
    // rules, not from the one put down by the helper.
    EXPECT_EQ(f.P(0).VictoryPoints, 1);
    EXPECT_EQ(f.harness.events->Of<contract::BuildingPlacedEvent>().size(), 1u);
}

TEST(PlaceBuilding, MetropolisRefusedByCultureChangesNothing)
{
    BuildingFixture f;
    PutBuilding(*f.state, f.P(0), f.Corner(f.l1, D::Top), contract::BuildingType::City);
    f.harness.culture->acceptMetropolis = false;
    f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Metropolis), *f.Corner(f.l1, D::Top),
                           true);
    EXPECT_EQ(f.state->Buildings.back()->BuildingType, contract::BuildingType::City);
    EXPECT_TRUE(f.harness.events->sent.empty());
    // Not on a city of his: the culture rules are not even asked.
    f.logic->PlaceBuilding(f.state, f.P(0).PlayerId, BuildingConfig(BuildingType::Metropolis), *f.Corner(f.l2, D::Top),
                           true);
    // The first request was asked and refused, which makes 1. The count has not moved on, so the
    // second was dropped before reaching the culture rules.
    EXPECT_EQ(f.harness.culture->metropolisCalls, 1);
}

TEST(RazeCity, WalledCityLosesWallAndBecomesVillage)
{
    BuildingFixture f;
    auto city = PutBuilding(*f.state, f.P(0), f.Corner(f.l1, D::Top), contract::BuildingType::City);
    PutBuilding(*f.state, f.P(0), f.Corner(f.l1, D::Top), contract::BuildingType::CityWall);
    // Set by hand as the worth of the one city. Razing takes one point off, and the loss of the
    // wall takes none.
    f.P(0).VictoryPoints = 2;
    f.logic->RazeCity(f.state, f.P(0).PlayerId, city->Id);
    // The city is not replaced by a new record: the object returned by PutBuilding is itself
    // turned into a village, and its ConfigId has to follow its type. Of the two records on the
    // corner the wall's is the one removed, from the state's list and from the player's.
    EXPECT_EQ(city->BuildingType, contract::BuildingType::Village);
    EXPECT_EQ(city->ConfigId, BuildingConfig(BuildingType::Village));
    EXPECT_EQ(f.state->Buildings.size(), 1u);
    EXPECT_EQ(f.P(0).Buildings.size(), 1u);
    EXPECT_EQ(f.P(0).VictoryPoints, 1);
    EXPECT_EQ(f.harness.events->Of<contract::BuildingRemovedEvent>().size(), 1u);
    // Compares the whole list, so a second call or a different one fails the test too.
    EXPECT_EQ(f.harness.players->calls, std::vector<std::string>{"UpdateSafeHand"});
}

// One row of the title table. Players are given by index, and an empty optional means that nobody
// holds the title.
struct TitleCase
{
    std::string name;
    std::vector<int> lengths; // stored lengths of players 0, 1, 2
    std::optional<int> holder;
    // The player whose new length is passed in. He need not be the one who gains or loses the
    // title.
    int recalculated;
    int newLength;
    std::optional<int> expectedHolder;
    // Changes from the 10 points each player starts with, in the order of the players.
    std::vector<int> pointDeltas;
    bool titleEvent;
};

class LongestRouteTitle : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(LongestRouteTitle, MovesAsTheLogSays)
{
    const TitleCase& c = GetParam();
    BuildingFixture f;
    for (int k = 0; k < 3; ++k) {
        // The lengths are stored without any roads on the board; UpdateLongestPathPoints works
        // from them and the new length it is given.
        f.P(k).LongestRoute = c.lengths[static_cast<std::size_t>(k)];
        f.P(k).VictoryPoints = 10;
    }
    if (c.holder) {
        f.state->CurrentLongestRoutePlayerId = f.P(*c.holder).PlayerId;
        // Marks the title as already paid out, so that losing it has 2 points to take back.
        // VictoryPoints stays at 10, since the deltas are counted from there.
        f.P(*c.holder).Experience.LongestRoutePoints = 2;
    }
    std::optional<std::size_t> titleEventsBeforeHolderReport;
    // Called while the rules are running. It notes how many title events had been sent when the
    // old holder's points were reported, which turns the order of the two messages into a number:
    // 0 means the report came first, 1 means the event did. It captures by reference, so it must
    // be set before the call below.
    f.harness.players->onVictoryPointReport = [&](const Guid& id) {
        if (c.holder && id == f.P(*c.holder).PlayerId) {
            titleEventsBeforeHolderReport = f.harness.events->Of<contract::GameLongestRouteChangedEvent>().size();
        }
    };
    f.logic->UpdateLongestPathPoints(f.state, f.P(c.recalculated).PlayerId, c.newLength);

    const std::optional<Guid> expectedHolder =
        c.expectedHolder ? std::optional<Guid>(f.P(*c.expectedHolder).PlayerId) : std::nullopt;
    EXPECT_EQ(f.state->CurrentLongestRoutePlayerId, expectedHolder);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(f.P(k).VictoryPoints, 10 + c.pointDeltas[static_cast<std::size_t>(k)]) << "player " << k;
        // An empty expectedHolder equals no index, so with no holder all three players are
        // expected to have 0.
        EXPECT_EQ(f.P(k).Experience.LongestRoutePoints, c.expectedHolder == k ? 2 : 0) << "player " << k;
    }
    const auto events = f.harness.events->Of<contract::GameLongestRouteChangedEvent>();
    ASSERT_EQ(events.size(), c.titleEvent ? 1u : 0u);
    if (c.titleEvent) {
        const std::optional<Guid> previous = c.holder ? std::optional<Guid>(f.P(*c.holder).PlayerId) : std::nullopt;
        EXPECT_EQ(events[0].OldLongestRoutePlayerId, previous);
        EXPECT_EQ(events[0].NewLongestRoutePlayerId, expectedHolder);
        // Every change of points is reported, the loser's first.
        EXPECT_EQ(f.harness.players->victoryPointReports.size(), (c.holder ? 1u : 0u) + (c.expectedHolder ? 1u : 0u));
        // A holder who loses the title to another is reported before the title event, one who loses it to
        // nobody after it.
        if (c.holder) {
            EXPECT_EQ(titleEventsBeforeHolderReport, c.expectedHolder ? 0u : 1u);
        }
    }
    // The length event and the title event are independent. In UnchangedLengthStillRunsTheRule
    // player 1 stays at 2, so no length event is due, yet the title moves.
    const bool lengthChanged = c.lengths[static_cast<std::size_t>(c.recalculated)] != c.newLength;
    EXPECT_EQ(f.harness.events->Of<contract::PlayerLongestRouteChangedEvent>().size(), lengthChanged ? 1u : 0u);
}

// A route must be longer than four, and an equal length does not unseat a holder: at 5 against 5
// player 0 keeps the title, at 6 against 5 player 1 takes it. In
// OthersTiedAheadFirstInPlayersTakes players 1 and 2 both have 6, ahead of the holder's 5, and the
// earlier one wins. In UnchangedLengthStillRunsTheRule the call is about player 1, but player 0's
// stored 6 earns him the vacant title.
INSTANTIATE_TEST_SUITE_P(
    Title, LongestRouteTitle,
    ::testing::Values(TitleCase{"OwnRoadAboveFourTakesItAtOnce", {4, 0, 0}, std::nullopt, 0, 5, 0, {2, 0, 0}, true},
                      TitleCase{"FourIsNotEnough", {3, 0, 0}, std::nullopt, 0, 4, std::nullopt, {0, 0, 0}, false},
                      TitleCase{"TieKeepsTheHolder", {5, 4, 0}, 0, 1, 5, 0, {0, 0, 0}, false},
                      TitleCase{"LongerTakesItFromTheHolder", {5, 5, 0}, 0, 1, 6, 1, {-2, 2, 0}, true},
                      TitleCase{"HolderFallsToFour", {5, 3, 0}, 0, 0, 4, std::nullopt, {-2, 0, 0}, true},
                      TitleCase{"OthersTiedAheadFirstInPlayersTakes", {5, 5, 6}, 0, 1, 6, 1, {-2, 2, 0}, true},
                      TitleCase{"UnchangedLengthStillRunsTheRule", {6, 2, 0}, std::nullopt, 1, 2, 0, {2, 0, 0}, true}),
    [](const auto& param) { return param.param.name; });

TEST(LongestRouteTitle, RoadThatMakesFiveTakesTheTitleAndAForeignVillageCutsIt)
{
    BuildingFixture f;
    auto& me = f.P(0);
    PutBuilding(*f.state, me, f.Corner(f.l1, D::Top));
    // Four roads round l1 from its top, the fifth placed through the rules.
    PutRoad(*f.state, me, f.Edge(f.l1, D::Top, D::TopRight));
    PutRoad(*f.state, me, f.Edge(f.l1, D::TopRight, D::BottomRight));
    PutRoad(*f.state, me, f.Edge(f.l1, D::BottomRight, D::Bottom));
    PutRoad(*f.state, me, f.Edge(f.l1, D::Bottom, D::BottomLeft));
    // Closes the gap to a chain of five: Top, TopRight, BottomRight, Bottom, BottomLeft, TopLeft.
    // Four of the roads bypassed the rules, so the expected 5 requires measuring the whole
    // network, not adding one to a stored length.
    f.logic->PlaceRoad(f.state, me.PlayerId, *f.Edge(f.l1, D::BottomLeft, D::TopLeft), false);
    EXPECT_EQ(f.P(0).LongestRoute, 5);
    EXPECT_EQ(f.state->CurrentLongestRoutePlayerId, f.P(0).PlayerId);

    // Another player settles on the corner between my second and third road: my route is recomputed and cut.
    f.state->BrimholtStateType = M::BrimholtStateType::InitialVillageBuilding;
    // Set-up placement spares the second player a road to this corner. It is two edges from my
    // village on Top, so the distance rule allows it.
    f.logic->PlaceBuilding(f.state, f.P(1).PlayerId, BuildingConfig(BuildingType::Village),
                           *f.Corner(f.l1, D::BottomRight), true);
    // The foreign village splits the chain into two roads before the corner and three after it.
    // The longer part counts, and 3 is not above four, so the title goes to nobody.
    EXPECT_EQ(f.P(0).LongestRoute, 3);
    EXPECT_EQ(f.state->CurrentLongestRoutePlayerId, std::nullopt);
}

TEST(SendAllBuildingsToPlayer, EveryPieceToTheReturningConnectionOnly)
{
    BuildingFixture f;
    f.MyNetwork();
    // Belongs to a different player than the other pieces, and the receiver owns none of them, so
    // the test shows that pieces are sent whoever owns them.
    PutRoad(*f.state, f.P(1), f.Edge(f.l1, D::BottomRight, D::Bottom), contract::BuildingType::Bridge);
    f.logic->SendAllBuildingsToPlayer(f.state, f.P(2).PlayerId);
    const auto& sent = f.harness.events->sent;
    // One village, two roads and one bridge, checked below in that order.
    ASSERT_EQ(sent.size(), 4u);
    for (const auto& s : sent) {
        EXPECT_EQ(s.to, f.P(2).ConnectionId);
    }
    EXPECT_TRUE(sent[0].event.holds<contract::BuildingPlacedEvent>());
    EXPECT_TRUE(sent[1].event.holds<contract::RoadPlacedEvent>());
    EXPECT_TRUE(sent[2].event.holds<contract::RoadPlacedEvent>());
    EXPECT_TRUE(sent[3].event.holds<contract::BridgePlacedEvent>());
    // A bridge has its own event class but shares the message type of roads.
    EXPECT_EQ(sent[3].type, RoomEvent::RoadPlaced);
}

} // namespace
} // namespace BrimholtGameplay::Testing
