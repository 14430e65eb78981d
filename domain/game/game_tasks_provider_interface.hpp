#pragma once
// The back end's maps as the lobby's map page and players page ask for them; answers and failures arrive as bus
// commands.
#include <cstdint>

#include "contract/map/map_types.hpp"

namespace domain {

class IGameMapTasks
{
  public:
    virtual ~IGameMapTasks() = default;

    virtual void GetPlayerMaps() = 0;
    virtual void GetPresetMaps() = 0;
    virtual void GetGameMapDetails(std::int64_t mapId, contract::MapGettingType mapGettingType) = 0;
};

} // namespace domain
