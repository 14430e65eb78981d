/*
 * Binds IBotLogic to Bot1Logic or to Bot0Logic in the given catalogue, one row for each function
 * called.
 */
#include "engine/bots/bot_catalogue.hpp"

#include "engine/bots/b0/bot0_logic.hpp"
#include "engine/bots/b1/bot1_logic.hpp"

namespace BrimholtGameplay::Bots {

void RegisterBotLogics(Core::LogicCatalogue& catalogue)
{
    catalogue.Register<IBotLogic, Bot1Logic>();
}

void RegisterAlternativeBotLogic(Core::LogicCatalogue& catalogue)
{
    catalogue.Register<IBotLogic, Bot0Logic>();
}

} // namespace BrimholtGameplay::Bots
