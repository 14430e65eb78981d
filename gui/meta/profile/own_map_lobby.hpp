#pragma once
// A new lobby of the player's own on one of the maps the player made: the player set it up, so it is a custom lobby,
// which its owner starts. The back end starts no countdown of its own, and a lobby that is not custom offers no start.
#include "domain/lobby/lobby_repository_contract.hpp"
#include "engine/core/models/models.hpp"

namespace gui {

inline void CreateOwnMapLobby(domain::ILobbyRepository& lobby, const BrimholtGameplay::Models::MapModel& map)
{
    lobby.ResetLobby();
    lobby.SetIsLobbyCustom(true);
    lobby.SetMap(map);
    lobby.CreateNewLobby();
}

} // namespace gui
