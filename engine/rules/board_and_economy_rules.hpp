#pragma once

#include "engine/core/manager/logic_catalogue.hpp"

namespace BrimholtGameplay {

// Adds the rows of the board and economy rules to a composition root's catalogue. The building logic is
// also served under its own class, which the set-up phases name directly.
void RegisterBoardAndEconomyRules(Core::LogicCatalogue& catalogue);

} // namespace BrimholtGameplay
