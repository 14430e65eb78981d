#pragma once
// The current lobby: the options a new game is made with (local games too).
#include "app/essentials/disposable.hpp"
#include "contract/game/player_records.hpp"

namespace app::repositories {

class ILobbyRepository : public IInitializable
{
  public:
    virtual contract::GameOptionsDto GameOptions() const = 0;
    // Forgets the current lobby.
    virtual void ResetLobby() = 0;
};

} // namespace app::repositories
