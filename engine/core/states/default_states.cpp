// The six phases of a game and the services each asks for, in the order its constructor takes them.

#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/manager/state_catalogue.hpp"
#include "engine/core/services/logic_keys.hpp"
#include "engine/core/states/awaiting_players_state.hpp"
#include "engine/core/states/initial_city_setup_state.hpp"
#include "engine/core/states/initial_village_setup_state.hpp"
#include "engine/core/states/initialize_state.hpp"
#include "engine/core/states/player_round_state.hpp"
#include "engine/core/states/prepair_game_state.hpp"

namespace BrimholtGameplay::Core {

namespace {

using namespace States;

// Each service is awaited before the next is asked for, as a constructor's parameters are resolved.
SetupServices ResolveSetupServices(IBrimholtLogicProvider& p)
{
    // GetLogic throws std::bad_cast when a key yields null or a service of another type, so a
    // returned bundle has every one of these fields set.
    SetupServices services;
    services.playersLogic = p.GetLogic<IPlayersLogic>();
    // The class key leads to a separate registry entry from the one PlayerRoundState uses, so
    // anything the building rules keep in their own members is not shared between set-up and the
    // rounds.
    services.buildingLogic = p.GetLogicAs<IBuildingLogic>(typeid(BuildingLogicClassKey));
    services.eventBrimholtService = p.GetLogic<IEventBrimholtService>();
    services.botLogic = p.GetLogic<IBotLogic>();
    services.innerActionsLogic = p.GetLogic<IInnerActionsLogic>();
    services.mapLogic = p.GetLogic<IMapLogic>();
    services.logger = p.GetLogic<IBrimholtLogger>();
    services.configService = p.GetLogic<IBrimholtConfigService>();
    return services;
}

// Gathers what the round phase needs. A service is created and initialised on its first request,
// so a key that an earlier phase already asked for gives back the same instance here.
RoundServices ResolveRoundServices(IBrimholtLogicProvider& p)
{
    RoundServices services;
    services.diceLogic = p.GetLogic<IDiceLogic>();
    services.eventBrimholtService = p.GetLogic<IEventBrimholtService>();
    services.playersLogic = p.GetLogic<IPlayersLogic>();
    // Looked up under the interface itself, unlike the class key in ResolveSetupServices; swapping
    // one for the other would hand the phase the other building-rules instance.
    services.buildingLogic = p.GetLogic<IBuildingLogic>();
    services.resourcesLogic = p.GetLogic<IResourcesLogic>();
    services.raidLogic = p.GetLogic<IRaidLogic>();
    services.cultureLogic = p.GetLogic<ICultureLogic>();
    services.botLogic = p.GetLogic<IBotLogic>();
    services.mapLogic = p.GetLogic<IMapLogic>();
    services.cheatLogic = p.GetLogic<ICheatLogic>();
    services.innerActionsLogic = p.GetLogic<IInnerActionsLogic>();
    services.tradingLogic = p.GetLogic<ITradingLogic>();
    services.devCardLogic = p.GetLogic<IDevCardLogic>();
    services.logger = p.GetLogic<IBrimholtLogger>();
    services.cardDiscardLogic = p.GetLogic<ICardDiscardLogic>();
    return services;
}

} // namespace

// Pairs each phase with a factory and requests no service itself. The lambdas capture nothing and
// work only with the provider they are called with, so the catalogue is not tied to one engine.
StateCatalogue StateCatalogue::Defaults()
{
    StateCatalogue states;
    states.Register<InitializeState>("InitializeState", BrimholtStateType::Initialize, [](IBrimholtLogicProvider& p) {
        // The services are fetched into locals first because C++ leaves the evaluation order of
        // function arguments open; calls placed inside make_unique could create the services in a
        // different order.
        auto players = p.GetLogic<IPlayersLogic>();
        auto events = p.GetLogic<IEventBrimholtService>();
        return std::make_unique<InitializeState>(std::move(players), std::move(events));
    });
    // The enum value repeats what AwaitingPlayersState::StateType returns, so a change to one must
    // be made to the other as well.
    states.Register<AwaitingPlayersState>(
        "AwaitingPlayersState", BrimholtStateType::AwaitingPlayers, [](IBrimholtLogicProvider& p) {
            auto players = p.GetLogic<IPlayersLogic>();
            auto events = p.GetLogic<IEventBrimholtService>();
            auto logger = p.GetLogic<IBrimholtLogger>();
            return std::make_unique<AwaitingPlayersState>(std::move(players), std::move(events), std::move(logger));
        });
    states.Register<InitialVillageSetupState>(
        "InitialVillageSetupState", BrimholtStateType::InitialVillageBuilding,
        [](IBrimholtLogicProvider& p) { return std::make_unique<InitialVillageSetupState>(ResolveSetupServices(p)); });
    // Resolves the same bundle as the village phase, so both set-up phases work on the same
    // service instances, the building rules under the class key included.
    states.Register<InitialCitySetupState>(
        "InitialCitySetupState", BrimholtStateType::InitialCityBuilding,
        [](IBrimholtLogicProvider& p) { return std::make_unique<InitialCitySetupState>(ResolveSetupServices(p)); });
    states.Register<PlayerRoundState>(
        "PlayerRoundState", BrimholtStateType::PlayerRound,
        [](IBrimholtLogicProvider& p) { return std::make_unique<PlayerRoundState>(ResolveRoundServices(p)); });
    // The only factory here that asks for the barbarians service, so if no other service requested
    // it earlier, it is created when this phase is made.
    states.Register<PrepairGameState>(
        "PrepairGameState", BrimholtStateType::PrepairGame, [](IBrimholtLogicProvider& p) {
            auto map = p.GetLogic<IMapLogic>();
            auto players = p.GetLogic<IPlayersLogic>();
            auto barbarians = p.GetLogic<IBarbariansLogic>();
            auto culture = p.GetLogic<ICultureLogic>();
            auto events = p.GetLogic<IEventBrimholtService>();
            return std::make_unique<PrepairGameState>(std::move(map), std::move(players), std::move(barbarians),
                                                      std::move(culture), std::move(events));
        });
    return states;
}

} // namespace BrimholtGameplay::Core
