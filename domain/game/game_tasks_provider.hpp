#pragma once
// The back end's game history and maps for the screens that ask: each operation runs one REST task whose answer,
// or failure, is published on the bus; nothing is kept here. A refused map save opens the message popup instead.
#include <cstdint>

#include "contract/map/map_types.hpp"
#include "domain/game/game_tasks_provider_interface.hpp"
#include "domain/tasks/base_tasks_provider.hpp"
#include "engine/core/models/models.hpp"

namespace domain {

class GameTasksProvider final : public BaseTasksProvider, public IGameMapTasks
{
  public:
    using BaseTasksProvider::BaseTasksProvider;

    void GetPlayerGamesHistory();
    void GetAnotherPlayerGamesHistory(std::int64_t playerId);
    void GetPlayerMaps() override;
    void GetAnotherPlayerMaps(std::int64_t playerId);
    void GetPresetMaps() override;
    void GetGameMapDetails(std::int64_t mapId, contract::MapGettingType mapGettingType) override;
    // Sends the map's name, seats, victory points, size and tiles; the back end gives the saved map its ids.
    void SaveMap(const BrimholtGameplay::Models::MapModel& mapModel);
};

} // namespace domain
