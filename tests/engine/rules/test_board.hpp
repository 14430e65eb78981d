/*
 * Turns a few calls that place tiles into a game state the rules can work on. TestBoard gathers
 * the hexes and an index of their spots; Build links the neighbours, derives the corners and then
 * runs the board preparation, while Unprepared stops after the links. The free functions find
 * corners and edges in a built state and add players and pieces to it. Corners are compared as
 * objects, so a corner must come from the same state it is used with. The functions that put
 * pieces check no rule and charge nothing.
 */
#pragma once

// Small hand-built boards for the rule tests: tiles placed by axial coordinates (pointy-top hexes), corners
// and their adjacency derived from the geometry, places and islands by the board preparation steps. Pieces
// are put on the board directly, the way the placing rules leave them: one object in the state's list and
// in its owner's, on the board's own corner objects.

#include "engine/core/models/models.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/rules/board/board_preparation.hpp"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Testing {

namespace M = Models;
using contract::NodeDirectionType;

// Fixed ids so that failures print readably.
inline Guid TestId(std::uint8_t tag, std::uint8_t number)
{
    // The tag keeps families of objects apart: the first tile and the first corner both have
    // number 1 but start with 0x70 and 0xC0. The number is one byte, so a family has at most 256
    // distinct ids.
    Guid::Bytes bytes{};
    bytes[0] = tag;
    bytes[15] = number;
    return Guid(bytes);
}

inline const Guid Forest = TestId(0xF0, 1);
inline const Guid Hills = TestId(0xF0, 2);
inline const Guid Mountain = TestId(0xF0, 3);
inline const Guid Field = TestId(0xF0, 4);
inline const Guid Pasture = TestId(0xF0, 5);

class TestBoard
{
  public:
    struct Spot
    {
        int q;
        int r;
        // Gives Spot the ordering that the map of spots needs for its keys.
        friend auto operator<=>(const Spot&, const Spot&) = default;
    };

    // The default dice number 0 can match no throw of two dice, so such a tile never produces.
    Guid Land(int q, int r, int dice = 0, Guid terrain = Forest)
    {
        M::Map::HexModel& tile = Add(q, r);
        tile.IsWater = false;
        tile.TileConfigId = terrain;
        tile.AssignedDiceNumber = dice;
        return tile.Id;
    }

    Guid Water(int q, int r) { return Add(q, r).Id; }

    // The tile faced is named by its id, so it has to be added before the port.
    Guid Port(int q, int r, Guid portConfigId, Guid facing)
    {
        M::Map::HexModel& tile = Add(q, r);
        tile.PortConfigId = portConfigId;
        tile.AssignedNeighbor = facing;
        return tile.Id;
    }

    // Changes made through this reference reach a game only if they come before Build or
    // Unprepared, since both copy the map into the state.
    M::Map::HexModel& Tile(const Guid& id)
    {
        for (auto& tile : map_.Hexes) {
            if (tile.Id == id) {
                return tile;
            }
        }
        throw std::out_of_range("no such test tile");
    }

    // The prepared board in a new state: corners, places and islands.
    StatePtr Build()
    {
        // Links are written into the hexes themselves, so this must come before the map is copied
        // into the board. The map is not used up: a second call gives a separate state with the
        // same ids.
        LinkNeighbours();
        auto state = std::make_shared<M::BrimholtStateModel>();
        state->RoomId = TestId(0xAA, 1);
        state->BrimholtStateType = M::BrimholtStateType::PlayerRound;
        M::Map::GameMapModel board;
        board.MapModel = map_;
        // The corners come before the preparation steps, which are thus given a board with both
        // hexes and nodes.
        MakeCorners(board);
        BoardPreparation::GeneratePossibleRoadsAndBridges(board);
        BoardPreparation::IslandDetector(board);
        state->GameMap = std::move(board);
        return state;
    }

    // The map alone, as a game holds it before preparation.
    StatePtr Unprepared()
    {
        LinkNeighbours();
        auto state = std::make_shared<M::BrimholtStateModel>();
        state->RoomId = TestId(0xAA, 1);
        state->BrimholtStateType = M::BrimholtStateType::PrepairGame;
        // The map goes into the state's own field and GameMap is not filled, so CornerOf, EdgeOf
        // and PutRoad can't be used on this state.
        state->MapModel = map_;
        return state;
    }

  private:
    // Offsets from a hex centre in the half-units of Centre, clockwise from the top. MakeCorners
    // relies on that order, because it joins each entry to the next one as neighbours on the
    // tile's rim.
    static constexpr std::pair<NodeDirectionType, std::pair<int, int>> kCornerOffsets[6] = {
        {NodeDirectionType::Top, {0, -2}},        {NodeDirectionType::TopRight, {1, -1}},
        {NodeDirectionType::BottomRight, {1, 1}}, {NodeDirectionType::Bottom, {0, 2}},
        {NodeDirectionType::BottomLeft, {-1, 1}}, {NodeDirectionType::TopLeft, {-1, -1}},
    };

    // The id follows from the position in the list, so the third tile added is number 3. Use each
    // pair of coordinates once: a repeat would redirect the spot to the new tile while the old one
    // stayed in the list. Use the returned reference before adding another tile.
    M::Map::HexModel& Add(int q, int r)
    {
        M::Map::HexModel tile(static_cast<float>(q), static_cast<float>(r));
        tile.Id = TestId(0x70, static_cast<std::uint8_t>(map_.Hexes.size() + 1));
        spots_[Spot{q, r}] = tile.Id;
        map_.Hexes.push_back(tile);
        return map_.Hexes.back();
    }

    // Centre of a hex in half-units: x = 2q + r, y = 3r.
    static std::pair<int, int> Centre(int q, int r) { return {2 * q + r, 3 * r}; }

    void LinkNeighbours()
    {
        // HexDirection order: TopRight, Right, BottomRight, BottomLeft, Left, TopLeft.
        static constexpr std::pair<int, int> steps[6] = {{1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}};
        for (auto& tile : map_.Hexes) {
            const int q = static_cast<int>(tile.Position.x);
            const int r = static_cast<int>(tile.Position.y);
            for (int d = 0; d < 6; ++d) {
                auto it = spots_.find(Spot{q + steps[d].first, r + steps[d].second});
                // An empty spot is written as an empty id, so each call sets all six entries.
                // Directions three apart are opposite steps, which makes links mutual: if one tile
                // has another to its right, that one has the first to its left.
                tile.Neighbors[static_cast<std::size_t>(d)] = it == spots_.end() ? Guid{} : it->second;
            }
        }
    }

    // Works in two passes: the first makes one node for each distinct corner position, the second
    // joins nodes that follow each other around a tile. All corners exist before the second pass,
    // so its lookups add nothing and its references into the node list stay valid.
    void MakeCorners(M::Map::GameMapModel& board)
    {
        // Whole-number positions make a corner reached from different tiles compare equal. The top
        // right of tile (0,0) and the top left of tile (1,0) both lie at (1,-1).
        std::map<std::pair<int, int>, std::size_t> cornerAt;
        std::vector<std::pair<int, int>> positions;
        for (const auto& tile : map_.Hexes) {
            const auto [cx, cy] = Centre(static_cast<int>(tile.Position.x), static_cast<int>(tile.Position.y));
            for (const auto& [direction, offset] : kCornerOffsets) {
                const std::pair<int, int> at{cx + offset.first, cy + offset.second};
                // Another tile has already made this corner. Two adjacent tiles therefore give ten
                // nodes, not twelve.
                if (cornerAt.contains(at)) {
                    continue;
                }
                cornerAt[at] = board.Nodes.size();
                positions.push_back(at);
                M::Map::NodeModel node;
                node.Id = TestId(0xC0, static_cast<std::uint8_t>(board.Nodes.size() + 1));
                node.NodeCoordinate = std::make_shared<M::Coordinates::NodeCoordinateModel>();
                // The three lattice hexes around the corner, each with the corner's direction in it.
                for (const auto& [dir, off] : kCornerOffsets) {
                    // Taking an offset away from the corner gives the centre a hex would need to
                    // have the corner in that direction. Only real centres pass the test below:
                    // for the corner (1,-1) these are (0,0), (1,-3) and (2,0), which are the hexes
                    // (0,0), (1,-1) and (1,0). The other three candidates have a y that is no
                    // multiple of 3.
                    const int hx = at.first - off.first;
                    const int hy = at.second - off.second;
                    if (hy % 3 != 0 || (hx - hy / 3) % 2 != 0) {
                        continue;
                    }
                    const int r = hy / 3;
                    const int q = (hx - r) / 2;
                    auto spot = spots_.find(Spot{q, r});
                    // A hex that is not on the board is still entered, with an empty id, so a
                    // corner at the rim also has three entries.
                    node.NodeCoordinate->AttachedHexes.insert(dir, spot == spots_.end() ? Guid{} : spot->second);
                }
                board.Nodes.push_back(node);
            }
        }
        // Adjacent corners: consecutive corners of a tile.
        for (const auto& tile : map_.Hexes) {
            const auto [cx, cy] = Centre(static_cast<int>(tile.Position.x), static_cast<int>(tile.Position.y));
            for (int k = 0; k < 6; ++k) {
                const auto& a = kCornerOffsets[k].second;
                // The remainder closes the ring by joining the last corner, top left, to the
                // first, top.
                const auto& b = kCornerOffsets[(k + 1) % 6].second;
                auto& nodeA = board.Nodes[cornerAt[{cx + a.first, cy + a.second}]];
                auto& nodeB = board.Nodes[cornerAt[{cx + b.first, cy + b.second}]];
                Link(nodeA, nodeB);
                Link(nodeB, nodeA);
            }
        }
    }

    static void Link(M::Map::NodeModel& from, const M::Map::NodeModel& to)
    {
        auto& list = from.NodeCoordinate->AttachedNodes;
        // An edge between two tiles is visited once from each of them; this search keeps the
        // neighbour from being listed twice.
        for (const auto& id : list) {
            if (id == to.Id) {
                return;
            }
        }
        list.push_back(to.Id);
    }

    M::Map::MapModel map_;
    std::map<Spot, Guid> spots_;
};

// The board corner of a tile in a direction.
inline NodeCoordinatePtr CornerOf(const M::BrimholtStateModel& state, const Guid& tile, NodeDirectionType direction)
{
    for (const auto& node : state.GameMap->Nodes) {
        auto it = node.NodeCoordinate->AttachedHexes.find(direction);
        if (it != node.NodeCoordinate->AttachedHexes.end() && it->second == tile) {
            // Hands out the board's own corner object, not a copy. EdgeOf compares these pointers,
            // so an equal but separate corner would not be found.
            return node.NodeCoordinate;
        }
    }
    throw std::out_of_range("no such corner");
}

// The place object (road place first, else bridge place) joining two board corners.
inline RoadCoordinatePtr EdgeOf(const M::BrimholtStateModel& state, const NodeCoordinatePtr& a,
                                const NodeCoordinatePtr& b)
{
    for (const auto* places : {&state.GameMap->Roads, &state.GameMap->Bridges}) {
        for (const auto& place : *places) {
            const auto& c = place.Coordinates;
            // A place may hold its two corners in either order, so both are tried.
            if ((c->Node1 == a && c->Node2 == b) || (c->Node1 == b && c->Node2 == a)) {
                return c;
            }
        }
    }
    throw std::out_of_range("no such edge");
}

// The edge between two corners of one tile.
inline RoadCoordinatePtr EdgeOf(const M::BrimholtStateModel& state, const Guid& tile, NodeDirectionType a,
                                NodeDirectionType b)
{
    return EdgeOf(state, CornerOf(state, tile, a), CornerOf(state, tile, b));
}

// The reference lasts until the next player is added (players are held by value).
inline M::GamePlayerModel& AddPlayer(M::BrimholtStateModel& state, std::uint8_t number)
{
    M::GamePlayerModel player;
    player.PlayerId = TestId(0x90, number);
    player.ConnectionId = "connection-" + std::to_string(number);
    // Taken before the player is added, so the first player gets 0 whatever number was passed; the
    // number shapes only the ids.
    player.OrderIndex = static_cast<int>(state.Players.size());
    player.SafeHand = 9;
    state.Players.push_back(std::move(player));
    return state.Players.back();
}

inline BuildingPtr PutBuilding(M::BrimholtStateModel& state, M::GamePlayerModel& owner, const NodeCoordinatePtr& corner,
                               contract::BuildingType type = contract::BuildingType::Village)
{
    auto piece = std::make_shared<M::Building::BuildingModel>();
    piece->Id = NewGuid();
    piece->ConfigId = TestId(0xB0, static_cast<std::uint8_t>(contract::CodeOf(type)));
    piece->BuildingType = type;
    piece->OwnerId = owner.PlayerId;
    piece->NodeCoordinate = corner;
    // Both lists share one object, so a change made through the state is also seen through the
    // owner.
    state.Buildings.push_back(piece);
    owner.Buildings.push_back(piece);
    return piece;
}

// A road or bridge on the place between two corners; the place is marked taken.
inline RoadPtr PutRoad(M::BrimholtStateModel& state, M::GamePlayerModel& owner, const RoadCoordinatePtr& edge,
                       contract::BuildingType type = contract::BuildingType::Road)
{
    auto piece = std::make_shared<M::Building::RoadModel>();
    piece->Id = NewGuid();
    piece->ConfigId = TestId(0xB0, static_cast<std::uint8_t>(contract::CodeOf(type)));
    piece->BuildingType = type;
    piece->OwnerId = owner.PlayerId;
    // The road gets a coordinate object of its own that shares the two corners. That is why the
    // place is found below with Equals and not by comparing pointers.
    auto coordinate = std::make_shared<M::Coordinates::RoadCoordinateModel>();
    coordinate->Node1 = edge->Node1;
    coordinate->Node2 = edge->Node2;
    piece->RoadCoordinateModel = coordinate;
    // Any type other than Road is treated as a bridge, both here and in the lists below.
    auto& places = type == contract::BuildingType::Road ? state.GameMap->Roads : state.GameMap->Bridges;
    for (auto& place : places) {
        if (place.Coordinates->Equals(coordinate.get())) {
            place.IsEmpty = false;
            break;
        }
    }
    (type == contract::BuildingType::Road ? state.Roads : state.Bridges).push_back(piece);
    (type == contract::BuildingType::Road ? owner.Roads : owner.Bridges).push_back(piece);
    return piece;
}

} // namespace BrimholtGameplay::Testing
