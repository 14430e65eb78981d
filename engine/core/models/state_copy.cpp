#include "engine/core/models/state_copy.hpp"

#include <bit>
#include <cstdint>
#include <functional>

namespace BrimholtGameplay::Models {

using Building::BuildingModel;
using Building::RoadModel;
using Coordinates::NodeCoordinateModel;
using Coordinates::RoadCoordinateModel;

CopyMemo::CopyMemo(std::size_t expected) : slots_(std::bit_ceil(expected < 8 ? std::size_t{16} : expected * 2)) {}

CopyMemo::Slot& CopyMemo::Find(const void* key)
{
    const std::size_t mask = slots_.size() - 1;
    // Fibonacci hashing: the product's high bits mix every bit of the address.
    const auto shift = static_cast<unsigned>(64 - std::countr_zero(slots_.size()));
    std::size_t index =
        static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) * 0x9e3779b97f4a7c15ULL) >> shift);
    while (slots_[index].key != nullptr && slots_[index].key != key) {
        index = (index + 1) & mask;
    }
    return slots_[index];
}

void CopyMemo::Insert(const void* key, std::shared_ptr<void> copy)
{
    if ((used_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    Slot& slot = Find(key);
    slot.key = key;
    slot.copy = std::move(copy);
    ++used_;
}

void CopyMemo::Grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (auto& slot : old) {
        if (slot.key != nullptr) {
            Slot& target = Find(slot.key);
            target.key = slot.key;
            target.copy = std::move(slot.copy);
        }
    }
}

namespace {

std::shared_ptr<NodeCoordinateModel> CopyCorner(const std::shared_ptr<NodeCoordinateModel>& corner, CopyMemo& memo)
{
    return memo.Share(corner, [](const NodeCoordinateModel& c) { return std::make_shared<NodeCoordinateModel>(c); });
}

std::shared_ptr<RoadCoordinateModel> CopyEdge(const std::shared_ptr<RoadCoordinateModel>& edge, CopyMemo& memo)
{
    return memo.Share(edge, [&memo](const RoadCoordinateModel& e) {
        auto copy = std::make_shared<RoadCoordinateModel>();
        copy->Id = e.Id;
        copy->Node1 = CopyCorner(e.Node1, memo);
        copy->Node2 = CopyCorner(e.Node2, memo);
        return copy;
    });
}

// The pieces of one copy live in one block per kind, every one still an object of its own: the block is reserved
// for every list a piece may be reached from, so the objects never move while the copy is made.
struct PiecePools
{
    PiecePools(std::size_t buildingCount, std::size_t roadCount)
        : buildings(std::make_shared<std::vector<BuildingModel>>()), roads(std::make_shared<std::vector<RoadModel>>())
    {
        buildings->reserve(buildingCount);
        roads->reserve(roadCount);
    }
    std::shared_ptr<std::vector<BuildingModel>> buildings;
    std::shared_ptr<std::vector<RoadModel>> roads;
};

// A piece in its block while the block has room (the objects must never move), else one of its own.
template <class T> std::shared_ptr<T> NewPiece(const std::shared_ptr<std::vector<T>>* block)
{
    if (block != nullptr && (*block)->size() < (*block)->capacity()) {
        return std::shared_ptr<T>(*block, &(*block)->emplace_back());
    }
    return std::make_shared<T>();
}

std::shared_ptr<BuildingModel> CopyBuilding(const std::shared_ptr<BuildingModel>& building, CopyMemo& memo,
                                            PiecePools* pools)
{
    return memo.Share(building, [&memo, pools](const BuildingModel& b) {
        auto copy = NewPiece(pools ? &pools->buildings : nullptr);
        static_cast<Building::BaseBuildingModel&>(*copy) = b;
        copy->NodeCoordinate = CopyCorner(b.NodeCoordinate, memo);
        return copy;
    });
}

std::shared_ptr<RoadModel> CopyRoad(const std::shared_ptr<RoadModel>& road, CopyMemo& memo, PiecePools* pools)
{
    return memo.Share(road, [&memo, pools](const RoadModel& r) {
        auto copy = NewPiece(pools ? &pools->roads : nullptr);
        static_cast<Building::BaseBuildingModel&>(*copy) = r;
        copy->RoadCoordinateModel = CopyEdge(r.RoadCoordinateModel, memo);
        return copy;
    });
}

std::shared_ptr<DevCards::DevCardModifier> CopyModifier(const std::shared_ptr<DevCards::DevCardModifier>& modifier,
                                                        CopyMemo& memo)
{
    return memo.Share(modifier, [](const DevCards::DevCardModifier& m) { return m.Clone(); });
}

template <class T, class CopyOne>
std::vector<std::shared_ptr<T>> CopyList(const std::vector<std::shared_ptr<T>>& list, CopyOne&& copyOne, CopyMemo& memo,
                                         PiecePools* pools)
{
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& item : list) {
        copy.push_back(copyOne(item, memo, pools));
    }
    return copy;
}

GamePlayerModel CopyPlayer(const GamePlayerModel& player, CopyMemo& memo, PiecePools* pools)
{
    // Value members copy as they are; the shared ones are then swapped for their copies.
    GamePlayerModel copy = player;
    for (auto& building : copy.Buildings) {
        building = CopyBuilding(building, memo, pools);
    }
    for (auto& road : copy.Roads) {
        road = CopyRoad(road, memo, pools);
    }
    for (auto& bridge : copy.Bridges) {
        bridge = CopyRoad(bridge, memo, pools);
    }
    for (auto& modifier : copy.DevCardModifiers) {
        modifier = CopyModifier(modifier, memo);
    }
    return copy;
}

} // namespace

Map::GameMapModel DeepCopy(const Map::GameMapModel& board, CopyMemo& memo)
{
    Map::GameMapModel copy;
    copy.MapModel = board.MapModel;
    // The board's corners and edges are copied into one block each, every one still an object of its own:
    // one allocation instead of one per corner, and the copy is freed as quickly.
    auto corners = std::make_shared<std::vector<NodeCoordinateModel>>();
    corners->reserve(board.Nodes.size()); // at most one corner a node, so the objects never move
    copy.Nodes.reserve(board.Nodes.size());
    for (const auto& node : board.Nodes) {
        auto corner = memo.Share(node.NodeCoordinate, [&corners](const NodeCoordinateModel& c) {
            corners->push_back(c);
            return std::shared_ptr<NodeCoordinateModel>(corners, &corners->back());
        });
        copy.Nodes.push_back(Map::NodeModel{node.Id, std::move(corner), node.Weight});
    }
    auto edges = std::make_shared<std::vector<RoadCoordinateModel>>();
    edges->reserve(board.Roads.size() + board.Bridges.size());
    for (auto [source, target] : {std::pair{&board.Roads, &copy.Roads}, std::pair{&board.Bridges, &copy.Bridges}}) {
        target->reserve(source->size());
        for (const auto& place : *source) {
            auto edge = memo.Share(place.Coordinates, [&edges, &memo](const RoadCoordinateModel& e) {
                edges->push_back(RoadCoordinateModel{e.Id, CopyCorner(e.Node1, memo), CopyCorner(e.Node2, memo)});
                return std::shared_ptr<RoadCoordinateModel>(edges, &edges->back());
            });
            target->push_back(Map::MapRoadModel{std::move(edge), place.IsEmpty});
        }
    }
    copy.Islands = board.Islands;
    return copy;
}

Map::GameMapModel DeepCopy(const Map::GameMapModel& board)
{
    CopyMemo memo(board.Nodes.size() + board.Roads.size() + board.Bridges.size());
    return DeepCopy(board, memo);
}

GamePlayerModel DeepCopy(const GamePlayerModel& player, CopyMemo& memo)
{
    return CopyPlayer(player, memo, nullptr);
}

BrimholtStateModel DeepCopy(const BrimholtStateModel& state)
{
    std::size_t shared = state.Buildings.size() + state.Roads.size() * 2 + state.Bridges.size() * 2;
    if (state.GameMap) {
        shared += state.GameMap->Nodes.size() + state.GameMap->Roads.size() + state.GameMap->Bridges.size();
    }
    CopyMemo memo(shared);
    std::size_t buildingCount = state.Buildings.size();
    std::size_t roadCount = state.Roads.size() + state.Bridges.size();
    for (const auto& player : state.Players) {
        buildingCount += player.Buildings.size();
        roadCount += player.Roads.size() + player.Bridges.size();
    }
    PiecePools pools(buildingCount, roadCount);

    BrimholtStateModel copy;
    copy.RoomId = state.RoomId;
    copy.MatchId = state.MatchId;
    copy.CurrentRound = state.CurrentRound;
    copy.BrimholtStateType = state.BrimholtStateType;
    copy.RoundModel = state.RoundModel;
    copy.MapId = state.MapId;
    copy.CurrentPlayerOrder = state.CurrentPlayerOrder;
    copy.MapModel = state.MapModel;
    if (state.GameMap) {
        copy.GameMap = DeepCopy(*state.GameMap, memo);
    }
    copy.Buildings = CopyList(state.Buildings, CopyBuilding, memo, &pools);
    copy.Roads = CopyList(state.Roads, CopyRoad, memo, &pools);
    copy.Bridges = CopyList(state.Bridges, CopyRoad, memo, &pools);
    copy.Players.reserve(state.Players.size());
    for (const auto& player : state.Players) {
        copy.Players.push_back(CopyPlayer(player, memo, &pools));
    }
    copy.ThrownDices = state.ThrownDices;
    copy.DevCards = state.DevCards;
    copy.BarbarianStep = state.BarbarianStep;
    copy.Metropolises = state.Metropolises;
    copy.PortAuthorityPlayerId = state.PortAuthorityPlayerId;
    copy.PlayerWaitMetropolis = state.PlayerWaitMetropolis;
    copy.Stats = state.Stats;
    copy.GameOptions = state.GameOptions;
    copy.EndTurnTimeUtc = state.EndTurnTimeUtc;
    copy.CurrentLongestRoutePlayerId = state.CurrentLongestRoutePlayerId;
    copy.DiceThrownThisTurn = state.DiceThrownThisTurn;
    return copy;
}

} // namespace BrimholtGameplay::Models
