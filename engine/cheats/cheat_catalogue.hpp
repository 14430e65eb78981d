#pragma once

#include "engine/core/manager/logic_catalogue.hpp"

namespace BrimholtGameplay {

// Adds the row of the testers' cheats to the catalogue; whether a cheat acts is the host's switch.
void RegisterCheatLogic(Core::LogicCatalogue& catalogue);

} // namespace BrimholtGameplay
