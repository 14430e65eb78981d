#include "engine/core/models/models.hpp"
#include "tests/engine/core/support/game_record_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <unordered_map>

namespace BrimholtGameplay::Models {
namespace {

// Pairs each original corner object with the copy's corner object at the same board node.
std::unordered_map<const NodeCoordinateModel*, const NodeCoordinateModel*> CornerPairs(const BrimholtStateModel& a,
                                                                                       const BrimholtStateModel& b)
{
    std::unordered_map<const NodeCoordinateModel*, const NodeCoordinateModel*> pairs;
    for (std::size_t i = 0; i < a.GameMap->Nodes.size(); ++i) {
        pairs[a.GameMap->Nodes[i].NodeCoordinate.get()] = b.GameMap->Nodes[i].NodeCoordinate.get();
    }
    return pairs;
}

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
        EXPECT_NE(std::find(own.begin(), own.end(), building), own.end());
    }
    for (const auto* list : {&copy.Roads, &copy.Bridges}) {
        for (const auto& road : *list) {
            const auto& owner = copy.GetPlayerById(road->OwnerId);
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
    const auto it =
        std::find_if(copy.Buildings.begin(), copy.Buildings.end(), [&](const auto& b) { return b->Id == piece->Id; });
    EXPECT_EQ((*it)->BuildingType, contract::BuildingType::Metropolis);
    EXPECT_NE(original.Players[0].Buildings[0]->BuildingType, contract::BuildingType::Metropolis);
}

TEST_F(DeepCopyTest, CornersStaySharedByNodesPiecesAndPlaces)
{
    const auto pairs = CornerPairs(original, copy);
    std::unordered_map<const NodeCoordinateModel*, bool> copyCorners;
    for (const auto& node : copy.GameMap->Nodes) {
        copyCorners[node.NodeCoordinate.get()] = true;
        EXPECT_FALSE(pairs.contains(node.NodeCoordinate.get())) << "a copy corner is an original object";
    }

    for (std::size_t i = 0; i < original.Buildings.size(); ++i) {
        EXPECT_EQ(copy.Buildings[i]->NodeCoordinate.get(), pairs.at(original.Buildings[i]->NodeCoordinate.get()));
    }
    for (std::size_t i = 0; i < original.Roads.size(); ++i) {
        const auto& a = *original.Roads[i]->RoadCoordinateModel;
        const auto& b = *copy.Roads[i]->RoadCoordinateModel;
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
    EXPECT_TRUE(copy.GameMap->Nodes[0].NodeCoordinate->AttachedNodes.empty());
    EXPECT_FALSE(original.GameMap->Nodes[0].NodeCoordinate->AttachedNodes.empty());
}

TEST_F(DeepCopyTest, ModifiersCopyByTheirOwnType)
{
    const auto& before = original.Players[1].DevCardModifiers;
    const auto& after = copy.Players[1].DevCardModifiers;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NE(after[i], before[i]);
        EXPECT_EQ(after[i]->Type(), before[i]->Type());
    }
    auto* road = dynamic_cast<DevCardModifierRoad*>(after[1].get());
    ASSERT_NE(road, nullptr);
    road->RoadsCount = 2;
    EXPECT_EQ(dynamic_cast<DevCardModifierRoad&>(*before[1]).RoadsCount, 1);
    auto* fleet = dynamic_cast<DevCardModifierMerchantFleet*>(after[2].get());
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->ResourceId, dynamic_cast<DevCardModifierMerchantFleet&>(*before[2]).ResourceId);
}

TEST_F(DeepCopyTest, ValuesAreCopiedWhole)
{
    copy.Players[0].Ports[0].ResourceId = NewGuid();
    copy.Players[0].Raid->ReceiverId = NewGuid();
    copy.GameMap->MapModel->Hexes[0].HasRaid = true;
    copy.GameMap->Islands[0].AddVisitor(NewGuid());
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
    EXPECT_EQ(copy.Players[0].Buildings[1], copy.Buildings[1]);
    EXPECT_FALSE(copy.GameMap.has_value());
}

TEST(DeepCopy, LateGameRecordKeepsEveryPieceOneObjectAndOutlivesTheOriginal)
{
    auto original = std::make_unique<BrimholtStateModel>(
        Testing::BuildRecord({.players = 4, .buildingsPerPlayer = 12, .roadsPerPlayer = 15, .bridgesPerPlayer = 3}));
    // A piece only its owner holds is copied too, and stays its own object.
    auto loose = std::make_shared<BuildingModel>();
    loose->Id = NewGuid();
    loose->OwnerId = original->Players[3].PlayerId;
    original->Players[3].AddBuilding(loose);

    BrimholtStateModel copy = DeepCopy(*original);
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
    EXPECT_EQ(seen.size(), originals.size());
    for (const auto* list : {&copy.Roads, &copy.Bridges}) {
        for (const auto& r : *list) {
            EXPECT_EQ(seen[r.get()], 1) << "a road of the record's list that no owner holds";
        }
    }
    for (const auto& b : copy.Buildings) {
        EXPECT_EQ(seen[b.get()], 1) << "a building of the record's list that no owner holds";
    }
    EXPECT_EQ(copy.Players[3].Buildings.back()->Id, loose->Id);

    // The copy owns everything it reaches: with the original gone it still reads and writes.
    original.reset();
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
        BrimholtStateModel again = DeepCopy(copy);
        road = copy.Roads[0];
        modifier = again.Players[1].DevCardModifiers[1];
        corner = again.GameMap->Nodes[5].NodeCoordinate;
    }
    // Each object keeps what it reaches; the rest of its copy is gone.
    EXPECT_EQ(road->Id, original.Roads[0]->Id);
    EXPECT_EQ(road->RoadCoordinateModel->Node1->AttachedNodes,
              original.Roads[0]->RoadCoordinateModel->Node1->AttachedNodes);
    EXPECT_EQ(dynamic_cast<DevCardModifierRoad&>(*modifier).RoadsCount, 1);
    EXPECT_EQ(corner->AttachedNodes, original.GameMap->Nodes[5].NodeCoordinate->AttachedNodes);
    road->RoadCoordinateModel->Node2->AttachedNodes.clear();
    EXPECT_FALSE(original.Roads[0]->RoadCoordinateModel->Node2->AttachedNodes.empty());
}

// The arena's memory goes with the last of its objects, whichever comes last: an object let go while its copy is
// still being made, the copy's end, or objects let go on another thread (the sanitizers see a leak or a late use).
TEST(CopyArena, ItsMemoryGoesWithItsLastObjectWhetherBeforeOrAfterTheCopyEnds)
{
    for (const bool keepOne : {false, true}) {
        CopyArena* arena = CopyArena::Start(64);
        auto early = MakeInArena<NodeCoordinateModel>(*arena);
        auto kept = MakeInArena<NodeCoordinateModel>(*arena);
        early.reset();
        if (!keepOne) {
            kept.reset();
        }
        arena->Finish();
        if (keepOne) {
            std::thread([object = std::move(kept)]() mutable { object.reset(); }).join();
        }
    }
    CopyArena::Start(16)->Finish();
}

} // namespace
} // namespace BrimholtGameplay::Models
