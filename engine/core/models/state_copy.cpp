/*
 * Copies boards, players and whole game records while keeping their inner sharing: an object
 * reached twice in the original becomes one object reached twice in the copy. CopyMemo does this
 * by looking up the original's address in a table for its kind. A hit hands out another holder of
 * the existing copy; a miss makes the copy in an arena sized beforehand and records it. The
 * storage of the tables stays with the thread between copies. DeepCopy of a record also copies
 * corners and edges, while RollbackCopy leaves both records holding the same coordinate objects.
 */
#include "engine/core/models/state_copy.hpp"

#include <algorithm>
#include <array>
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
    // The four typed kinds get one group each, sized for their count. Modifiers are cloned one at
    // a time, so each is charged the footprint of a merchant fleet modifier plus 16 bytes.
    return CopyGroup<NodeCoordinateModel>::Footprint(sizes.corners) +
           CopyGroup<RoadCoordinateModel>::Footprint(sizes.edges) +
           CopyGroup<BuildingModel>::Footprint(sizes.buildings) + CopyGroup<RoadModel>::Footprint(sizes.roads) +
           sizes.modifiers * modifier;
}

// Slots hold plain words, so the address of a copy is stored as an integer and Copied turns it
// back. Both must use the same T, which holds because each kind has its own table.
template <class T> std::uintptr_t Value(T* copy) noexcept
{
    return reinterpret_cast<std::uintptr_t>(copy);
}
template <class T> T* Copied(std::uintptr_t value) noexcept
{
    return reinterpret_cast<T*>(value);
}

// The modifiers' copies while a copy is made, kept by the thread between copies as the memo's tables are.
std::vector<std::shared_ptr<DevCards::DevCardModifier>>& SpareModifiers()
{
    // Carries only capacity from one copy to the next: Release clears the list before handing it
    // back, so no modifier is kept alive here.
    thread_local std::vector<std::shared_ptr<DevCards::DevCardModifier>> spare;
    return spare;
}

} // namespace

// The swap leaves the spare empty while this table lives, so a second memo on the same thread
// simply allocates storage of its own.
CopyMemo::Table::Table(std::vector<Slot>& spare, std::size_t expected) : spare_(spare)
{
    // Every slot of the spare table is empty: the last memo cleared what it used.
    slots_.swap(spare_);
    // Leaves the table at most half full at the expected count: 7 gives 16 slots, and 100 gives
    // bit_ceil(200) = 256. The size must be a power of two for the mask and shift set in Size.
    const std::size_t wanted = std::bit_ceil(expected < 8 ? std::size_t{16} : expected * 2);
    if (slots_.size() < wanted) {
        slots_.assign(wanted, Slot{});
    }
    Size(slots_.size());
}

CopyMemo::Table::~Table()
{
    // An unused table is still all zero and needs no clearing. Filling a slot has to show in
    // used_, or stale keys would reach the next memo on this thread.
    if (used_ > 0) {
        // Slots are plain words, empty when zero; one memset is several times faster than a loop of stores.
        static_assert(std::is_trivially_copyable_v<Slot>);
        std::memset(static_cast<void*>(slots_.data()), 0, slots_.size() * sizeof(Slot));
    }
    // The larger storage is kept for the next memo. The comparison matters when another memo on
    // the thread has already returned a bigger table.
    if (slots_.size() > spare_.size()) {
        slots_.swap(spare_);
    }
}

void CopyMemo::Table::Size(std::size_t size)
{
    // For 16 slots the mask is 15 and the shift 60; a 64-bit value shifted right by 60 keeps 4
    // bits, an index from 0 to 15.
    mask_ = size - 1;
    shift_ = static_cast<unsigned>(64 - std::countr_zero(size));
}

void CopyMemo::Table::Grow()
{
    // Growing moves the entries to new storage, so slot references taken earlier no longer point
    // into the table.
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    // Must come before the entries are put back, so that the mask and shift fit the doubled
    // length.
    Size(slots_.size());
    for (const auto& slot : old) {
        if (slot.key != nullptr) {
            // The key is not in the new table yet, so Find yields the empty slot meant for it. The
            // number of filled slots does not change.
            Find(slot.key) = slot;
        }
    }
}

std::vector<CopyMemo::Table::Slot>& CopyMemo::Spare(Kind kind)
{
    // One table for each kind and thread, so threads that copy at the same time need no lock here.
    thread_local std::array<std::vector<Table::Slot>, Kinds> spare;
    return spare[kind];
}

CopyMemo::CopyMemo(const CopySizes& sizes, CoordinateCopies coordinates)
    : cornerCopies_(Spare(Corners), sizes.corners), edgeCopies_(Spare(Edges), sizes.edges),
      buildingCopies_(Spare(Buildings), sizes.buildings), roadCopies_(Spare(Roads), sizes.roads),
      modifierCopies_(Spare(Modifiers), sizes.modifiers), shareCoordinates_(coordinates == CoordinateCopies::Shared)
{
    modifiers_.swap(SpareModifiers());
    modifiers_.reserve(sizes.modifiers);
    // Last, so that nothing above can throw past an arena no one would finish.
    arena_ = CopyArena::Start(ArenaBytes(sizes));
    // The destructor does not run for an object whose constructor throws, so from here on a
    // failure has to finish the arena itself.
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

// Also runs after a failed construction, when some groups may not exist yet; resetting an empty
// optional does nothing. Finish comes last, once the memo has let go of its groups and modifiers.
void CopyMemo::Release() noexcept
{
    // The groups and modifiers now live as long as their holders in the copy.
    roads_.reset();
    buildings_.reset();
    edges_.reset();
    corners_.reset();
    // Drops the memo's share of each clone but keeps the capacity, which goes back to the thread
    // if it beats the spare's.
    modifiers_.clear();
    if (modifiers_.capacity() > SpareModifiers().capacity()) {
        modifiers_.swap(SpareModifiers());
    }
    arena_->Finish();
}

namespace {

// The copy of a shared object, from the table of its kind; the memo's New... makes it on first sight.
template <class Table, class Holder, class T, class MakeNew>
inline std::shared_ptr<T> Reach(Table& table, Holder& group, const std::shared_ptr<T>& original, MakeNew&& makeNew)
{
    // Null stays null and must not reach the table, where a null key marks an empty slot.
    if (!original) {
        return nullptr;
    }
    auto& slot = table.Find(original.get());
    // The empty slot is where the new entry belongs, so makeNew gets that very slot and fills it
    // without a second search.
    if (slot.key == nullptr) [[unlikely]] {
        return makeNew(slot, *original);
    }
    return group.Hold(Copied<T>(slot.value));
}

} // namespace

std::shared_ptr<NodeCoordinateModel> CopyMemo::CopyCorner(const std::shared_ptr<NodeCoordinateModel>& original)
{
    return Reach(cornerCopies_, *corners_, original,
                 [this](Table::Slot& slot, const NodeCoordinateModel& o) { return NewCorner(slot, o); });
}

std::shared_ptr<NodeCoordinateModel> CopyMemo::NewCorner(Table::Slot& slot, const NodeCoordinateModel& original)
{
    NodeCoordinateModel* copy = corners_->Make(original);
    // Recorded only once the copy exists, so an exception while making it leaves no entry behind.
    cornerCopies_.Fill(slot, &original, Value(copy));
    return corners_->Hold(copy);
}

std::shared_ptr<RoadCoordinateModel> CopyMemo::CopyEdge(const std::shared_ptr<RoadCoordinateModel>& original)
{
    return Reach(edgeCopies_, *edges_, original,
                 [this](Table::Slot& slot, const RoadCoordinateModel& o) { return NewEdge(slot, o); });
}

std::shared_ptr<RoadCoordinateModel> CopyMemo::NewEdge(Table::Slot& slot, const RoadCoordinateModel& original)
{
    // The corners go to their own table, so the slot stays where it is while they are copied.
    RoadCoordinateModel* copy = edges_->MakeFrom([&] {
        // Both ends go through the corner table, so edges that meet at one corner object in the
        // original also share one corner in the copy.
        return RoadCoordinateModel{original.Id, CopyCorner(original.Node1), CopyCorner(original.Node2)};
    });
    edgeCopies_.Fill(slot, &original, Value(copy));
    return edges_->Hold(copy);
}

std::shared_ptr<BuildingModel> CopyMemo::CopyBuilding(const std::shared_ptr<BuildingModel>& original)
{
    return Reach(buildingCopies_, *buildings_, original,
                 [this](Table::Slot& slot, const BuildingModel& o) { return NewBuilding(slot, o); });
}

std::shared_ptr<BuildingModel> CopyMemo::NewBuilding(Table::Slot& slot, const BuildingModel& original)
{
    // The base part is copied by value. The corner is the original's own object in a shared copy,
    // and otherwise the memo's copy, the same one the board's node gets.
    BuildingModel* copy = buildings_->MakeFrom([&] {
        return BuildingModel{static_cast<const Building::BaseBuildingModel&>(original),
                             shareCoordinates_ ? original.NodeCoordinate : CopyCorner(original.NodeCoordinate)};
    });
    buildingCopies_.Fill(slot, &original, Value(copy));
    return buildings_->Hold(copy);
}

// Serves bridges too: both are RoadModel objects and use the same table and group.
std::shared_ptr<RoadModel> CopyMemo::CopyRoad(const std::shared_ptr<RoadModel>& original)
{
    return Reach(roadCopies_, *roads_, original,
                 [this](Table::Slot& slot, const RoadModel& o) { return NewRoad(slot, o); });
}

std::shared_ptr<RoadModel> CopyMemo::NewRoad(Table::Slot& slot, const RoadModel& original)
{
    RoadModel* copy = roads_->MakeFrom([&] {
        return RoadModel{static_cast<const Building::BaseBuildingModel&>(original),
                         shareCoordinates_ ? original.RoadCoordinateModel : CopyEdge(original.RoadCoordinateModel)};
    });
    roadCopies_.Fill(slot, &original, Value(copy));
    return roads_->Hold(copy);
}

std::shared_ptr<DevCards::DevCardModifier>
CopyMemo::CopyModifier(const std::shared_ptr<DevCards::DevCardModifier>& original)
{
    if (!original) {
        return nullptr;
    }
    // Modifiers differ in type and have no typed group, so the slot holds an index into modifiers_
    // instead of an address.
    Table::Slot& slot = modifierCopies_.Find(original.get());
    if (slot.key != nullptr) {
        return modifiers_[slot.value];
    }
    // Pushed before the slot is filled, so a failing Clone records nothing. The first clone has
    // index 0, which is why the key and not the value tells whether a slot is used.
    modifiers_.push_back(original->Clone(*arena_));
    modifierCopies_.Fill(slot, original.get(), modifiers_.size() - 1);
    return modifiers_.back();
}

namespace {

// Order and length are kept, null entries included, so positions in the copy match those in the
// original.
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
    // A field added to GamePlayerModel needs a line here as well; without one the copy would
    // silently keep the field's default.
    copy.PlayerId = player.PlayerId;
    copy.SafeHand = player.SafeHand;
    copy.LongestRoute = player.LongestRoute;
    copy.PlayerName = player.PlayerName;
    copy.IsBot = player.IsBot;
    copy.ConnectionId = player.ConnectionId;
    copy.OrderIndex = player.OrderIndex;
    copy.PlayerMoved = player.PlayerMoved;
    copy.Resources = player.Resources;
    // The memo returns the copies that the record's own lists get, so a piece stays one object in
    // both places.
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
    // Both lists use one edge table, so an edge that is a road place and a bridge place becomes a
    // single copy.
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
    // A board copied alone gets its own memo, sized for corners and edges only.
    CopyMemo memo(BoardSizes(board));
    return DeepCopy(board, memo);
}

// Sharing is kept within one memo: players copied with the same memo share the copies of what they
// shared before, while separate memos would split them.
GamePlayerModel DeepCopy(const GamePlayerModel& player, CopyMemo& memo)
{
    return CopyPlayer(player, memo);
}

namespace {

// The board with the original's corner and edge objects: only the lists and the values are copied.
Map::GameMapModel SharedBoard(const Map::GameMapModel& board)
{
    Map::GameMapModel copy;
    copy.MapModel = board.MapModel;
    // Takes another share of each corner object, so a change made inside a coordinate shows in
    // both boards, while a changed Weight or IsEmpty stays in one.
    copy.Nodes = board.Nodes;
    copy.Roads = board.Roads;
    copy.Bridges = board.Bridges;
    copy.Islands = board.Islands;
    return copy;
}

BrimholtStateModel CopyState(const BrimholtStateModel& state, CoordinateCopies coordinates)
{
    // Every piece is in the record's list and its owner's, and a road or bridge piece has an edge of its own.
    CopySizes sizes;
    // A shared copy makes no corners or edges, so their counts stay 0 and the arena reserves
    // nothing for them.
    if (coordinates == CoordinateCopies::Own) {
        sizes = state.GameMap ? BoardSizes(*state.GameMap) : CopySizes{};
        // With 70 road places, 10 bridge places, 6 roads and 2 bridges, the estimate is 70 + 10 +
        // 8 = 88 edges.
        sizes.edges += state.Roads.size() + state.Bridges.size();
    }
    sizes.buildings = state.Buildings.size();
    sizes.roads = state.Roads.size() + state.Bridges.size();
    for (const auto& player : state.Players) {
        sizes.modifiers += player.DevCardModifiers.size();
    }
    // One memo must serve the board, the record's lists and all players; otherwise a shared object
    // would be copied once for each of them.
    CopyMemo memo(sizes, coordinates);

    BrimholtStateModel copy;
    // As in CopyPlayer, a new field of the record has to be added to this list by hand.
    copy.RoomId = state.RoomId;
    copy.MatchId = state.MatchId;
    copy.CurrentRound = state.CurrentRound;
    copy.BrimholtStateType = state.BrimholtStateType;
    copy.RoundModel = state.RoundModel;
    copy.MapId = state.MapId;
    copy.CurrentPlayerOrder = state.CurrentPlayerOrder;
    copy.MapModel = state.MapModel;
    if (state.GameMap) {
        copy.GameMap =
            coordinates == CoordinateCopies::Own ? DeepCopy(*state.GameMap, memo) : SharedBoard(*state.GameMap);
    }
    copy.Buildings = CopyList(state.Buildings, [&memo](const auto& b) { return memo.CopyBuilding(b); });
    copy.Roads = CopyList(state.Roads, [&memo](const auto& r) { return memo.CopyRoad(r); });
    copy.Bridges = CopyList(state.Bridges, [&memo](const auto& r) { return memo.CopyRoad(r); });
    copy.Players.reserve(state.Players.size());
    for (const auto& player : state.Players) {
        // These pieces are normally in the memo already. The order would not alter the result,
        // since whichever list comes first makes the copy and the others find it.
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

} // namespace

BrimholtStateModel DeepCopy(const BrimholtStateModel& state)
{
    return CopyState(state, CoordinateCopies::Own);
}

BrimholtStateModel RollbackCopy(const BrimholtStateModel& state)
{
    // Pieces and modifiers are still copied, so changes to them stay apart. The copy preserves the
    // earlier state only while the shared corners and edges are not changed in place.
    return CopyState(state, CoordinateCopies::Shared);
}

} // namespace BrimholtGameplay::Models
