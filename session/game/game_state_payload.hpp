#pragma once
// What the game state is entered with: which kind of game to set up.
#include <optional>

#include "app/states/state_payload.hpp"
#include "contract/map/map_records.hpp"
#include "session/game/game_service_types.hpp"

namespace session {

class GameStatePayload final : public app::states::IPayload
{
  public:
    explicit GameStatePayload(session::GameConnectionType connectionType) : GameConnectionType(connectionType) {}

    session::GameConnectionType GameConnectionType;
    // The map of a local game; without one the first listed map is played.
    std::optional<contract::GameMapDetailsDto> Map;
};

} // namespace session
