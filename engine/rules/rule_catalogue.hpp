#pragma once

#include "engine/core/manager/logic_catalogue.hpp"

namespace BrimholtGameplay {

// Adds a row for every rule logic of the board, the economy and the players to the catalogue: one class per
// service key, made new for each game by the manager.
void RegisterRuleLogics(Core::LogicCatalogue& catalogue);

} // namespace BrimholtGameplay
