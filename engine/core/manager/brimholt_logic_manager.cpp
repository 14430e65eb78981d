/*
 * Turns the host's calls into triggers for the current phase of one game. RunExclusive lets one
 * request finish before another starts: a call that comes in while one is running waits in a
 * queue, which the outermost call empties before it returns. Deliver then drops what may no longer
 * run once the game is complete, and the base manager passes the rest to the phase. Restoring a
 * record and initialising a game also change the phase, so they do their steps inside one
 * exclusive call.
 */
#include "engine/core/manager/brimholt_logic_manager.hpp"

#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/states/initialize_state.hpp"
#include "engine/core/states/phase_support.hpp"
#include "engine/core/triggers/host_triggers.hpp"
#include "engine/core/triggers/player_command_triggers.hpp"
#include "engine/core/triggers/request_triggers.hpp"
#include "engine/core/triggers/setup_triggers.hpp"
#include "engine/core/triggers/state_updated_trigger.hpp"

#include <exception>
#include <stdexcept>

namespace BrimholtGameplay {

using namespace Triggers;

BrimholtLogicManager::BrimholtLogicManager(Core::LogicCatalogue logics, Core::StateCatalogue states)
    : BaseBrimholtLogicManager(std::move(logics), std::move(states))
{
}

// Calls run in order of arrival. If A is running and queues B and C, and B queues D, the order is
// A, B, C, D. An exception from A reaches A's caller only after B, C and D have had their turn.
void BrimholtLogicManager::RunExclusive(std::function<void()> call)
{
    // A nested caller returns before its request has run, so it can neither rely on the result nor
    // receive an exception from it.
    if (_running) {
        _pending.push_back(std::move(call));
        return;
    }
    _running = true;
    std::exception_ptr failure;
    try {
        call();
    } catch (...) {
        failure = std::current_exception();
    }
    // Calls made meanwhile have no caller waiting for them any more: their failures are only logged.
    while (!_pending.empty()) {
        // Taken out of the queue before it runs, because the call may itself append to the queue.
        auto next = std::move(_pending.front());
        _pending.pop_front();
        try {
            next();
        } catch (const std::exception& ex) {
            GetLogic<Core::IBrimholtLogger>()->LogError(ex, "Error while handling a queued request");
        }
    }
    // Cleared before the rethrow; left set, it would make later calls queue up with nobody to run
    // them.
    _running = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The completion check is made at delivery, not when a request is queued. A request that was
// waiting while the call ahead of it ended the game is therefore dropped too.
void BrimholtLogicManager::Deliver(const BaseTrigger& trigger)
{
    // Once the game is complete nothing may move it on, bots included; statistics stay readable.
    if (IsGameCompleted() && typeid(trigger) != typeid(GetInGameStatsTrigger)) {
        LogAsync(Core::kGameCompleteDropped);
        return;
    }
    TriggerAsync(trigger);
}

// Not queued: called during a running request, it copies the record as it stands at that moment.
// Changes to the copy reach the game only if it is handed back through UpdateSilentState.
StatePtr BrimholtLogicManager::GetBrimholtStateAsync()
{
    return BaseBrimholtLogicManager::GetBrimholtStateAsync();
}

void BrimholtLogicManager::AddLogic(std::type_index interfaceType, std::shared_ptr<Core::ILogic> instance)
{
    BaseBrimholtLogicManager::AddLogic(interfaceType, std::move(instance));
}

void BrimholtLogicManager::DisablePlayer(const Guid& playerId)
{
    DeliverNew<DisablePlayerTrigger>(playerId);
}

void BrimholtLogicManager::ForceMovePlayer(const Guid& playerId, bool isAfk)
{
    DeliverNew<ForceMovePlayerTrigger>(playerId, isAfk);
}

void BrimholtLogicManager::ReconnectPlayer(const Guid& playerId, const std::string& connectionId)
{
    DeliverNew<ReconnectPlayerTrigger>(playerId, connectionId);
}

void BrimholtLogicManager::SetPlayerOnline(const Guid& playerId, bool online)
{
    DeliverNew<SetPlayerOnlineTrigger>(playerId, online);
}

// Restores a record without running OnExit of the old phase or OnEnter of the new one. The null
// check is inside the queued call, so a nested caller gets a log line instead of the exception.
void BrimholtLogicManager::UpdateSilentState(StatePtr state)
{
    RunExclusive([this, state = std::move(state)]() mutable {
        if (!state) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'state')");
        }
        // The phase value is checked before anything is stored, so a bad record changes nothing.
        const auto stateType = state->BrimholtStateType;
        const auto value = static_cast<int>(stateType);
        // For a value such as 7, EnterSilentAsync throws out_of_range from its own check, so the
        // store below is not reached.
        if (value < 0 || value > 6) {
            EnterSilentAsync(stateType);
        }
        // The store comes first because EnterSilentAsync copies the stored record and marks the
        // phase on that copy. The phase value was read earlier since the move leaves the pointer
        // empty.
        UpdateStateModelAsync(std::move(state));
        EnterSilentAsync(stateType);
    });
}

void BrimholtLogicManager::InitializeGameAsync(const InitializedGame& initializedGame)
{
    // The game data is captured by value, as a queued call can run after the caller's object is
    // gone.
    RunExclusive([this, initializedGame] {
        // Deliver has the same check, but it would come too late: EnterAsync would already have
        // changed the phase of a finished game.
        if (IsGameCompleted()) {
            LogAsync(Core::kGameCompleteDropped);
            return;
        }
        // The trigger goes to whichever phase is current, so the phase is entered first. Both
        // steps share one exclusive call, so no queued request can come between them.
        EnterAsync<States::InitializeState>();
        InitializeGameTrigger trigger;
        trigger.RoomId = initializedGame.RoomId;
        trigger.Map = initializedGame.Map;
        trigger.GameOptions = initializedGame.GameOptions;
        Deliver(trigger);
    });
}

void BrimholtLogicManager::JoinPlayerAsync(const GamePlayerJoinDto& playerJoinDto)
{
    DeliverNew<PlayerJoinedTrigger>(playerJoinDto);
}

void BrimholtLogicManager::LeavePlayerAsync(const Guid& playerId)
{
    DeliverNew<PlayerLeftTrigger>(playerId);
}

void BrimholtLogicManager::PlaceBuilding(const Guid& playerId, const Guid& buildingConfigId,
                                         const NodeCoordinateDto& coordinate)
{
    DeliverNew<PlaceBuildingTrigger>(playerId, buildingConfigId, coordinate);
}

void BrimholtLogicManager::ThrowDice(const Guid& playerId)
{
    DeliverNew<DiceThrowTrigger>(playerId);
}

void BrimholtLogicManager::StartGame()
{
    DeliverNew<StartGameTrigger>();
}

void BrimholtLogicManager::UpgradeCulture(const Guid& playerId, BrimholtCultureType cultureType)
{
    DeliverNew<UpgradeCultureTrigger>(playerId, cultureType);
}

void BrimholtLogicManager::PlaceRoad(const Guid& playerId, const RoadCoordinateDto& coordinate)
{
    DeliverNew<PlaceRoadTrigger>(playerId, coordinate);
}

void BrimholtLogicManager::PlaceBridge(const Guid& playerId, const RoadCoordinateDto& coordinate)
{
    DeliverNew<PlaceBridgeTrigger>(playerId, coordinate);
}

void BrimholtLogicManager::PlayerRoundComplete()
{
    DeliverNew<PlayerMoveCompleteTrigger>();
}

void BrimholtLogicManager::GetAvailableBuildingPlace(const Guid& playerId, const Guid& buildingConfigId)
{
    DeliverNew<GetAvailableBuildingPlaceTrigger>(playerId, buildingConfigId);
}

void BrimholtLogicManager::GetAllAvailableBuildingsPlace(const Guid& playerId)
{
    DeliverNew<GetAllAvailableBuildingsPlaceTrigger>(playerId);
}

void BrimholtLogicManager::ResourceTrade(const Guid& playerId, const ResourceTradingDto& resourceTradingDto)
{
    DeliverNew<ResourceTradeTrigger>(playerId, resourceTradingDto);
}

void BrimholtLogicManager::ResourceMultiTrade(const Guid& playerId, const ResourceMultiTradingDto& tradeModelDto)
{
    DeliverNew<ResourceMultiTradeTrigger>(playerId, tradeModelDto);
}

void BrimholtLogicManager::UpgradeMilitary(const Guid& playerId)
{
    DeliverNew<UpgradeMilitaryTrigger>(playerId);
}

void BrimholtLogicManager::PlaceRaid(const RaidDto& raidDto)
{
    // The conversion runs in the caller's own call, before the trigger is handed on.
    DeliverNew<PlaceRaidTrigger>(States::ToRaidModel(raidDto));
}

void BrimholtLogicManager::GetAvailableRaidPlaces(const Guid& playerId)
{
    DeliverNew<GetAvailableRaidPlacesTrigger>(playerId);
}

// The cheat flag is not tested here; phases can read it through their areCheatsEnabled callback.
void BrimholtLogicManager::PublishCheat(CheatType type, const std::string& payload)
{
    DeliverNew<CheatTrigger>(type, payload);
}

void BrimholtLogicManager::ResourceDiscard(const Guid& currentPlayerId,
                                           const std::vector<ResourceWithAmountConfigDto>& resources)
{
    DeliverNew<ResourceDiscardTrigger>(currentPlayerId, resources);
}

void BrimholtLogicManager::GetPlayerRaidedPlaces(const Guid& playerId)
{
    DeliverNew<GetPlayerRaidedPlacesTrigger>(playerId);
}

void BrimholtLogicManager::RemoveRaidManually(const Guid& playerId, const Guid& hexId)
{
    // The record takes the tile first.
    DeliverNew<RemoveRaidManuallyTrigger>(hexId, playerId);
}

// Takes ready-made triggers, such as the delayed bot triggers a host's scheduler hands back. A
// null one is ignored without a log line. The captured pointer keeps the trigger alive while it
// waits in the queue.
void BrimholtLogicManager::ProcessCommand(std::shared_ptr<const BaseTrigger> trigger)
{
    if (!trigger) {
        return;
    }
    RunExclusive([this, trigger = std::move(trigger)] { Deliver(*trigger); });
}

void BrimholtLogicManager::ForceFinish()
{
    DeliverNew<ForceFinishTrigger>();
}

void BrimholtLogicManager::GetAutoTradeData(const std::vector<ResourceWithAmountModel>& requiredResources)
{
    DeliverNew<GetAutoTradeDataTrigger>(requiredResources);
}

// The payload is passed on as unparsed text, so malformed JSON is not noticed at this point.
void BrimholtLogicManager::UseDevCard(const Guid& playerId, const Guid& cardId, const std::string& payloadJson)
{
    DeliverNew<UseDevCardTrigger>(playerId, cardId, payloadJson);
}

void BrimholtLogicManager::GetGameStats(const Guid& playerId)
{
    DeliverNew<GetInGameStatsTrigger>(playerId);
}

// Takes effect at once, without queueing. Phases read the flag through a callback, so those
// already created see the new value, and so do requests still waiting.
void BrimholtLogicManager::SetCheatsEnabled(bool enabled)
{
    SetCheatsEnabledFlag(enabled);
}

} // namespace BrimholtGameplay
