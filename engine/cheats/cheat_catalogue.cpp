/*
 * Binds ICheatLogic to Cheat::CheatLogic with one row in the given catalogue.
 */
#include "engine/cheats/cheat_catalogue.hpp"

#include "engine/cheats/cheat_logic.hpp"

namespace BrimholtGameplay {

void RegisterCheatLogic(Core::LogicCatalogue& catalogue)
{
    catalogue.Register<ICheatLogic, Cheat::CheatLogic>();
}

} // namespace BrimholtGameplay
