#pragma once

// Small helpers shared by the player, culture, barbarian, raid and card rules.

#include "engine/core/board/map_model_extension.hpp"
#include "engine/core/models/models.hpp"

#include <cstdint>
#include <vector>

namespace BrimholtGameplay::RuleSupport {

// The tiles of the runtime board.
inline Models::Map::MapModel& BoardMap(Models::BrimholtStateModel& state)
{
    return state.GameMap.value().MapModel.value();
}

inline Models::Map::HexModel& HexById(Models::BrimholtStateModel& state, const Guid& hexId)
{
    return Board::MapModelExtension::GetHexById(BoardMap(state), hexId);
}

// What the player holds of a resource, without adding an entry for it.
inline std::int64_t Held(const Models::GamePlayerModel& player, const Guid& resourceId)
{
    for (const auto& entry : player.Resources) {
        if (entry.ResourceId == resourceId) {
            return entry.Amount;
        }
    }
    return 0;
}

inline std::int64_t HandSize(const Models::GamePlayerModel& player)
{
    std::int64_t total = 0;
    for (const auto& entry : player.Resources) {
        total += entry.Amount;
    }
    return total;
}

// The tile ids around a building's corner, empty ids (the rim of the map) left out.
inline std::vector<Guid> TilesOf(const Models::Building::BuildingModel& building)
{
    std::vector<Guid> tiles;
    if (building.NodeCoordinate) {
        for (const auto& [direction, hexId] : building.NodeCoordinate->AttachedHexes) {
            if (!hexId.IsEmpty()) {
                tiles.push_back(hexId);
            }
        }
    }
    return tiles;
}

inline bool Touches(const Models::Building::BuildingModel& building, const Guid& hexId)
{
    for (const auto& tile : TilesOf(building)) {
        if (tile == hexId) {
            return true;
        }
    }
    return false;
}

inline bool HasModifier(const Models::GamePlayerModel& player, DevCardActionType type)
{
    for (const auto& modifier : player.DevCardModifiers) {
        if (modifier && modifier->Type() == type) {
            return true;
        }
    }
    return false;
}

// Removes the player's first modifier of the type; answers whether there was one.
inline bool RemoveFirstModifier(Models::GamePlayerModel& player, DevCardActionType type)
{
    for (auto it = player.DevCardModifiers.begin(); it != player.DevCardModifiers.end(); ++it) {
        if (*it && (*it)->Type() == type) {
            player.DevCardModifiers.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace BrimholtGameplay::RuleSupport
