#pragma once

#include "engine/core/triggers/trigger_types.hpp"

namespace BrimholtGameplay {

// What a host knows of a game when it starts it. A local game passes the empty room id.
struct InitializedGame
{
    Guid RoomId{};
    GameMapDetailsDto Map{};
    GameOptionsDto GameOptions{};
};

} // namespace BrimholtGameplay
