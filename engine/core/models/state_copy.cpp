#include "engine/core/models/state_copy.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace BrimholtGameplay::Models {

using Building::BuildingModel;
using Building::RoadModel;
using Coordinates::NodeCoordinateModel;
using Coordinates::RoadCoordinateModel;

namespace {

// Bytes the arena needs for the objects a copy of the given sizes makes.
std::size_t ArenaBytes(const CopySizes& sizes)
{
    // A modifier is at most a few words beside its table pointer.
    constexpr std::size_t modifier = CopyArenaFootprint<DevCards::DevCardModifierMerchantFleet> + 16;
    return CopyGroup<NodeCoordinateModel>::Footprint(sizes.corners) +
           CopyGroup<RoadCoordinateModel>::Footprint(sizes.edges) +
           CopyGroup<BuildingModel>::Footprint(sizes.buildings) + CopyGroup<RoadModel>::Footprint(sizes.roads) +
           sizes.modifiers * modifier;
}

template <class T> std::uintptr_t Value(T* copy) noexcept
{
    return reinterpret_cast<std::uintptr_t>(copy);
}
template <class T> T* Copied(std::uintptr_t value) noexcept
{
    return reinterpret_cast<T*>(value);
}

// The modifiers' copies while a copy is made, kept by the thread between copies as the memo's table is.
std::vector<std::shared_ptr<DevCards::DevCardModifier>>& SpareModifiers()
{
    thread_local std::vector<std::shared_ptr<DevCards::DevCardModifier>> spare;
    return spare;
}

} // namespace

CopyMemo::CopyMemo(const CopySizes& sizes)
{
    // Every slot of the spare table is empty: the last memo cleared what it used.
    slots_.swap(Spare());
    const std::size_t expected = sizes.Objects();
    const std::size_t wanted = std::bit_ceil(expected < 8 ? std::size_t{16} : expected * 2);
    if (slots_.size() < wanted) {
        slots_.assign(wanted, Slot{});
    }
    modifiers_.swap(SpareModifiers());
    modifiers_.reserve(sizes.modifiers);
    // Last, so that nothing above can throw past an arena no one would finish.
    arena_ = CopyArena::Start(ArenaBytes(sizes));
    try {
        corners_.emplace(*arena_, sizes.corners);
        edges_.emplace(*arena_, sizes.edges);
        buildings_.emplace(*arena_, sizes.buildings);
        roads_.emplace(*arena_, sizes.roads);
    } catch (...) {
        Release();
        throw;
    }
}

CopyMemo::~CopyMemo()
{
    Release();
}

void CopyMemo::Release() noexcept
{
    if (used_ > 0) {
        // Slots are plain words, empty when zero; one memset is several times faster than a loop of stores.
        static_assert(std::is_trivially_copyable_v<Slot>);
        std::memset(static_cast<void*>(slots_.data()), 0, slots_.size() * sizeof(Slot));
        used_ = 0;
    }
    if (slots_.size() > Spare().size()) {
        slots_.swap(Spare());
    }
    // The groups and modifiers now live as long as their holders in the copy.
    roads_.reset();
    buildings_.reset();
    edges_.reset();
    corners_.reset();
    modifiers_.clear();
    if (modifiers_.capacity() > SpareModifiers().capacity()) {
        modifiers_.swap(SpareModifiers());
    }
    arena_->Finish();
}

std::vector<CopyMemo::Slot>& CopyMemo::Spare()
{
    thread_local std::vector<Slot> spare;
    return spare;
}

CopyMemo::Slot& CopyMemo::Find(const void* key) noexcept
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

void CopyMemo::Insert(const void* key, std::uintptr_t value)
{
    if ((used_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    Slot& slot = Find(key);
    slot.key = key;
    slot.value = value;
    ++used_;
}

void CopyMemo::Grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const auto& slot : old) {
        if (slot.key != nullptr) {
            Find(slot.key) = slot;
        }
    }
}

std::shared_ptr<NodeCoordinateModel> CopyMemo::CopyCorner(const std::shared_ptr<NodeCoordinateModel>& original)
{
    if (!original) {
        return nullptr;
    }
    if (const Slot& slot = Find(original.get()); slot.key != nullptr) {
        return corners_->Hold(Copied<NodeCoordinateModel>(slot.value));
    }
    NodeCoordinateModel* copy = corners_->Make(*original);
    Insert(original.get(), Value(copy));
    return corners_->Hold(copy);
}

std::shared_ptr<RoadCoordinateModel> CopyMemo::CopyEdge(const std::shared_ptr<RoadCoordinateModel>& original)
{
    if (!original) {
        return nullptr;
    }
    if (const Slot& slot = Find(original.get()); slot.key != nullptr) {
        return edges_->Hold(Copied<RoadCoordinateModel>(slot.value));
    }
    const RoadCoordinateModel& e = *original;
    RoadCoordinateModel* copy = edges_->Make(RoadCoordinateModel{e.Id, CopyCorner(e.Node1), CopyCorner(e.Node2)});
    Insert(original.get(), Value(copy));
    return edges_->Hold(copy);
}

std::shared_ptr<BuildingModel> CopyMemo::CopyBuilding(const std::shared_ptr<BuildingModel>& original)
{
    if (!original) {
        return nullptr;
    }
    if (const Slot& slot = Find(original.get()); slot.key != nullptr) {
        return buildings_->Hold(Copied<BuildingModel>(slot.value));
    }
    const BuildingModel& b = *original;
    BuildingModel* copy = buildings_->Make(
        BuildingModel{static_cast<const Building::BaseBuildingModel&>(b), CopyCorner(b.NodeCoordinate)});
    Insert(original.get(), Value(copy));
    return buildings_->Hold(copy);
}

std::shared_ptr<RoadModel> CopyMemo::CopyRoad(const std::shared_ptr<RoadModel>& original)
{
    if (!original) {
        return nullptr;
    }
    if (const Slot& slot = Find(original.get()); slot.key != nullptr) {
        return roads_->Hold(Copied<RoadModel>(slot.value));
    }
    const RoadModel& r = *original;
    RoadModel* copy =
        roads_->Make(RoadModel{static_cast<const Building::BaseBuildingModel&>(r), CopyEdge(r.RoadCoordinateModel)});
    Insert(original.get(), Value(copy));
    return roads_->Hold(copy);
}

std::shared_ptr<DevCards::DevCardModifier>
CopyMemo::CopyModifier(const std::shared_ptr<DevCards::DevCardModifier>& original)
{
    if (!original) {
        return nullptr;
    }
    if (const Slot& slot = Find(original.get()); slot.key != nullptr) {
        return modifiers_[slot.value];
    }
    modifiers_.push_back(original->Clone(*arena_));
    Insert(original.get(), modifiers_.size() - 1);
    return modifiers_.back();
}

namespace {

template <class T, class CopyOne>
std::vector<std::shared_ptr<T>> CopyList(const std::vector<std::shared_ptr<T>>& list, CopyOne&& copyOne)
{
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& item : list) {
        copy.push_back(copyOne(item));
    }
    return copy;
}

CopySizes BoardSizes(const Map::GameMapModel& board)
{
    // An edge that is a road and a bridge place is one object: the estimate counts it twice.
    return CopySizes{.corners = board.Nodes.size(), .edges = board.Roads.size() + board.Bridges.size()};
}

GamePlayerModel CopyPlayer(const GamePlayerModel& player, CopyMemo& memo)
{
    // Member by member: a plain copy of the player would first take a count on each of the original's pieces.
    GamePlayerModel copy;
    copy.PlayerId = player.PlayerId;
    copy.SafeHand = player.SafeHand;
    copy.LongestRoute = player.LongestRoute;
    copy.PlayerName = player.PlayerName;
    copy.IsBot = player.IsBot;
    copy.ConnectionId = player.ConnectionId;
    copy.OrderIndex = player.OrderIndex;
    copy.PlayerMoved = player.PlayerMoved;
    copy.Resources = player.Resources;
    copy.Buildings = CopyList(player.Buildings, [&memo](const auto& b) { return memo.CopyBuilding(b); });
    copy.Roads = CopyList(player.Roads, [&memo](const auto& r) { return memo.CopyRoad(r); });
    copy.Bridges = CopyList(player.Bridges, [&memo](const auto& r) { return memo.CopyRoad(r); });
    copy.CultureScience = player.CultureScience;
    copy.CultureCommerce = player.CultureCommerce;
    copy.CulturePolitics = player.CulturePolitics;
    copy.DevCards = player.DevCards;
    copy.Experience = player.Experience;
    copy.Disabled = player.Disabled;
    copy.Online = player.Online;
    copy.ColorId = player.ColorId;
    copy.Ports = player.Ports;
    copy.MilitaryPower = player.MilitaryPower;
    copy.HasTurnRaid = player.HasTurnRaid;
    copy.Raid = player.Raid;
    copy.Merchant = player.Merchant;
    copy.VictoryPoints = player.VictoryPoints;
    copy.DevCardModifiers = CopyList(player.DevCardModifiers, [&memo](const auto& m) { return memo.CopyModifier(m); });
    copy.Items = player.Items;
    copy.PlayerState = player.PlayerState;
    return copy;
}

} // namespace

Map::GameMapModel DeepCopy(const Map::GameMapModel& board, CopyMemo& memo)
{
    Map::GameMapModel copy;
    copy.MapModel = board.MapModel;
    copy.Nodes.reserve(board.Nodes.size());
    for (const auto& node : board.Nodes) {
        copy.Nodes.push_back(Map::NodeModel{node.Id, memo.CopyCorner(node.NodeCoordinate), node.Weight});
    }
    for (auto [source, target] : {std::pair{&board.Roads, &copy.Roads}, std::pair{&board.Bridges, &copy.Bridges}}) {
        target->reserve(source->size());
        for (const auto& place : *source) {
            target->push_back(Map::MapRoadModel{memo.CopyEdge(place.Coordinates), place.IsEmpty});
        }
    }
    copy.Islands = board.Islands;
    return copy;
}

Map::GameMapModel DeepCopy(const Map::GameMapModel& board)
{
    CopyMemo memo(BoardSizes(board));
    return DeepCopy(board, memo);
}

GamePlayerModel DeepCopy(const GamePlayerModel& player, CopyMemo& memo)
{
    return CopyPlayer(player, memo);
}

BrimholtStateModel DeepCopy(const BrimholtStateModel& state)
{
    // Every piece is in the record's list and its owner's, and a road or bridge piece has an edge of its own.
    CopySizes sizes = state.GameMap ? BoardSizes(*state.GameMap) : CopySizes{};
    sizes.edges += state.Roads.size() + state.Bridges.size();
    sizes.buildings = state.Buildings.size();
    sizes.roads = state.Roads.size() + state.Bridges.size();
    for (const auto& player : state.Players) {
        sizes.modifiers += player.DevCardModifiers.size();
    }
    CopyMemo memo(sizes);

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
    copy.Buildings = CopyList(state.Buildings, [&memo](const auto& b) { return memo.CopyBuilding(b); });
    copy.Roads = CopyList(state.Roads, [&memo](const auto& r) { return memo.CopyRoad(r); });
    copy.Bridges = CopyList(state.Bridges, [&memo](const auto& r) { return memo.CopyRoad(r); });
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
