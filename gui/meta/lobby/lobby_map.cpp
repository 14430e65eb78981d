/*
 * Converts a map-details answer into the engine's map model. MapFromDetails does the work and lets
 * a failure through as an exception, while TryMapFromDetails wraps it for callers that want an
 * empty result instead.
 */
#include "gui/meta/lobby/lobby_map.hpp"

#include <algorithm>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"

namespace gui {

BrimholtGameplay::Models::MapModel MapFromDetails(const contract::GameMapDetailsDto& details)
{
    namespace M = BrimholtGameplay::Models;
    M::MapModel map;
    map.MapGuidId = details.MapGuidId;
    map.MapId = details.MapId;
    map.Name = details.Name;
    map.MaxPlayers = details.MaxPlayers;
    map.Hexes = BrimholtGameplay::Mapping::Map<std::vector<M::HexModel>>(details.Hexes);
    // The size is the largest coordinate, not a count: columns 0 to 6 give SizeX 6. Starting at 0
    // makes a map without tiles 0 by 0.
    float x = 0, y = 0;
    for (const auto& hex : details.Hexes) {
        x = std::max(x, hex.Position.X);
        y = std::max(y, hex.Position.Y);
    }
    map.SizeX = static_cast<std::int32_t>(x);
    map.SizeY = static_cast<std::int32_t>(y);
    return map;
}

std::optional<BrimholtGameplay::Models::MapModel> TryMapFromDetails(const contract::GameMapDetailsDto& details)
{
    // The model is local to the call, so a throw halfway leaves no partly filled map behind.
    try {
        return MapFromDetails(details);
    } catch (const std::exception& error) {
        app::LogUtility::LogWarning(std::string("A map details answer that is no map: ") + error.what(),
                                    app::ToString(app::LogGroupType::Mediator));
        return std::nullopt;
    }
}

} // namespace gui
