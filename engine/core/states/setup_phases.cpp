/*
 * Runs the two opening placements, villages first and cities second, as two phases built on one
 * shared base. The classes here supply what differs: the building offered, how a placed one is
 * found, the bot's triggers, and what follows. A bot's placement is scheduled with a delay, comes
 * back as a trigger, works on the current record and hands the result to UpdateStateAsync. The
 * village phase leads to the city phase, which opens a new round and enters the player rounds.
 */
#include "engine/core/states/initial_city_setup_state.hpp"
#include "engine/core/states/initial_village_setup_state.hpp"
#include "engine/core/states/phase_support.hpp"
#include "engine/core/states/player_round_state.hpp"
#include "engine/core/triggers/bot_delay_triggers.hpp"

namespace BrimholtGameplay::States {

using namespace Triggers::Delay::Bot;
using namespace Triggers::Delay::Bot::B1;

// ---- village set-up -------------------------------------------------------------------------------------------

InitialVillageSetupState::InitialVillageSetupState(SetupServices services)
    : InitialSetupState(std::move(services), Kind{false, BuildingType::Village, contract::RoundType::VillagePlacing})
{
}

// Must list the phase FinishSetup enters, so change the two together.
std::vector<std::type_index> InitialVillageSetupState::AllowedTransitions() const
{
    return {typeid(InitialCitySetupState)};
}

void InitialVillageSetupState::ConfigureBotTriggers()
{
    // The two registrations differ because ProcessVillageSetup names its trigger in its parameter,
    // while BotCompleteSetup serves both set-up phases and needs the trigger class spelled out.
    // Dispatch goes by exact class, so a completion trigger of the city phase finds no handler
    // here.
    AddTrigger(&InitialVillageSetupState::ProcessVillageSetup);
    AddTriggerAs<Bot1CompleteVillageSetupTrigger>(&InitialVillageSetupState::BotCompleteSetup);
}

void InitialVillageSetupState::SendAvailableSetupBuilding(const StatePtr& state)
{
    _services.buildingLogic->SendAvailableVillage(state, true, false);
}

BuildingPtr InitialVillageSetupState::SetupBuildingOf(const StatePtr& state, Models::GamePlayerModel& player)
{
    // Null entries are skipped and the building's type is not checked, so the result is the
    // owner's first building in list order, or null when he has none.
    for (const auto& building : state->Buildings) {
        if (building && building->OwnerId == player.PlayerId) {
            return building;
        }
    }
    return nullptr;
}

void InitialVillageSetupState::ScheduleBotSetup(const Guid& playerId)
{
    _services.innerActionsLogic->InvokeScheduleCommand(std::make_shared<Bot1ProcessVillageSetupTrigger>(playerId),
                                                       BotStepDelay);
}

void InitialVillageSetupState::FinishSetup(const StatePtr&)
{
    // The city set-up clears the moved flags itself on entry.
    EnterAsync<InitialCitySetupState>();
}

void InitialVillageSetupState::ProcessVillageSetup(const Bot1ProcessVillageSetupTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    // The step arrives 1200 ms after it was scheduled, and the turn may have moved on by then. A
    // step for a player who is no longer the current bot is dropped without touching the record.
    if (!IsCurrentBot(state, trigger.PlayerId)) {
        return;
    }
    state = _services.botLogic->ProcessVillageSetup(state, trigger.PlayerId);
    UpdateStateAsync(state);
}

// ---- city set-up ----------------------------------------------------------------------------------------------

InitialCitySetupState::InitialCitySetupState(SetupServices services)
    : InitialSetupState(std::move(services), Kind{true, BuildingType::City, contract::RoundType::CityPlacing})
{
}

std::vector<std::type_index> InitialCitySetupState::AllowedTransitions() const
{
    return {typeid(PlayerRoundState)};
}

void InitialCitySetupState::ConfigureBotTriggers()
{
    AddTrigger(&InitialCitySetupState::ProcessCitySetup);
    AddTriggerAs<Bot1CompletePlayerCitySetupTrigger>(&InitialCitySetupState::BotCompleteSetup);
}

void InitialCitySetupState::SendAvailableSetupBuilding(const StatePtr& state)
{
    _services.buildingLogic->SendAvailableCity(state, true, true);
}

BuildingPtr InitialCitySetupState::SetupBuildingOf(const StatePtr& state, Models::GamePlayerModel& player)
{
    // Null means there is no city to work with: either the player has none, or the ones he has all
    // carry a wall. Otherwise the first city without a wall is taken.
    if (!_services.buildingLogic->PlayerHasCity(state, player.PlayerId)) {
        return nullptr;
    }
    const auto cities = _services.buildingLogic->GetPlayerCitiesWithoutWall(state, player);
    return cities.empty() ? nullptr : cities.front();
}

void InitialCitySetupState::ScheduleBotSetup(const Guid& playerId)
{
    _services.innerActionsLogic->InvokeScheduleCommand(std::make_shared<Bot1ProcessCitySetupTrigger>(playerId),
                                                       BotStepDelay);
}

void InitialCitySetupState::FinishSetup(const StatePtr& state)
{
    // The new round is stored before the phase changes, because a phase reads the stored record
    // and would otherwise start from the old round.
    _services.playersLogic->NewRound(state);
    UpdateStateAsync(state);
    try {
        EnterAsync<PlayerRoundState>();
    } catch (const std::exception& ex) {
        _services.logger->LogError(ex, kEnterRoundFailed);
        // Rethrows the same exception after logging, so the caller still learns that the round
        // phase was not entered.
        throw;
    }
}

void InitialCitySetupState::ProcessCitySetup(const Bot1ProcessCitySetupTrigger& trigger)
{
    auto state = GetBrimholtStateModel();
    // Same guard as in the village phase: a delayed step whose player is no longer the current bot
    // changes nothing.
    if (!IsCurrentBot(state, trigger.PlayerId)) {
        return;
    }
    state = _services.botLogic->ProcessCitySetup(state, trigger.PlayerId);
    UpdateStateAsync(state);
}

} // namespace BrimholtGameplay::States
