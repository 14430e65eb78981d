/*
 * Resolves tile ids, node ids, corners and corner pairs to pointers into the board's own lists,
 * filling tables from const methods through mutable members. FindNode carries most of the load:
 * the occupancy and place tables first turn a corner into a node, and that node's position in
 * Nodes then indexes a flat table. A table is not refreshed once built, so the board's lists must
 * keep their size and order while the index lives, and a building added after the first Occupied
 * call goes unseen. The lazy filling takes no lock, so an index must not be shared between
 * threads.
 */
#include "engine/rules/board/board_index.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace BrimholtGameplay {

using Models::Map::MapRoadModel;
using Models::Map::NodeModel;

namespace {

Models::Map::GameMapModel& RequireBoard(Models::BrimholtStateModel& state)
{
    // The look-ups dereference board_ without a test, so a state with no map is refused here,
    // while the constructor initialises its first member.
    if (!state.GameMap) {
        throw std::logic_error("The game has no runtime board yet");
    }
    return *state.GameMap;
}

// Sorts by key and keeps the first entry of every key, as a scan of the list would find it. The values point
// into one list in its order, so sorting by key and then value is a stable sort by key, without its buffer.
template <class Key, class Value> void SortKeepingFirst(std::vector<std::pair<Key, Value>>& entries)
{
    // Pairs with equal keys are ordered by pointer: (5, p0), (3, p1), (5, p2) becomes (3, p1), (5,
    // p0), (5, p2), and the erase below then drops (5, p2).
    std::sort(entries.begin(), entries.end());
    entries.erase(
        std::unique(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        entries.end());
}

template <class Key, class Value> Value Lookup(const std::vector<std::pair<Key, Value>>& entries, const Key& key)
{
    // The search needs the order left by SortKeepingFirst. It stops at the first key not below the
    // wanted one, which may be a larger key or the end, hence both tests below.
    auto it = std::lower_bound(entries.begin(), entries.end(), key,
                               [](const auto& entry, const Key& wanted) { return entry.first < wanted; });
    return it != entries.end() && it->first == key ? it->second : nullptr;
}

} // namespace

BoardIndex::BoardIndex(Models::BrimholtStateModel& state) : board_(&RequireBoard(state)), state_(&state) {}

bool BoardIndex::Occupied(const NodeModel& node) const
{
    if (!occupiedBuilt_) {
        occupied_.assign(board_->Nodes.size(), false);
        for (const auto& building : state_->Buildings) {
            // The pointer overload of FindNode turns a null corner into a null node, so a building
            // without a corner, or on one the board does not have, marks nothing.
            if (const NodeModel* found = FindNode(building->NodeCoordinate.get())) {
                occupied_[IndexOf(*found)] = true;
            }
        }
        occupiedBuilt_ = true;
    }
    // The node must be an element of board_->Nodes itself: IndexOf subtracts addresses, so a copy
    // of a node would give a meaningless index.
    return occupied_[IndexOf(node)];
}

BoardIndex::IdKey BoardIndex::KeyOf(const Guid& id)
{
    IdKey key;
    // Copying the bytes avoids alignment and aliasing trouble. The resulting order depends on the
    // machine's byte order, which is fine for sorting and equality within one run but not for
    // storing.
    std::memcpy(&key.first, id.bytes().data(), 8);
    std::memcpy(&key.second, id.bytes().data() + 8, 8);
    return key;
}

const Models::Map::HexModel* BoardIndex::Tile(const Guid& tileId) const
{
    // Calls 1 to 16 scan, hits and misses alike, and call 17 falls through to build the table.
    if (!tilesBuilt_ && tileScans_ < ScansBeforeTable) {
        ++tileScans_;
        if (board_->MapModel) {
            const IdKey wanted = KeyOf(tileId);
            for (const auto& tile : board_->MapModel->Hexes) {
                if (KeyOf(tile.Id) == wanted) {
                    return &tile;
                }
            }
        }
        return nullptr;
    }
    if (!tilesBuilt_) {
        if (board_->MapModel) {
            tiles_.reserve(board_->MapModel->Hexes.size());
            for (const auto& tile : board_->MapModel->Hexes) {
                tiles_.emplace_back(KeyOf(tile.Id), &tile);
            }
            SortKeepingFirst(tiles_);
        }
        // Set even when there is no map model: the table then stays empty and later calls find
        // nothing without trying to build again.
        tilesBuilt_ = true;
    }
    return Lookup(tiles_, KeyOf(tileId));
}

const NodeModel& BoardIndex::NodeById(const Guid& nodeId) const
{
    if (!nodesByIdBuilt_ && nodeIdScans_ < ScansBeforeTable) {
        ++nodeIdScans_;
        const IdKey wanted = KeyOf(nodeId);
        for (const auto& node : board_->Nodes) {
            if (KeyOf(node.Id) == wanted) {
                return node;
            }
        }
        return board_->GetNodeById(nodeId); // throws the board's own error
    }
    // Reached on the 17th call at the earliest, as with tiles. The stored pointers lead into
    // Nodes, so that list must not reallocate afterwards.
    if (!nodesByIdBuilt_) {
        nodesById_.reserve(board_->Nodes.size());
        for (const auto& node : board_->Nodes) {
            nodesById_.emplace_back(KeyOf(node.Id), &node);
        }
        SortKeepingFirst(nodesById_);
        nodesByIdBuilt_ = true;
    }
    if (const NodeModel* node = Lookup(nodesById_, KeyOf(nodeId))) {
        return *node;
    }
    return board_->GetNodeById(nodeId); // throws the board's own error
}

const NodeModel* BoardIndex::FindNode(const Corner& corner) const
{
    // A board corner names its own node: each node holds a corner object of its own, so it is the first and only.
    if (corner.BoardSlot < board_->Nodes.size() && board_->Nodes[corner.BoardSlot].NodeCoordinate.get() == &corner) {
        // BoardSlot is just a hint, checked by range and then by address, so a copied corner that
        // carries a slot number goes on to the searches below.
        return &board_->Nodes[corner.BoardSlot];
    }
    if (!nodesByCornerBuilt_) {
        // With 54 nodes, 108 is rounded up to 128 slots. The spare slots matter: probing in
        // CornerSlot ends at an empty one.
        nodesByCorner_.assign(std::bit_ceil(std::max<std::size_t>(board_->Nodes.size() * 2, 16)), {nullptr, nullptr});
        for (const auto& node : board_->Nodes) {
            if (node.NodeCoordinate) {
                auto& slot = nodesByCorner_[CornerSlot(node.NodeCoordinate.get())];
                if (slot.first == nullptr) { // the first node of a corner wins, as a scan would find it
                    slot = {node.NodeCoordinate.get(), &node};
                }
            }
        }
        nodesByCornerBuilt_ = true;
    }
    // An unknown address lands on an empty slot, whose node is null, and the corner is then
    // compared by value.
    if (const NodeModel* node = nodesByCorner_[CornerSlot(&corner)].second) {
        return node;
    }
    return FindEqualNode(corner);
}

std::size_t BoardIndex::CornerSlot(const Corner* corner) const
{
    // Fibonacci hashing: the product's high bits mix every bit of the address.
    const std::size_t mask = nodesByCorner_.size() - 1;
    // For 128 slots the shift is 64 - 7 = 57, which leaves the top 7 bits, 0 to 127. The minimum
    // of 16 slots keeps the shift at 60 or less; a shift by 64 would be undefined.
    const auto shift = static_cast<unsigned>(64 - std::countr_zero(nodesByCorner_.size()));
    auto index = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(corner) * 0x9e3779b97f4a7c15ULL) >> shift);
    while (nodesByCorner_[index].first != nullptr && nodesByCorner_[index].first != corner) {
        index = (index + 1) & mask;
    }
    // Either the slot that holds the corner or the empty one where it belongs, so filling and
    // reading share this probe.
    return index;
}

const NodeModel* BoardIndex::FindEqualNode(const Corner& corner) const
{
    for (const auto& node : board_->Nodes) {
        if (node.NodeCoordinate && node.NodeCoordinate->Equals(&corner)) {
            return &node;
        }
    }
    return nullptr;
}

void BoardIndex::Build(std::vector<MapRoadModel>& places, PlaceTable& table) const
{
    // The node at index 3 owns slots 18 to 23. They fill from the left, so the first null far end
    // closes a corner's list.
    table.slots.assign(board_->Nodes.size() * SlotsPerCorner, PlaceSlot{});
    auto add = [&](const NodeModel* from, const NodeModel* to, MapRoadModel* place) {
        PlaceSlot* slots = &table.slots[IndexOf(*from) * SlotsPerCorner];
        for (std::size_t k = 0; k < SlotsPerCorner; ++k) {
            if (slots[k].farEnd == to) {
                return; // the first place between two corners wins
            }
            if (slots[k].farEnd == nullptr) {
                slots[k] = {to, place};
                return;
            }
        }
    };
    for (auto& place : places) {
        if (!place.Coordinates) {
            continue;
        }
        const NodeModel* a = FindNode(place.Coordinates->Node1.get());
        const NodeModel* b = FindNode(place.Coordinates->Node2.get());
        if (a != nullptr && b != nullptr) {
            // Entered under both ends, which lets Place search from its first corner alone
            // whatever the order of the two.
            add(a, b, &place);
            add(b, a, &place);
        }
    }
    table.built = true;
}

MapRoadModel* BoardIndex::Place(std::vector<MapRoadModel>& places, PlaceTable& table, const Corner* a,
                                const Corner* b) const
{
    const NodeModel* nodeA = FindNode(a);
    const NodeModel* nodeB = FindNode(b);
    if (nodeA == nullptr || nodeB == nullptr) {
        return nullptr;
    }
    // The table keeps pointers into the list of its first use, so a table must always be paired
    // with the same list, as RoadPlace and BridgePlace do.
    if (!table.built) {
        Build(places, table);
    }
    const PlaceSlot* slots = &table.slots[IndexOf(*nodeA) * SlotsPerCorner];
    for (std::size_t k = 0; k < SlotsPerCorner && slots[k].farEnd != nullptr; ++k) {
        if (slots[k].farEnd == nodeB) {
            return slots[k].place;
        }
    }
    return nullptr;
}

} // namespace BrimholtGameplay
