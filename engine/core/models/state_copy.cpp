#include "engine/core/models/state_copy.hpp"

#include <bit>
#include <cstdint>
#include <functional>

namespace BrimholtGameplay::Models {

using Building::BuildingModel;
using Building::RoadModel;
using Coordinates::NodeCoordinateModel;
using Coordinates::RoadCoordinateModel;

CopyMemo::CopyMemo(std::size_t expected, std::size_t arenaBytes)
{
    // Every slot of the spare table is empty: the last memo cleared what it used.
    slots_.swap(Spare());
    const std::size_t wanted = std::bit_ceil(expected < 8 ? std::size_t{16} : expected * 2);
    if (slots_.size() < wanted) {
        slots_.assign(wanted, Slot{});
    }
    // Last, so that nothing above can throw past an arena no one would finish.
    arena_ = CopyArena::Start(arenaBytes);
}

CopyMemo::~CopyMemo()
{
    for (std::size_t i = 0; used_ > 0 && i < slots_.size(); ++i) {
        if (slots_[i].key != nullptr) {
            slots_[i] = Slot{};
            --used_;
        }
    }
    if (slots_.size() > Spare().size()) {
        slots_.swap(Spare());
    }
    arena_->Finish();
}

std::vector<CopyMemo::Slot>& CopyMemo::Spare()
{
    thread_local std::vector<Slot> spare;
    return spare;
}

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
    return memo.Share(corner, [&memo](const NodeCoordinateModel& c) { return memo.Make<NodeCoordinateModel>(c); });
}

std::shared_ptr<RoadCoordinateModel> CopyEdge(const std::shared_ptr<RoadCoordinateModel>& edge, CopyMemo& memo)
{
    return memo.Share(edge, [&memo](const RoadCoordinateModel& e) {
        return memo.Make<RoadCoordinateModel>(
            RoadCoordinateModel{e.Id, CopyCorner(e.Node1, memo), CopyCorner(e.Node2, memo)});
    });
}

std::shared_ptr<BuildingModel> CopyBuilding(const std::shared_ptr<BuildingModel>& building, CopyMemo& memo)
{
    return memo.Share(building, [&memo](const BuildingModel& b) {
        auto copy = memo.Make<BuildingModel>();
        static_cast<Building::BaseBuildingModel&>(*copy) = b;
        copy->NodeCoordinate = CopyCorner(b.NodeCoordinate, memo);
        return copy;
    });
}

std::shared_ptr<RoadModel> CopyRoad(const std::shared_ptr<RoadModel>& road, CopyMemo& memo)
{
    return memo.Share(road, [&memo](const RoadModel& r) {
        auto copy = memo.Make<RoadModel>();
        static_cast<Building::BaseBuildingModel&>(*copy) = r;
        copy->RoadCoordinateModel = CopyEdge(r.RoadCoordinateModel, memo);
        return copy;
    });
}

std::shared_ptr<DevCards::DevCardModifier> CopyModifier(const std::shared_ptr<DevCards::DevCardModifier>& modifier,
                                                        CopyMemo& memo)
{
    return memo.Share(modifier, [&memo](const DevCards::DevCardModifier& m) { return m.Clone(memo.Arena()); });
}

template <class T, class CopyOne>
std::vector<std::shared_ptr<T>> CopyList(const std::vector<std::shared_ptr<T>>& list, CopyOne&& copyOne, CopyMemo& memo)
{
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& item : list) {
        copy.push_back(copyOne(item, memo));
    }
    return copy;
}

// Bytes the arena needs for the shared objects reachable from one player's lists.
std::size_t PlayerFootprint(const GamePlayerModel& player)
{
    // A modifier is at most a few words beside its table pointer.
    constexpr std::size_t modifier = CopyArenaFootprint<DevCards::DevCardModifierMerchantFleet> + 16;
    return player.Buildings.size() * CopyArenaFootprint<BuildingModel> +
           (player.Roads.size() + player.Bridges.size()) *
               (CopyArenaFootprint<RoadModel> +
                CopyArenaFootprint<RoadCoordinateModel>)+player.DevCardModifiers.size() *
               modifier;
}

std::size_t BoardFootprint(const Map::GameMapModel& board)
{
    return board.Nodes.size() * CopyArenaFootprint<NodeCoordinateModel> +
           (board.Roads.size() + board.Bridges.size()) * CopyArenaFootprint<RoadCoordinateModel>;
}

std::size_t BoardSharedCount(const Map::GameMapModel& board)
{
    return board.Nodes.size() + board.Roads.size() + board.Bridges.size();
}

GamePlayerModel CopyPlayer(const GamePlayerModel& player, CopyMemo& memo)
{
    // Value members copy as they are; the shared ones are then swapped for their copies.
    GamePlayerModel copy = player;
    for (auto& building : copy.Buildings) {
        building = CopyBuilding(building, memo);
    }
    for (auto& road : copy.Roads) {
        road = CopyRoad(road, memo);
    }
    for (auto& bridge : copy.Bridges) {
        bridge = CopyRoad(bridge, memo);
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
    copy.Nodes.reserve(board.Nodes.size());
    for (const auto& node : board.Nodes) {
        copy.Nodes.push_back(Map::NodeModel{node.Id, CopyCorner(node.NodeCoordinate, memo), node.Weight});
    }
    for (auto [source, target] : {std::pair{&board.Roads, &copy.Roads}, std::pair{&board.Bridges, &copy.Bridges}}) {
        target->reserve(source->size());
        for (const auto& place : *source) {
            target->push_back(Map::MapRoadModel{CopyEdge(place.Coordinates, memo), place.IsEmpty});
        }
    }
    copy.Islands = board.Islands;
    return copy;
}

Map::GameMapModel DeepCopy(const Map::GameMapModel& board)
{
    CopyMemo memo(BoardSharedCount(board), BoardFootprint(board));
    return DeepCopy(board, memo);
}

GamePlayerModel DeepCopy(const GamePlayerModel& player, CopyMemo& memo)
{
    return CopyPlayer(player, memo);
}

BrimholtStateModel DeepCopy(const BrimholtStateModel& state)
{
    // Every piece is in the record's list and its owner's, and a road or bridge piece has an edge of its own.
    std::size_t shared = state.Buildings.size() + state.Roads.size() * 2 + state.Bridges.size() * 2;
    std::size_t bytes = 0;
    if (state.GameMap) {
        shared += BoardSharedCount(*state.GameMap);
        bytes += BoardFootprint(*state.GameMap);
    }
    for (const auto& player : state.Players) {
        shared += player.DevCardModifiers.size();
        bytes += PlayerFootprint(player);
    }
    CopyMemo memo(shared, bytes);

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
    copy.Buildings = CopyList(state.Buildings, CopyBuilding, memo);
    copy.Roads = CopyList(state.Roads, CopyRoad, memo);
    copy.Bridges = CopyList(state.Bridges, CopyRoad, memo);
    copy.Players.reserve(state.Players.size());
    for (const auto& player : state.Players) {
        copy.Players.push_back(CopyPlayer(player, memo));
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
