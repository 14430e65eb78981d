#pragma once

#include "engine/core/manager/logic_catalogue.hpp"

namespace BrimholtGameplay::Bots {

// Binds the computer player for IBotLogic; a later row for the key (the alternative player) replaces it.
void RegisterBotLogics(Core::LogicCatalogue& catalogue);

} // namespace BrimholtGameplay::Bots
