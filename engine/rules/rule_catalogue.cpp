// The explicit list of the rule logics.
#include "engine/rules/rule_catalogue.hpp"

#include "engine/core/services/logic_keys.hpp"
#include "engine/rules/barbarians/barbarians_logic.hpp"
#include "engine/rules/board/building_logic.hpp"
#include "engine/rules/board/map_logic.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "engine/rules/culture/culture_logic.hpp"
#include "engine/rules/dev_cards/dev_card_logic.hpp"
#include "engine/rules/discard/card_discard_logic.hpp"
#include "engine/rules/economy/dice_logic.hpp"
#include "engine/rules/economy/random_logic.hpp"
#include "engine/rules/economy/resources_logic.hpp"
#include "engine/rules/economy/trading_logic.hpp"
#include "engine/rules/players/players_logic.hpp"
#include "engine/rules/players/stats_logic.hpp"
#include "engine/rules/raids/raid_logic.hpp"

namespace BrimholtGameplay {

void RegisterRuleLogics(Core::LogicCatalogue& catalogue)
{
    catalogue.Register<IRandomLogic, RandomLogic>();
    catalogue.Register<IMapLogic, MapLogic>();
    catalogue.Register<IDiceLogic, DiceLogic>();
    catalogue.Register<IBuildingLogic, BuildingLogic>();
    catalogue.Register<IResourcesLogic, ResourcesLogic>();
    catalogue.Register<IPortLogic, PortLogic>();
    catalogue.Register<ITradingLogic, TradingLogic>();
    // The set-up phases ask for the building rules under the class key.
    catalogue.Register<Core::BuildingLogicClassKey, BuildingLogic>();
    catalogue.Register<IPlayersLogic, PlayersLogic>();
    catalogue.Register<IStatsLogic, StatsLogic>();
    catalogue.Register<ICultureLogic, CultureLogic>();
    catalogue.Register<IBarbariansLogic, BarbariansLogic>();
    catalogue.Register<ICardDiscardLogic, CardDiscardLogic>();
    catalogue.Register<IRaidLogic, RaidLogic>();
    catalogue.Register<IDevCardLogic, DevCardLogic>();
    // Experience is made with the configuration service and is no logic service: its row names it, and a request
    // for it fails as an invalid cast. Nothing in the engine asks for it.
    catalogue.Register(typeid(IExperienceLogic), [] { return std::shared_ptr<Core::ILogic>(); });
}

} // namespace BrimholtGameplay
