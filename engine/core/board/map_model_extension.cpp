/*
 * Finds hexes by scanning the map's list and builds port facing, dice numbering and corner weights
 * on those lookups. A missing id throws, whereas a missing position gives nullptr. AssignValues
 * changes the map as it goes: a number it draws narrows the choice for neighbours later in the
 * list, so the result depends on list order as well as on the random source.
 */
#include "engine/core/board/map_model_extension.hpp"

#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/hex_model_extension.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace BrimholtGameplay::Board {

using Models::Map::HexModel;
using Models::Map::MapModel;

const Guid MapModelExtension::SwampTile = ParseGuid("1d0c742b-16a4-4abd-b0bd-375d0c673da1");

const HexModel& MapModelExtension::GetHexById(const MapModel& map, const Guid& id)
{
    for (const auto& hex : map.Hexes) {
        if (hex.Id == id) {
            return hex;
        }
    }
    throw std::invalid_argument("Hex with id: " + ToString(id) + " not found!");
}

HexModel& MapModelExtension::GetHexById(MapModel& map, const Guid& id)
{
    // The cast only takes off the const added on this line; the caller's map was mutable to begin
    // with.
    return const_cast<HexModel&>(GetHexById(static_cast<const MapModel&>(map), id));
}

bool MapModelExtension::IsLandTile(const MapModel& map, const Guid& id)
{
    if (id == Guid{}) {
        return false;
    }
    return HexModelExtension::IsLandTile(GetHexById(map, id));
}

std::vector<HexModel*> MapModelExtension::GetNeighbors(MapModel& map, const HexModel& hex)
{
    std::vector<HexModel*> neighbors;
    for (const auto& id : hex.Neighbors) {
        if (id != Guid{}) {
            neighbors.push_back(&GetHexById(map, id));
        }
    }
    return neighbors;
}

const HexModel* MapModelExtension::HexByCoordinates(const MapModel& map, const Vector2& position) noexcept
{
    for (const auto& hex : map.Hexes) {
        if (hex.Position.x == position.x && hex.Position.y == position.y) {
            return &hex;
        }
    }
    return nullptr;
}

HexModel* MapModelExtension::HexByCoordinates(MapModel& map, const Vector2& position) noexcept
{
    return const_cast<HexModel*>(HexByCoordinates(static_cast<const MapModel&>(map), position));
}

void MapModelExtension::SetPort(MapModel& map, HexModel& hex, const Guid& portConfigId)
{
    std::vector<Guid> land;
    for (const auto& id : hex.Neighbors) {
        if (IsLandTile(map, id)) {
            land.push_back(id);
        }
    }
    // Leaving before ClearHexForPort keeps the hex exactly as it was when no port can face land.
    if (land.empty()) {
        return;
    }
    HexModelExtension::ClearHexForPort(hex);
    hex.PortConfigId = portConfigId;
    std::size_t index = 0;
    if (hex.AssignedNeighbor != Guid{}) {
        auto it = std::find(land.begin(), land.end(), hex.AssignedNeighbor);
        // Not found counts as position -1, so the facing starts again at the first.
        const std::size_t next = it == land.end() ? 0 : static_cast<std::size_t>(it - land.begin()) + 1;
        // ClearHexForPort kept the old facing, so repeated calls rotate the port. With land A, B,
        // C and facing B, position 1 gives 2, hence C; from C, 3 % 3 wraps to 0, hence A.
        index = next % land.size();
    }
    hex.AssignedNeighbor = land[index];
}

std::int32_t MapModelExtension::WeightOf(std::int32_t diceNumber)
{
    if (diceNumber < 0 || diceNumber >= static_cast<std::int32_t>(Weights.size())) {
        throw InvalidMapError("dice number " + std::to_string(diceNumber) + " is outside 0 to 12");
    }
    return Weights[static_cast<std::size_t>(diceNumber)];
}

MapModel& MapModelExtension::AssignValues(MapModel& map, IRandomSource& random)
{
    for (auto& hex : map.Hexes) {
        // Weight 0 stands for "no number yet": 0, 1 and 7 are replaced, while a 6 with weight 5
        // stays. A land hex numbered outside 0 to 12 makes WeightOf throw, with earlier hexes
        // already changed.
        if (IsLandTile(map, hex.Id) && WeightOf(hex.AssignedDiceNumber) == 0 && hex.TileConfigId != SwampTile) {
            hex.AssignedDiceNumber = FindAppropriateValue(hex, map, random);
        } else if (hex.TileConfigId == SwampTile) {
            hex.AssignedDiceNumber = 0;
        }
    }
    return map;
}

std::int32_t MapModelExtension::FindAppropriateValue(const HexModel& hex, MapModel& map, IRandomSource& random)
{
    std::vector<std::int32_t> candidates(AssignedDiceNumbers.begin(), AssignedDiceNumbers.end());
    for (const HexModel* neighbor : GetNeighbors(map, hex)) {
        auto it = std::find(candidates.begin(), candidates.end(), neighbor->AssignedDiceNumber);
        // Each neighbour removes at most one of the ten candidates, and a neighbour holding 0 or 7
        // removes none, so hex neighbours cannot empty the list.
        if (it != candidates.end()) {
            candidates.erase(it);
        }
    }
    return candidates[static_cast<std::size_t>(random.Next(0, static_cast<int>(candidates.size())))];
}

std::int32_t MapModelExtension::GetNodeWeight(const MapModel& map, const Models::Map::NodeModel& node)
{
    std::int32_t weight = 0;
    if (!node.NodeCoordinate) {
        return weight;
    }
    for (const auto& [direction, tileId] : node.NodeCoordinate->AttachedHexes) {
        if (tileId != Guid{}) {
            // Tiles numbered 6, 8 and 0 add 5 + 5 + 0, so the corner weighs 10.
            weight += WeightOf(GetHexById(map, tileId).AssignedDiceNumber);
        }
    }
    return weight;
}

std::int32_t MapModelExtension::RandomValue(IRandomSource& random)
{
    // The upper bound is exclusive, so each draw is 1 to 6. Two draws make middle sums likelier
    // than 2 or 12, and 7 can come out.
    return random.Next(1, 7) + random.Next(1, 7);
}

} // namespace BrimholtGameplay::Board
