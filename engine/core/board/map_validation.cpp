/*
 * Rejects a malformed map by throwing InvalidMapError at the first rule it breaks, and returns
 * silently otherwise. The first pass over the tiles checks ids and numbers and fills an index by
 * id; the second uses that index to check neighbour links from both ends. The map itself is never
 * changed.
 */
#include "engine/core/board/map_validation.hpp"

#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/grid_factory.hpp"
#include "engine/core/board/hex_creation_extension.hpp"

#include <string>
#include <unordered_map>

namespace BrimholtGameplay::Board {

using Models::Map::HexModel;

namespace {

std::string TileName(const HexModel& hex)
{
    return "tile " + ToString(hex.Id);
}

} // namespace

void ValidateMap(const Models::Map::MapModel& map)
{
    constexpr std::size_t maxTiles = static_cast<std::size_t>(MaxGridSide) * MaxGridSide;
    if (map.SizeX < 0 || map.SizeY < 0 || map.SizeX > MaxGridSide || map.SizeY > MaxGridSide) {
        throw InvalidMapError("size " + std::to_string(map.SizeX) + " x " + std::to_string(map.SizeY) +
                              " is outside 0 to " + std::to_string(MaxGridSide));
    }
    if (map.Hexes.size() > maxTiles) {
        throw InvalidMapError(std::to_string(map.Hexes.size()) + " tiles, more than " + std::to_string(maxTiles));
    }

    // Holds pointers into map.Hexes, which stay valid because the map is const here and the index
    // dies with the call.
    std::unordered_map<Guid, const HexModel*, GuidHash> byId;
    byId.reserve(map.Hexes.size());
    for (const auto& hex : map.Hexes) {
        if (hex.Id == Guid{}) {
            throw InvalidMapError("a tile has no id");
        }
        if (!byId.emplace(hex.Id, &hex).second) {
            throw InvalidMapError(TileName(hex) + " appears twice");
        }
        if (hex.AssignedDiceNumber < 0 || hex.AssignedDiceNumber > 12) {
            throw InvalidMapError(TileName(hex) + " has the number " + std::to_string(hex.AssignedDiceNumber));
        }
    }

    // Needs a pass of its own, since a tile may name a neighbour that comes later in the list.
    for (const auto& hex : map.Hexes) {
        for (std::size_t d = 0; d < hex.Neighbors.size(); ++d) {
            const Guid& neighborId = hex.Neighbors[d];
            if (neighborId == Guid{}) {
                continue;
            }
            auto it = byId.find(neighborId);
            if (it == byId.end()) {
                throw InvalidMapError(TileName(hex) + " names the missing neighbour " + ToString(neighborId));
            }
            // The slot number is read as a HexDirection. If a tile names B in its Right slot, B
            // must name that tile in its Left slot; a one-way link would break code that walks the
            // board.
            const auto opposite = HexCreationExtension::GetOpposite(static_cast<HexDirection>(d));
            if (it->second->Neighbors[static_cast<std::size_t>(opposite)] != hex.Id) {
                throw InvalidMapError(TileName(hex) + " and " + TileName(*it->second) + " disagree on their link");
            }
        }
    }
}

} // namespace BrimholtGameplay::Board
