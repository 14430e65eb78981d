/*
 * Tests a map against the rules and a seat count, and gives back the first reason found against
 * it, or nullopt. The checks of ids and land come first; the count of village corners follows, on
 * the nodes the engine makes from the map's hexes. Nothing is kept between calls.
 */
#include "backend/rest/map_playability.hpp"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/board/node_factory.hpp"
#include "engine/core/board/tile_setup.hpp"

namespace backend::rest {

namespace {

namespace M = BrimholtGameplay::Models::Map;
using BrimholtGameplay::Guid;

// Serves both the map as a whole and the tiles round a corner: a hex with a port does not count as
// land, even when IsWater is false.
bool IsLand(const M::HexModel& hex)
{
    return !hex.IsWater && !hex.HasPort();
}

} // namespace

std::optional<std::string> UnplayableReason(const M::MapModel& map, const contract::BrimholtConfigDto& rules, int seats)
{
    std::unordered_set<Guid, BrimholtGameplay::GuidHash> terrains = {
        BrimholtGameplay::Board::TileSetup::RandomTileGuid};
    if (rules.TilesConfig && rules.TilesConfig->TileConfigs) {
        for (const auto& tile : *rules.TilesConfig->TileConfigs) {
            terrains.insert(tile.Id);
        }
    }
    std::unordered_set<Guid, BrimholtGameplay::GuidHash> ports;
    if (rules.PortsConfig && rules.PortsConfig->Ports) {
        for (const auto& port : *rules.PortsConfig->Ports) {
            ports.insert(port.Id);
        }
    }
    bool anyLand = false;
    for (const auto& hex : map.Hexes) {
        // The default Guid passes unchecked; another id must be in the set, which holds the random
        // tile besides the rules' own.
        if (hex.TileConfigId != Guid{} && terrains.count(hex.TileConfigId) == 0) {
            return "a tile has the unknown terrain " + hex.TileConfigId.ToString();
        }
        if (hex.HasPort() && ports.count(hex.PortConfigId) == 0) {
            return "a tile has the unknown port " + hex.PortConfigId.ToString();
        }
        anyLand = anyLand || IsLand(hex);
    }
    if (!anyLand) {
        return "the map has no land tile";
    }

    std::unordered_map<Guid, const M::HexModel*, BrimholtGameplay::GuidHash> tiles;
    for (const auto& hex : map.Hexes) {
        tiles.emplace(hex.Id, &hex);
    }
    // The corners where a first village may stand: on land, on no tile closed to the set-up. Taken greedily with
    // the distance rule, as the players take them, they must give every seat one.
    const auto nodes = BrimholtGameplay::Board::NodeFactory().CreateNodes(map);
    std::unordered_set<Guid, BrimholtGameplay::GuidHash> taken;
    int places = 0;
    for (const auto& node : nodes) {
        bool land = false;
        bool closed = false;
        for (const auto& [direction, tileId] : node.NodeCoordinate->AttachedHexes) {
            const auto tile = tiles.find(tileId);
            if (tile == tiles.end()) {
                continue;
            }
            land = land || IsLand(*tile->second);
            // One closed tile bars the corner whatever else touches it: open land beside closed
            // land sets both flags, and the corner is skipped.
            closed = closed || tile->second->IsDisabledOnInitial;
        }
        if (!land || closed) {
            continue;
        }
        // For corners A, B, C in a row, met in that order, A is taken, B is crowded by A, and C,
        // whose neighbour B was not taken, brings places to 2.
        bool crowded = false;
        for (const Guid& neighbour : node.NodeCoordinate->AttachedNodes) {
            crowded = crowded || taken.count(neighbour) != 0;
        }
        if (!crowded) {
            taken.insert(node.Id);
            ++places;
        }
    }
    if (places < seats) {
        return "the map has room for the first villages of " + std::to_string(places) + " players, not " +
               std::to_string(seats);
    }
    return std::nullopt;
}

} // namespace backend::rest
