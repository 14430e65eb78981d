/*
 * Turns a map's tiles into a list of shared corners. Each tile proposes its six corners, each
 * described by three (direction, tile id) entries, and proposals with the same entries are merged
 * so that a corner exists once. Only then are adjacent corners linked, through an index from entry
 * to corner, because the links store the ids of surviving corners. Merging relies on neighbour
 * links that agree from both sides; nothing here checks that.
 */
#include "engine/core/board/node_factory.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace BrimholtGameplay::Board {

using Models::Coordinates::NodeCoordinateModel;
using Models::Map::HexModel;
using Models::Map::MapModel;
using Models::Map::NodeModel;

namespace {

using D = NodeDirectionType;
using H = HexDirection;

// Which tile a pair names: a neighbour of T in a direction, or T itself.
struct TileRef
{
    bool self;
    H neighbor;
};
// The direction is a filler that TileId ignores when self is true.
constexpr TileRef Self{true, H::TopRight};
constexpr TileRef Nb(H direction)
{
    return {false, direction};
}

struct Pair
{
    TileRef tile;
    D direction;
};

// For the corner of T in each direction (in NodeDirectionType order), the three pairs naming it.
constexpr std::array<std::array<Pair, 3>, 6> CreationPairs{{
    {{{Nb(H::TopLeft), D::BottomRight}, {Nb(H::TopRight), D::BottomLeft}, {Self, D::Top}}},
    {{{Nb(H::TopLeft), D::Bottom}, {Nb(H::Left), D::TopRight}, {Self, D::TopLeft}}},
    {{{Nb(H::Right), D::TopLeft}, {Nb(H::TopRight), D::Bottom}, {Self, D::TopRight}}},
    {{{Nb(H::BottomLeft), D::TopRight}, {Nb(H::BottomRight), D::TopLeft}, {Self, D::Bottom}}},
    {{{Nb(H::BottomLeft), D::Top}, {Nb(H::Left), D::BottomRight}, {Self, D::BottomLeft}}},
    {{{Nb(H::Right), D::BottomLeft}, {Nb(H::BottomRight), D::Top}, {Self, D::BottomRight}}},
}};

// For the corner of T in each direction, the pairs under which its adjacent corners are sought.
constexpr std::array<std::array<Pair, 8>, 6> AdjacencyPairs{{
    {{{Nb(H::Left), D::TopRight},
      {Nb(H::TopLeft), D::Bottom},
      {Nb(H::TopLeft), D::TopRight},
      {Nb(H::TopRight), D::TopLeft},
      {Nb(H::TopRight), D::Bottom},
      {Nb(H::Right), D::TopLeft},
      {Self, D::TopLeft},
      {Self, D::TopRight}}},
    {{{Nb(H::BottomLeft), D::Top},
      {Nb(H::Left), D::BottomRight},
      {Nb(H::Left), D::Top},
      {Nb(H::TopLeft), D::BottomLeft},
      {Nb(H::TopLeft), D::BottomRight},
      {Nb(H::TopRight), D::BottomLeft},
      {Self, D::Top},
      {Self, D::BottomLeft}}},
    {{{Nb(H::TopLeft), D::BottomRight},
      {Nb(H::TopRight), D::BottomLeft},
      {Nb(H::TopRight), D::BottomRight},
      {Nb(H::Right), D::Top},
      {Nb(H::Right), D::BottomLeft},
      {Nb(H::BottomRight), D::Top},
      {Self, D::Top},
      {Self, D::BottomRight}}},
    {{{Nb(H::Right), D::BottomLeft},
      {Nb(H::BottomRight), D::Top},
      {Nb(H::BottomRight), D::BottomLeft},
      {Nb(H::BottomLeft), D::Top},
      {Nb(H::BottomLeft), D::BottomRight},
      {Nb(H::Left), D::BottomRight},
      {Self, D::BottomLeft},
      {Self, D::BottomRight}}},
    {{{Nb(H::BottomRight), D::TopLeft},
      {Nb(H::BottomLeft), D::TopRight},
      {Nb(H::BottomLeft), D::TopLeft},
      {Nb(H::Left), D::Bottom},
      {Nb(H::Left), D::TopRight},
      {Nb(H::TopLeft), D::Bottom},
      {Self, D::TopLeft},
      {Self, D::Bottom}}},
    {{{Nb(H::TopRight), D::Bottom},
      {Nb(H::Right), D::TopLeft},
      {Nb(H::Right), D::Bottom},
      {Nb(H::BottomRight), D::TopRight},
      {Nb(H::BottomRight), D::TopLeft},
      {Nb(H::BottomLeft), D::TopRight},
      {Self, D::TopRight},
      {Self, D::Bottom}}},
}};

// Together with the order of map.Hexes, this order decides which proposal of a corner comes first,
// and so the order of Nodes and the BoardSlot values.
constexpr std::array<D, 6> AllDirections{D::Top, D::TopLeft, D::TopRight, D::Bottom, D::BottomLeft, D::BottomRight};

// Returns a reference into the tile, so the tile must outlive it. The id is empty where the tile
// has no neighbour on that side.
const Guid& TileId(const HexModel& tile, const TileRef& ref)
{
    return ref.self ? tile.Id : tile.Neighbors[static_cast<std::size_t>(ref.neighbor)];
}

// Selects the row in CreationPairs and AdjacencyPairs, so reordering NodeDirectionType means
// reordering both tables.
std::size_t DirectionIndex(D direction)
{
    return static_cast<std::size_t>(direction);
}

// A key for one (direction, tile id) entry.
struct EntryKey
{
    D direction;
    Guid tileId;
    friend bool operator==(const EntryKey&, const EntryKey&) = default;
};

struct EntryKeyHash
{
    std::size_t operator()(const EntryKey& key) const noexcept
    {
        return GuidHash{}(key.tileId) * 31u + static_cast<std::size_t>(key.direction);
    }
};

// A corner made from one tile always has three entries in three distinct directions, so two
// such corners are equal under NodeEqualityComparer exactly when their entries are the same
// set: the entries sorted by direction are a key that agrees with the comparer.
struct CornerKey
{
    std::array<EntryKey, 3> entries;
    friend bool operator==(const CornerKey&, const CornerKey&) = default;
};

struct CornerKeyHash
{
    std::size_t operator()(const CornerKey& key) const noexcept
    {
        std::size_t hash = 0;
        for (const auto& entry : key.entries) {
            // The result depends on entry order, so equal corners hash alike only because KeyOf
            // sorts them first. Overflow simply wraps, as the type is unsigned.
            hash = hash * 1000003u ^ EntryKeyHash {}(entry);
        }
        return hash;
    }
};

// Expects exactly three attached hexes: a fourth would write past the array, and fewer would leave
// default entries in the key. Sorting is needed because each tile inserts the same three entries
// in a different order.
CornerKey KeyOf(const NodeCoordinateModel& corner)
{
    CornerKey key{};
    std::size_t i = 0;
    for (const auto& [direction, id] : corner.AttachedHexes) {
        key.entries[i++] = {direction, id};
    }
    std::sort(key.entries.begin(), key.entries.end(),
              [](const EntryKey& a, const EntryKey& b) { return a.direction < b.direction; });
    return key;
}

// Gives every proposal its own coordinate object, since copies of a NodeModel share the one behind
// the pointer. A proposal that loses the merge is dropped together with its id.
NodeModel NewCorner()
{
    NodeModel node;
    node.Id = NewGuid();
    node.NodeCoordinate = std::make_shared<NodeCoordinateModel>();
    node.Weight = 0;
    return node;
}

} // namespace

// A null node or a node without a coordinate equals nothing, not even another null.
bool NodeEqualityComparer::operator()(const NodeModel* first, const NodeModel* second) const noexcept
{
    if (first == nullptr || second == nullptr || !first->NodeCoordinate || !second->NodeCoordinate) {
        return false;
    }
    int matches = 0;
    for (const auto& [direction, id] : first->NodeCoordinate->AttachedHexes) {
        auto it = second->NodeCoordinate->AttachedHexes.find(direction);
        if (it == second->NodeCoordinate->AttachedHexes.end() || it->second != id) {
            return false;
        }
        ++matches;
    }
    return matches == 3;
}

NodeFactory::NodeFactory(BoardErrorLog errorLog) : errorLog_(std::move(errorLog)) {}

Models::Map::GameMapModel NodeFactory::GenerateRuntimeModel(const MapModel& mapModel)
{
    Models::Map::GameMapModel board;
    board.Nodes = CreateNodes(mapModel);
    for (std::size_t i = 0; i < board.Nodes.size(); ++i) {
        // BoardSlot is the corner's index in Nodes, so it holds only while that list is neither
        // reordered nor shortened.
        board.Nodes[i].NodeCoordinate->BoardSlot = i;
    }
    return board;
}

std::vector<NodeModel> NodeFactory::CreateNodes(const MapModel& map) const
{
    // 1. Creation and 2. merge: the first corner made of every equal group survives, in order.
    std::vector<NodeModel> nodes;
    // Large maps come to roughly two corners per tile because most corners are shared by three.
    // This is only a capacity hint: a long single row needs more, and the vector then grows.
    nodes.reserve(map.Hexes.size() * 2 + 8);
    std::unordered_map<CornerKey, std::size_t, CornerKeyHash> merged;
    merged.reserve(map.Hexes.size() * 3);
    for (const auto& tile : map.Hexes) {
        for (const D direction : AllDirections) {
            NodeModel corner = NewCorner();
            for (const auto& pair : CreationPairs[DirectionIndex(direction)]) {
                // For T's Top corner the entries are (top-left neighbour, BottomRight), (top-right
                // neighbour, BottomLeft) and (T, Top). The top-right neighbour builds the same
                // three for its BottomLeft corner, so the two merge. At the map's edge the missing
                // neighbour enters as an empty id on both sides, and they still match.
                corner.NodeCoordinate->AttachedHexes.insert(pair.direction, TileId(tile, pair.tile));
            }
            if (merged.emplace(KeyOf(*corner.NodeCoordinate), nodes.size()).second) {
                nodes.push_back(std::move(corner));
            }
        }
    }

    // First corner holding each entry (GetNode), and first tile of each id.
    std::unordered_map<EntryKey, std::size_t, EntryKeyHash> byEntry;
    byEntry.reserve(nodes.size() * 3);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const auto& [direction, id] : nodes[i].NodeCoordinate->AttachedHexes) {
            // Entries with an empty id recur along the map's edge and the first corner keeps them;
            // the adjacency step skips empty ids, so it never looks up a neighbour through them.
            // Indexes are stable now that nodes has stopped growing.
            byEntry.emplace(EntryKey{direction, id}, i);
        }
    }
    std::unordered_map<Guid, const HexModel*, GuidHash> tiles;
    for (const auto& tile : map.Hexes) {
        tiles.emplace(tile.Id, &tile);
    }

    // 3. Adjacency.
    for (const auto& tile : map.Hexes) {
        for (const D direction : AllDirections) {
            // Should be found for each tile, because the row for a direction includes the tile
            // itself under that same direction.
            auto own = byEntry.find(EntryKey{direction, tile.Id});
            for (const auto& pair : AdjacencyPairs[DirectionIndex(direction)]) {
                // Declared outside the try block so that the handler can still name the neighbour
                // in its log entry.
                const Guid& tileId = TileId(tile, pair.tile);
                try {
                    if (tileId == Guid{}) {
                        continue;
                    }
                    auto other = tiles.find(tileId);
                    // A neighbour id that names no tile of the map is skipped rather than treated
                    // as an error.
                    if (other == tiles.end()) {
                        continue;
                    }
                    auto neighbor = byEntry.find(EntryKey{pair.direction, other->second->Id});
                    if (neighbor == byEntry.end()) {
                        continue;
                    }
                    if (own == byEntry.end()) {
                        throw std::logic_error("Corner of tile " + ToString(tile.Id) + " not found");
                    }
                    auto& attached = nodes[own->second].NodeCoordinate->AttachedNodes;
                    const Guid& neighborId = nodes[neighbor->second].Id;
                    // The eight pairs overlap: for the Top corner three name the tile's TopLeft
                    // corner, three its TopRight and two the corner between both upper neighbours.
                    // Other tiles sharing the corner repeat them too, so without this test ids
                    // would be listed several times.
                    if (std::find(attached.begin(), attached.end(), neighborId) == attached.end()) {
                        attached.push_back(neighborId);
                    }
                } catch (const std::exception& error) {
                    if (errorLog_) {
                        errorLog_(error, "Error while assigning node to neighbor: {NeighborId}", {ToString(tileId)});
                    }
                    // Rethrown whether or not a log is set, so the caller never gets a partly
                    // linked list.
                    throw;
                }
            }
        }
    }
    return nodes;
}

} // namespace BrimholtGameplay::Board
