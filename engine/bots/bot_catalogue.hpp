#pragma once

#include "engine/core/manager/logic_catalogue.hpp"

#include <memory>

namespace BrimholtGameplay::Bots {

// Binds the computer player for IBotLogic; a later row for the key (the alternative player) replaces it.
void RegisterBotLogics(Core::LogicCatalogue& catalogue);

// Binds the alternative computer player for IBotLogic instead.
void RegisterAlternativeBotLogic(Core::LogicCatalogue& catalogue);

} // namespace BrimholtGameplay::Bots
