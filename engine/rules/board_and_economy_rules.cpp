/*
 * Binds the board and economy rule interfaces to the classes that serve them, in one function a
 * composition root calls while it fills its catalogue.
 */
#include "engine/rules/board_and_economy_rules.hpp"

#include "engine/rules/board/building_logic.hpp"
#include "engine/rules/board/map_logic.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "engine/rules/economy/dice_logic.hpp"
#include "engine/rules/economy/random_logic.hpp"
#include "engine/rules/economy/resources_logic.hpp"
#include "engine/rules/economy/trading_logic.hpp"

namespace BrimholtGameplay {

void RegisterBoardAndEconomyRules(Core::LogicCatalogue& catalogue)
{
    catalogue.Register<IRandomLogic, RandomLogic>();
    catalogue.Register<IMapLogic, MapLogic>();
    catalogue.Register<IDiceLogic, DiceLogic>();
    catalogue.Register<IBuildingLogic, BuildingLogic>();
    // The key here is the concrete class, so a lookup by BuildingLogic needs this row besides the
    // one above.
    catalogue.Register<BuildingLogic, BuildingLogic>();
    catalogue.Register<IResourcesLogic, ResourcesLogic>();
    catalogue.Register<IPortLogic, PortLogic>();
    catalogue.Register<ITradingLogic, TradingLogic>();
}

} // namespace BrimholtGameplay
