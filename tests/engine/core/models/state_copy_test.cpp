/*
 * Checks the copies made of a whole game record. DeepCopy has to give new objects throughout while
 * keeping the sharing inside the record: a piece is one object in the record's list and in its
 * owner's, and a corner is one object for nodes, pieces and places. RollbackCopy keeps the board's
 * own corners and edges and copies the rest. Further tests let copies, single objects and the
 * memory behind them end in different orders and on different threads. Identity is checked by
 * comparing pointers, so the records compared have to be alive together.
 */
#include "engine/core/models/models.hpp"
#include "tests/engine/core/support/game_record_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Models {
namespace {

// Pairs each original corner object with the copy's corner object at the same board node.
std::unordered_map<const NodeCoordinateModel*, const NodeCoordinateModel*> CornerPairs(const BrimholtStateModel& a,
                                                                                       const BrimholtStateModel& b)
{
    // Matches nodes by index, so both records need a board with the same number of nodes in the
    // same order. The keys are the original's corners and the values the copy's.
    std::unordered_map<const NodeCoordinateModel*, const NodeCoordinateModel*> pairs;
    for (std::size_t i = 0; i < a.GameMap->Nodes.size(); ++i) {
        pairs[a.GameMap->Nodes[i].NodeCoordinate.get()] = b.GameMap->Nodes[i].NodeCoordinate.get();
    }
    return pairs;
}

// The shared objects a record reaches, by kind.
struct ReachedObjects
{
    // The sets hold plain addresses and own nothing. An object reached by several ways is counted
    // once, so a copy that split a shared object gives a larger set than the original.
    std::unordered_set<const void*> corners;
    std::unordered_set<const void*> edges;
    std::unordered_set<const void*> buildings;
    std::unordered_set<const void*> roads;
    std::unordered_set<const void*> modifiers;

    // Expects an edge that is not null; its two corners are counted along with it.
    void AddEdge(const std::shared_ptr<RoadCoordinateModel>& edge)
    {
        edges.insert(edge.get());
        corners.insert(edge->Node1.get());
        corners.insert(edge->Node2.get());
    }
    void AddPieces(const std::vector<std::shared_ptr<BuildingModel>>& b,
                   const std::vector<std::shared_ptr<RoadModel>>& r1, const std::vector<std::shared_ptr<RoadModel>>& r2)
    {
        for (const auto& building : b) {
            buildings.insert(building.get());
            corners.insert(building->NodeCoordinate.get());
        }
        // Roads and bridges have the same type, so one loop serves both lists; going through
        // pointers avoids copying the vectors.
        for (const auto* list : {&r1, &r2}) {
            for (const auto& road : *list) {
                roads.insert(road.get());
                AddEdge(road->RoadCoordinateModel);
            }
        }
    }
};

// Walks the board, the record's own lists and each player's lists. The record must have a GameMap,
// since it is used without a check.
ReachedObjects Reached(const BrimholtStateModel& state)
{
    ReachedObjects reached;
    for (const auto& node : state.GameMap->Nodes) {
        reached.corners.insert(node.NodeCoordinate.get());
    }
    for (const auto* places : {&state.GameMap->Roads, &state.GameMap->Bridges}) {
        for (const auto& place : *places) {
            reached.AddEdge(place.Coordinates);
        }
    }
    reached.AddPieces(state.Buildings, state.Roads, state.Bridges);
    for (const auto& player : state.Players) {
        reached.AddPieces(player.Buildings, player.Roads, player.Bridges);
        for (const auto& modifier : player.DevCardModifiers) {
            reached.modifiers.insert(modifier.get());
        }
    }
    return reached;
}

// Builds a record with two players and its copy anew for each test. The copy is declared after the
// original because members are initialised in the order of declaration.
class DeepCopyTest : public ::testing::Test
{
  protected:
    BrimholtStateModel original = Testing::BuildRecord({2, 4, 3, 2});
    BrimholtStateModel copy = DeepCopy(original);
};

TEST_F(DeepCopyTest, PiecesStayOneObjectInBothListsAndLeaveTheOriginal)
{
    for (const auto& building : copy.Buildings) {
        const auto& own = copy.GetPlayerById(building->OwnerId).Buildings;
        // The search compares shared pointers, so it succeeds only when the owner holds this very
        // object; a second piece with the same Id would not do.
        EXPECT_NE(std::find(own.begin(), own.end(), building), own.end());
    }
    for (const auto* list : {&copy.Roads, &copy.Bridges}) {
        for (const auto& road : *list) {
            const auto& owner = copy.GetPlayerById(road->OwnerId);
            // The address of the list tells which of the owner's lists belongs to it.
            const auto& own = list == &copy.Roads ? owner.Roads : owner.Bridges;
            EXPECT_NE(std::find(own.begin(), own.end(), road), own.end());
        }
    }
    for (std::size_t i = 0; i < original.Buildings.size(); ++i) {
        EXPECT_NE(copy.Buildings[i], original.Buildings[i]);
        EXPECT_EQ(copy.Buildings[i]->Id, original.Buildings[i]->Id);
    }

    // An upgrade through the owner's list shows in the record's list of the copy only.
    auto& piece = copy.Players[0].Buildings[0];
    piece->BuildingType = contract::BuildingType::Metropolis;
    // Looks the piece up by Id, as its place in the record's list need not be its place in the
    // owner's.
    const auto it =
        std::find_if(copy.Buildings.begin(), copy.Buildings.end(), [&](const auto& b) { return b->Id == piece->Id; });
    EXPECT_EQ((*it)->BuildingType, contract::BuildingType::Metropolis);
    EXPECT_NE(original.Players[0].Buildings[0]->BuildingType, contract::BuildingType::Metropolis);
}

TEST_F(DeepCopyTest, CornersStaySharedByNodesPiecesAndPlaces)
{
    const auto pairs = CornerPairs(original, copy);
    // Used as a set: only the keys matter, and they are the corners that nodes of the copy hold.
    std::unordered_map<const NodeCoordinateModel*, bool> copyCorners;
    for (const auto& node : copy.GameMap->Nodes) {
        copyCorners[node.NodeCoordinate.get()] = true;
        // The keys of pairs are the original's corners, so finding a copy's corner there would
        // mean that the two records share it.
        EXPECT_FALSE(pairs.contains(node.NodeCoordinate.get())) << "a copy corner is an original object";
    }

    for (std::size_t i = 0; i < original.Buildings.size(); ++i) {
        // Stronger than not being shared: the copied piece has to stand on the copy's corner of
        // the same node, not just on some new corner.
        EXPECT_EQ(copy.Buildings[i]->NodeCoordinate.get(), pairs.at(original.Buildings[i]->NodeCoordinate.get()));
    }
    for (std::size_t i = 0; i < original.Roads.size(); ++i) {
        const auto& a = *original.Roads[i]->RoadCoordinateModel;
        const auto& b = *copy.Roads[i]->RoadCoordinateModel;
        // The edge is a new object too, and its ends are again the copy's corners of the matching
        // nodes.
        EXPECT_NE(&a, &b);
        EXPECT_EQ(b.Node1.get(), pairs.at(a.Node1.get()));
        EXPECT_EQ(b.Node2.get(), pairs.at(a.Node2.get()));
    }
    for (const auto* places : {&copy.GameMap->Roads, &copy.GameMap->Bridges}) {
        for (const auto& place : *places) {
            EXPECT_TRUE(copyCorners.contains(place.Coordinates->Node1.get()));
            EXPECT_TRUE(copyCorners.contains(place.Coordinates->Node2.get()));
        }
    }
    // The edge that is both a road and a bridge place is still one object.
    EXPECT_EQ(copy.GameMap->Bridges[0].Coordinates, copy.GameMap->Roads[0].Coordinates);
    EXPECT_NE(copy.GameMap->Roads[0].Coordinates, original.GameMap->Roads[0].Coordinates);

    // A change to a copied corner reaches every holder in the copy and none in the original.
    copy.Buildings[0]->NodeCoordinate->AttachedNodes.clear();
    // The first building and the first node hold one corner, so clearing its nodes through the
    // building shows at the node.
    EXPECT_TRUE(copy.GameMap->Nodes[0].NodeCoordinate->AttachedNodes.empty());
    EXPECT_FALSE(original.GameMap->Nodes[0].NodeCoordinate->AttachedNodes.empty());
}

TEST_F(DeepCopyTest, ModifiersCopyByTheirOwnType)
{
    const auto& before = original.Players[1].DevCardModifiers;
    const auto& after = copy.Players[1].DevCardModifiers;
    // The loop and the casts below use fixed positions in this list, so a shorter copy has to stop
    // the test here.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NE(after[i], before[i]);
        EXPECT_EQ(after[i]->Type(), before[i]->Type());
    }
    // A modifier copied as its base type would lose its own members, and this cast would then give
    // null.
    auto* road = dynamic_cast<DevCardModifierRoad*>(after[1].get());
    ASSERT_NE(road, nullptr);
    road->RoadsCount = 2;
    // The original still has 1 after the copy was set to 2, so the two do not share the modifier.
    EXPECT_EQ(dynamic_cast<DevCardModifierRoad&>(*before[1]).RoadsCount, 1);
    auto* fleet = dynamic_cast<DevCardModifierMerchantFleet*>(after[2].get());
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->ResourceId, dynamic_cast<DevCardModifierMerchantFleet&>(*before[2]).ResourceId);
}

TEST_F(DeepCopyTest, ValuesAreCopiedWhole)
{
    // Changes values in the copy first and then looks at the original, so any part still shared
    // would show the new value there.
    copy.Players[0].Ports[0].ResourceId = NewGuid();
    copy.Players[0].Raid->ReceiverId = NewGuid();
    copy.GameMap->MapModel->Hexes[0].HasRaid = true;
    copy.GameMap->Islands[0].AddVisitor(NewGuid());
    // Flips the flag whatever it was, so the two records differ afterwards exactly when the places
    // are separate.
    copy.GameMap->Roads[5].IsEmpty = !copy.GameMap->Roads[5].IsEmpty;
    EXPECT_NE(original.Players[0].Ports[0].ResourceId, copy.Players[0].Ports[0].ResourceId);
    EXPECT_NE(original.Players[0].Raid->ReceiverId, copy.Players[0].Raid->ReceiverId);
    EXPECT_FALSE(original.GameMap->MapModel->Hexes[0].HasRaid);
    EXPECT_TRUE(original.GameMap->Islands[0].Visitors().empty());
    EXPECT_NE(original.GameMap->Roads[5].IsEmpty, copy.GameMap->Roads[5].IsEmpty);

    EXPECT_EQ(copy.RoomId, original.RoomId);
    EXPECT_EQ(copy.Metropolises.at(BrimholtCultureType::Science).BuildingId,
              original.Metropolises.at(BrimholtCultureType::Science).BuildingId);
    EXPECT_EQ(copy.PlayerWaitMetropolis->PlayerId, original.PlayerWaitMetropolis->PlayerId);
    EXPECT_EQ(copy.CurrentLongestRoutePlayerId, original.CurrentLongestRoutePlayerId);
    EXPECT_EQ(copy.GameOptions->VictoryPoints, 13u);
    EXPECT_EQ(copy.Stats.PlayerStats[1].DiceThrowsStats, original.Stats.PlayerStats[1].DiceThrowsStats);
    EXPECT_EQ(copy.ThrownDices.size(), 1u);
    EXPECT_EQ(copy.BrimholtStateType, BrimholtStateType::PlayerRound);
}

TEST(DeepCopy, SharingWithinTheOriginalIsKeptEvenWhereItIsNotTheBoards)
{
    // Two pieces holding one corner that no board node holds still share it in the copy.
    BrimholtStateModel state;
    // No GameMap is set, so the copy cannot learn this corner from a node and first meets it
    // through a piece.
    auto corner = std::make_shared<NodeCoordinateModel>();
    GamePlayerModel& player = state.Players.emplace_back();
    for (int i = 0; i < 2; ++i) {
        auto building = std::make_shared<BuildingModel>();
        building->Id = NewGuid();
        building->NodeCoordinate = corner;
        state.Buildings.push_back(building);
        player.AddBuilding(building);
    }
    BrimholtStateModel copy = DeepCopy(state);
    EXPECT_EQ(copy.Buildings[0]->NodeCoordinate, copy.Buildings[1]->NodeCoordinate);
    EXPECT_NE(copy.Buildings[0]->NodeCoordinate, corner);
    // The rule of one object in both lists holds without a board as well.
    EXPECT_EQ(copy.Players[0].Buildings[1], copy.Buildings[1]);
    EXPECT_FALSE(copy.GameMap.has_value());
}

TEST(DeepCopy, LateGameRecordKeepsEveryPieceOneObjectAndOutlivesTheOriginal)
{
    // Held by pointer so that the original can be destroyed half-way through the test while the
    // copy lives on.
    auto original = std::make_unique<BrimholtStateModel>(
        Testing::BuildRecord({.players = 4, .buildingsPerPlayer = 12, .roadsPerPlayer = 15, .bridgesPerPlayer = 3}));
    // A piece only its owner holds is copied too, and stays its own object.
    auto loose = std::make_shared<BuildingModel>();
    // This building is in its owner's list only and has no corner. Copying just the record's list
    // and looking pieces up there would miss it.
    loose->Id = NewGuid();
    loose->OwnerId = original->Players[3].PlayerId;
    original->Players[3].AddBuilding(loose);

    BrimholtStateModel copy = DeepCopy(*original);
    // Collects the addresses of the original's pieces; only the keys are used.
    std::unordered_map<const void*, int> originals;
    for (const auto& player : original->Players) {
        for (const auto& b : player.Buildings) {
            originals[b.get()] = 0;
        }
        for (const auto* list : {&player.Roads, &player.Bridges}) {
            for (const auto& r : *list) {
                originals[r.get()] = 0;
            }
        }
    }
    std::unordered_map<const void*, int> corners;
    for (const auto& node : copy.GameMap->Nodes) {
        corners[node.NodeCoordinate.get()] = 0;
    }
    std::unordered_map<const void*, int> seen;
    for (const auto& player : copy.Players) {
        for (const auto& b : player.Buildings) {
            EXPECT_FALSE(originals.contains(b.get()));
            // The loose building has no corner, so null is allowed; a corner that is set must
            // belong to a node of the copy.
            EXPECT_TRUE(!b->NodeCoordinate || corners.contains(b->NodeCoordinate.get()));
            ++seen[b.get()];
        }
        for (const auto* list : {&player.Roads, &player.Bridges}) {
            for (const auto& r : *list) {
                EXPECT_FALSE(originals.contains(r.get()));
                ++seen[r.get()];
            }
        }
    }
    // Equal counts show that no piece was split into two objects and no two pieces were joined
    // into one.
    EXPECT_EQ(seen.size(), originals.size());
    for (const auto* list : {&copy.Roads, &copy.Bridges}) {
        for (const auto& r : *list) {
            // The index operator adds a missing address with 0, so a road that no owner holds
            // fails as 0 instead of 1. A value of 1 also shows that it stands in just one player's
            // lists.
            EXPECT_EQ(seen[r.get()], 1) << "a road of the record's list that no owner holds";
        }
    }
    for (const auto& b : copy.Buildings) {
        EXPECT_EQ(seen[b.get()], 1) << "a building of the record's list that no owner holds";
    }
    EXPECT_EQ(copy.Players[3].Buildings.back()->Id, loose->Id);

    // The copy owns everything it reaches: with the original gone it still reads and writes.
    original.reset();
    // The test's own pointer is a holder of an original piece, so it has to go as well before
    // nothing of the original's pieces is left.
    loose.reset();
    for (auto& b : copy.Buildings) {
        b->BuildingType = contract::BuildingType::Metropolis;
    }
    EXPECT_EQ(copy.Players[0].Buildings[0]->BuildingType, contract::BuildingType::Metropolis);
    EXPECT_EQ(copy.Players[3].Buildings.back()->NodeCoordinate, nullptr);
}

TEST(DeepCopy, PiecesKeptFromACopyOutliveItAndItsCopies)
{
    const BrimholtStateModel original = Testing::BuildRecord({2, 4, 3, 2});
    std::shared_ptr<RoadModel> road;
    std::shared_ptr<DevCardModifier> modifier;
    std::shared_ptr<NodeCoordinateModel> corner;
    {
        BrimholtStateModel copy = DeepCopy(original);
        // A copy of a copy, to show that the second does not lean on the first.
        BrimholtStateModel again = DeepCopy(copy);
        // The road comes from the first copy, the modifier and the corner from the second. Both
        // copies end with this block, and the three pointers are then the only holders.
        road = copy.Roads[0];
        modifier = again.Players[1].DevCardModifiers[1];
        corner = again.GameMap->Nodes[5].NodeCoordinate;
    }
    // Each object keeps what it reaches; the rest of its copy is gone.
    EXPECT_EQ(road->Id, original.Roads[0]->Id);
    // The corner is reached through the road and its edge, neither of which may depend on the
    // record that is gone.
    EXPECT_EQ(road->RoadCoordinateModel->Node1->AttachedNodes,
              original.Roads[0]->RoadCoordinateModel->Node1->AttachedNodes);
    EXPECT_EQ(dynamic_cast<DevCardModifierRoad&>(*modifier).RoadsCount, 1);
    EXPECT_EQ(corner->AttachedNodes, original.GameMap->Nodes[5].NodeCoordinate->AttachedNodes);
    road->RoadCoordinateModel->Node2->AttachedNodes.clear();
    EXPECT_FALSE(original.Roads[0]->RoadCoordinateModel->Node2->AttachedNodes.empty());
}

// Gives the player's plain values settings that a new player does not have, then compares each in
// the copy. A value added to GamePlayerModel needs a line in both halves, or a copy that forgets
// it goes unnoticed.
TEST(DeepCopy, EveryValueOfAPlayerReachesTheCopy)
{
    BrimholtStateModel state;
    GamePlayerModel& p = state.Players.emplace_back();
    p.PlayerId = NewGuid();
    p.SafeHand = 9;
    p.LongestRoute = 6;
    // A name this long is stored outside the string object, so the check also covers text that
    // needs memory of its own.
    p.PlayerName = "A name longer than the short string buffer";
    p.IsBot = true;
    p.ConnectionId = "connection";
    p.OrderIndex = 3;
    p.PlayerMoved = true;
    p.Resources = {{NewGuid(), 4}};
    p.CultureScience = 1;
    p.CultureCommerce = 2;
    p.CulturePolitics = 3;
    p.DevCards = {DevCardModel{.Id = NewGuid(), .QuantityInDeck = 2}};
    p.Experience.MerchantTokenPoints = 1;
    p.Disabled = true;
    p.Online = true;
    p.ColorId = NewGuid();
    p.Ports = {PortModel{.Id = NewGuid()}};
    p.MilitaryPower = 5;
    p.HasTurnRaid = true;
    p.Raid = RaidModel{.HexId = NewGuid()};
    p.Merchant = MerchantModel{.ResourceId = NewGuid()};
    p.VictoryPoints = 11;
    p.Items = {PlayerGameItemModel{.ItemConfigId = NewGuid(), .ItemType = ItemType::Dice}};
    p.PlayerState = GamePlayerState::AFK;

    const BrimholtStateModel copy = DeepCopy(state);
    const GamePlayerModel& c = copy.Players.at(0);
    EXPECT_EQ(c.PlayerId, p.PlayerId);
    EXPECT_EQ(c.SafeHand, 9);
    EXPECT_EQ(c.LongestRoute, 6);
    EXPECT_EQ(c.PlayerName, p.PlayerName);
    EXPECT_TRUE(c.IsBot);
    EXPECT_EQ(c.ConnectionId, "connection");
    EXPECT_EQ(c.OrderIndex, 3);
    EXPECT_TRUE(c.PlayerMoved);
    EXPECT_EQ(c.Resources, p.Resources);
    // Three different levels compared one by one, so tracks swapped with each other would be
    // noticed too.
    EXPECT_EQ(std::tuple(c.CultureScience, c.CultureCommerce, c.CulturePolitics), std::tuple(1, 2, 3));
    ASSERT_EQ(c.DevCards.size(), 1u);
    EXPECT_EQ(c.DevCards[0].Id, p.DevCards[0].Id);
    EXPECT_EQ(c.DevCards[0].QuantityInDeck, 2);
    EXPECT_EQ(c.Experience.MerchantTokenPoints, 1);
    EXPECT_TRUE(c.Disabled);
    EXPECT_TRUE(c.Online);
    EXPECT_EQ(c.ColorId, p.ColorId);
    ASSERT_EQ(c.Ports.size(), 1u);
    EXPECT_EQ(c.Ports[0].Id, p.Ports[0].Id);
    EXPECT_EQ(c.MilitaryPower, 5);
    EXPECT_TRUE(c.HasTurnRaid);
    ASSERT_TRUE(c.Raid.has_value());
    EXPECT_EQ(c.Raid->HexId, p.Raid->HexId);
    ASSERT_TRUE(c.Merchant.has_value());
    EXPECT_EQ(c.Merchant->ResourceId, p.Merchant->ResourceId);
    EXPECT_EQ(c.VictoryPoints, 11);
    ASSERT_EQ(c.Items.size(), 1u);
    EXPECT_EQ(c.Items[0].ItemConfigId, p.Items[0].ItemConfigId);
    EXPECT_EQ(c.Items[0].ItemType, ItemType::Dice);
    EXPECT_EQ(c.PlayerState, GamePlayerState::AFK);
}

// Corners off the board and pieces that only their owners hold are more than the copy expects: they go to further
// runs of their groups and keep every sharing rule.
TEST(DeepCopy, MoreObjectsThanExpectedKeepTheirSharing)
{
    BrimholtStateModel original = Testing::BuildRecord({2, 4, 3, 2});
    // Adds 40 corners, each with two buildings and one road on it, and alternates between the
    // players. Each of the two therefore gains 20 corners, 40 buildings and 20 roads.
    for (int i = 0; i < 40; ++i) {
        auto corner = std::make_shared<NodeCoordinateModel>();
        corner->AttachedNodes = {NewGuid(), NewGuid(), NewGuid(), NewGuid()};
        GamePlayerModel& owner = original.Players[static_cast<std::size_t>(i % 2)];
        for (int j = 0; j < 2; ++j) {
            auto building = std::make_shared<BuildingModel>();
            building->Id = NewGuid();
            building->OwnerId = owner.PlayerId;
            building->NodeCoordinate = corner;
            owner.AddBuilding(building);
        }
        auto road = std::make_shared<RoadModel>();
        road->Id = NewGuid();
        road->OwnerId = owner.PlayerId;
        // Both ends are the same corner, which is no real edge but makes it easy to see whether
        // the copy keeps the two ends as one object.
        road->RoadCoordinateModel = std::make_shared<RoadCoordinateModel>(RoadCoordinateModel{i, corner, corner});
        owner.AddRoad(road);
    }

    BrimholtStateModel copy = DeepCopy(original);
    for (std::size_t p = 0; p < 2; ++p) {
        const auto& before = original.Players[p];
        const auto& after = copy.Players[p];
        ASSERT_EQ(after.Buildings.size(), before.Buildings.size());
        ASSERT_EQ(after.Roads.size(), before.Roads.size());
        // The added buildings are the last 40 of the list. The two on one corner were added one
        // after the other, so a step of 2 visits each pair once, at i and i + 1.
        for (std::size_t i = before.Buildings.size() - 40; i < before.Buildings.size(); i += 2) {
            const auto& corner = after.Buildings[i]->NodeCoordinate;
            EXPECT_EQ(after.Buildings[i + 1]->NodeCoordinate, corner);
            EXPECT_NE(corner, before.Buildings[i]->NodeCoordinate);
            EXPECT_EQ(corner->AttachedNodes, before.Buildings[i]->NodeCoordinate->AttachedNodes);
            EXPECT_EQ(corner->AttachedNodes.size(), 4u);
        }
        // The last 20 roads are the ones added above.
        for (std::size_t i = before.Roads.size() - 20; i < before.Roads.size(); ++i) {
            const auto& edge = *after.Roads[i]->RoadCoordinateModel;
            EXPECT_EQ(edge.Node1, edge.Node2);
            EXPECT_NE(edge.Node1, before.Roads[i]->RoadCoordinateModel->Node1);
            EXPECT_EQ(edge.Id, before.Roads[i]->RoadCoordinateModel->Id);
        }
    }
    // A change to a copied corner reaches its other holder in the copy and nothing in the original.
    const auto& last = copy.Players[0].Buildings;
    last.back()->NodeCoordinate->AttachedNodes.clear();
    // The last two buildings form a pair on one corner, so clearing it through the one shows
    // through the other.
    EXPECT_TRUE(last[last.size() - 2]->NodeCoordinate->AttachedNodes.empty());
    EXPECT_EQ(original.Players[0].Buildings.back()->NodeCoordinate->AttachedNodes.size(), 4u);
}

// Each copy starts from an empty memo, also after an earlier copy on the thread outgrew what it expected: two copies
// of one record, one after the other, share no object of any kind, and each holds one object per original object.
TEST(DeepCopy, CopiesOneAfterAnotherShareNothing)
{
    // The second round repeats the check with many more objects than the record itself has, to
    // cover a memo that had to grow.
    for (const bool outgrown : {false, true}) {
        BrimholtStateModel original = Testing::BuildRecord({2, 4, 3, 2});
        if (outgrown) {
            // Pieces only their owners hold, on corners and edges off the board: more than the copy expects.
            for (int i = 0; i < 40; ++i) {
                GamePlayerModel& owner = original.Players[static_cast<std::size_t>(i % 2)];
                auto building = std::make_shared<BuildingModel>();
                building->Id = NewGuid();
                building->NodeCoordinate = std::make_shared<NodeCoordinateModel>();
                owner.AddBuilding(building);
                auto road = std::make_shared<RoadModel>();
                road->Id = NewGuid();
                // One end is the building's corner and the other a new one. Each turn of the loop
                // thus adds a building, a road, an edge and two corners.
                road->RoadCoordinateModel = std::make_shared<RoadCoordinateModel>(
                    RoadCoordinateModel{i, building->NodeCoordinate, std::make_shared<NodeCoordinateModel>()});
                owner.AddRoad(road);
            }
        }
        const BrimholtStateModel first = DeepCopy(original);
        // Both copies stay alive to the end of the round. If the first were gone, its memory could
        // be used again and equal addresses would mean nothing.
        const BrimholtStateModel second = DeepCopy(original);
        const ReachedObjects before = Reached(original);
        const ReachedObjects a = Reached(first);
        const ReachedObjects b = Reached(second);
        // Pointers to members let one loop run the same checks on each kind of object and name the
        // kind when a check fails.
        const std::pair<const char*, std::unordered_set<const void*> ReachedObjects::*> kinds[] = {
            {"corner", &ReachedObjects::corners},
            {"edge", &ReachedObjects::edges},
            {"building", &ReachedObjects::buildings},
            {"road", &ReachedObjects::roads},
            {"modifier", &ReachedObjects::modifiers}};
        for (const auto& [kind, objects] : kinds) {
            // Equal sizes mean one copied object for each original: a larger set would show lost
            // sharing, a smaller one objects joined by mistake.
            EXPECT_EQ((a.*objects).size(), (before.*objects).size()) << kind << (outgrown ? ", outgrown" : "");
            EXPECT_EQ((b.*objects).size(), (before.*objects).size()) << kind << (outgrown ? ", outgrown" : "");
            for (const void* object : b.*objects) {
                EXPECT_FALSE((a.*objects).contains(object)) << kind << (outgrown ? ", outgrown" : "");
                // The second copy is held against the first and also against the original.
                EXPECT_FALSE((before.*objects).contains(object)) << kind << (outgrown ? ", outgrown" : "");
            }
        }
    }
}

// The computer player takes the copy to its thread: whichever thread lets go last, what is still held stays whole
// (the sanitizers see a late use or a leak).
TEST(DeepCopy, ObjectsTakenFromACopyOutliveItOnEitherThread)
{
    const BrimholtStateModel original =
        Testing::BuildRecord({.players = 4, .buildingsPerPlayer = 12, .roadsPerPlayer = 15, .bridgesPerPlayer = 3});
    // In the first round the copy ends on another thread while this one keeps the objects; in the
    // second the other thread changes the objects and the copy ends here.
    for (const bool copyDiesAway : {true, false}) {
        auto copy = std::make_unique<BrimholtStateModel>(DeepCopy(original));
        // Takes one object of each of several kinds out of the copy, each with its own shared
        // pointer, before the copy goes.
        std::shared_ptr<NodeCoordinateModel> corner = copy->Roads[3]->RoadCoordinateModel->Node2;
        std::shared_ptr<RoadCoordinateModel> place = copy->GameMap->Bridges[1].Coordinates;
        std::shared_ptr<BuildingModel> building = copy->Players[2].Buildings[4];
        // The list may be empty, and a null pointer is fine here: resetting it at the end does
        // nothing.
        std::shared_ptr<DevCardModifier> modifier =
            copy->Players[1].DevCardModifiers.empty() ? nullptr : copy->Players[1].DevCardModifiers[0];
        if (copyDiesAway) {
            // The copy is moved into the thread's function and destroyed there. The join makes
            // sure that this is over before the objects are read below.
            std::thread([moved = std::move(copy)]() mutable { moved.reset(); }).join();
        } else {
            std::thread([&] {
                corner->AttachedNodes.clear();
                place->Id = -1;
            }).join();
            // Follows the join, so the writes of the other thread are complete before the copy is
            // destroyed.
            copy.reset();
        }
        EXPECT_EQ(building->Id, original.Players[2].Buildings[4]->Id);
        EXPECT_EQ(building->NodeCoordinate->AttachedNodes,
                  original.Players[2].Buildings[4]->NodeCoordinate->AttachedNodes);
        EXPECT_NE(place->Node1, nullptr);
        // The corner was cleared only in the round where the copy ends on this thread, so it is
        // empty exactly when copyDiesAway is false.
        EXPECT_EQ(corner->AttachedNodes.empty(), !copyDiesAway);
        // Moves the last pointers to yet another thread and releases them there one by one, with
        // the building going before the corner and the edge.
        std::thread([held = std::move(corner), edge = std::move(place), piece = std::move(building),
                     kept = std::move(modifier)]() mutable {
            piece.reset();
            held.reset();
            edge.reset();
            kept.reset();
        }).join();
    }
}

// Objects of a group are destroyed once each, all together, when the last holder of any of them lets go; further
// runs of the group are destroyed with the first.
TEST(CopyGroup, ItsObjectsGoTogetherWithTheirLastHolder)
{
    // Adds one to an outside counter when it is destroyed. It cannot be copied, so the counter
    // stands for the objects made in the group and no temporary ones.
    struct Counted
    {
        explicit Counted(int* destroyed) : destroyed_(destroyed) {}
        Counted(const Counted&) = delete;
        ~Counted() { ++*destroyed_; }
        int* destroyed_;
    };
    // The first object, one from the middle and the last one take their turn as the one that is
    // held longest.
    for (const std::size_t lastHolder : {std::size_t{0}, std::size_t{13}, std::size_t{19}}) {
        int destroyed = 0;
        std::vector<std::shared_ptr<Counted>> holders;
        CopyArena* arena = CopyArena::Start(64);
        {
            // Set up for 2 objects but given 20, so the group has to go on into further runs. The
            // block ends the group holder before Finish is called on the arena.
            CopyGroupHolder<Counted> group(*arena, 2);
            for (int i = 0; i < 20; ++i) {
                holders.push_back(group.Hold(group.Make(&destroyed)));
            }
        }
        arena->Finish();
        for (std::size_t i = 0; i < holders.size(); ++i) {
            if (i != lastHolder) {
                holders[i].reset();
            }
        }
        // Nineteen of the twenty pointers are gone, yet nothing is destroyed: an object of a group
        // lives as long as any of its neighbours is held.
        EXPECT_EQ(destroyed, 0) << lastHolder;
        std::thread([&] { holders[lastHolder].reset(); }).join();
        // Exactly 20: fewer would mean objects left behind, more would mean some were destroyed
        // twice.
        EXPECT_EQ(destroyed, 20) << lastHolder;
    }
}

// The copy put back when a step fails: the record's own corners and edges, pieces and values of its own. Put back
// over a record a step changed half-way, the record is as it was, standing on the very corners it stood on.
TEST(RollbackCopy, SharesTheBoardsCornersAndEdgesAndPutsBackEverythingElse)
{
    BrimholtStateModel state = Testing::BuildRecord({2, 4, 3, 2});
    // Taken before the copy is made, so it can be held against both the copy and the record that
    // is put back.
    const auto before = Reached(state);
    // Keeps its own pointer to the piece, so the change further down reaches the original object
    // in place, as a step of the game would.
    const auto upgraded = state.Buildings[0];
    const auto typeBefore = upgraded->BuildingType;
    const auto resourcesBefore = state.Players[0].Resources;
    const bool placeBefore = state.GameMap->Roads[5].IsEmpty;
    const std::size_t roadsBefore = state.Players[1].Roads.size();

    BrimholtStateModel rollback = RollbackCopy(state);
    const auto copied = Reached(rollback);
    // The opposite of DeepCopy: the sets hold addresses, so equality means the very same corner
    // and edge objects.
    EXPECT_EQ(copied.corners, before.corners);
    EXPECT_EQ(copied.edges, before.edges);
    for (const auto& building : copied.buildings) {
        // Pieces do have to be new objects, because a step changes them in place and would
        // otherwise change the rollback copy as well.
        EXPECT_FALSE(before.buildings.contains(building));
    }
    for (const auto& road : copied.roads) {
        EXPECT_FALSE(before.roads.contains(road));
    }
    EXPECT_EQ(copied.buildings.size(), before.buildings.size());
    EXPECT_EQ(copied.roads.size(), before.roads.size());
    for (const auto& building : rollback.Buildings) {
        const auto& own = rollback.GetPlayerById(building->OwnerId).Buildings;
        EXPECT_NE(std::find(own.begin(), own.end(), building), own.end()) << "a piece is one object in both lists";
    }

    // A step changes the record in place and breaks off.
    upgraded->BuildingType = contract::BuildingType::Metropolis;
    // The changes cover a value of a player, a flag on the board and the length of a list, next to
    // the piece changed above.
    state.Players[0].Resources.clear();
    state.GameMap->Roads[5].IsEmpty = !placeBefore;
    state.Players[1].Roads.pop_back();
    EXPECT_EQ(rollback.Buildings[0]->BuildingType, typeBefore) << "the step's change reached the copy";

    // Moving the copy back replaces the whole record. The pieces that were changed are let go, and
    // the untouched ones from the copy take their place.
    state = std::move(rollback);
    EXPECT_EQ(state.Buildings[0]->BuildingType, typeBefore);
    EXPECT_EQ(state.Players[0].Resources, resourcesBefore);
    EXPECT_EQ(state.GameMap->Roads[5].IsEmpty, placeBefore);
    EXPECT_EQ(state.Players[1].Roads.size(), roadsBefore);
    const auto after = Reached(state);
    // The restored record stands on the same corner objects, so pointers to them held elsewhere
    // still belong to the board.
    EXPECT_EQ(after.corners, before.corners);
    EXPECT_EQ(after.edges, before.edges);
}

// The arena's memory goes with the last of its objects, whichever comes last: an object let go while its copy is
// still being made, the copy's end, or objects let go on another thread (the sanitizers see a leak or a late use).
TEST(CopyArena, ItsMemoryGoesWithItsLastObjectWhetherBeforeOrAfterTheCopyEnds)
{
    for (const bool keepOne : {false, true}) {
        CopyArena* arena = CopyArena::Start(64);
        // Two objects, so that one can go before Finish while the other decides which case is
        // tested. There are no expectations here: a mistake shows as a leak or a late use.
        auto early = MakeInArena<NodeCoordinateModel>(*arena);
        auto kept = MakeInArena<NodeCoordinateModel>(*arena);
        // Letting this object go while the arena is still open must not release the memory, as
        // kept still lies in it.
        early.reset();
        if (!keepOne) {
            kept.reset();
        }
        // Without keepOne no object is left at this point, so the memory has to go with this call;
        // with keepOne it has to wait for the last object.
        arena->Finish();
        if (keepOne) {
            std::thread([object = std::move(kept)]() mutable { object.reset(); }).join();
        }
    }
    // An arena in which nothing was made has to be released by Finish alone.
    CopyArena::Start(16)->Finish();
}

} // namespace
} // namespace BrimholtGameplay::Models
