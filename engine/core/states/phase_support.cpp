/*
 * Helpers that the phases share: conversions between engine models and contract types, turn
 * deadlines, and changes to a player's connection or status. The status helpers change the state
 * in place, store it through the callback they are given and only then send events, so a receiver
 * is not told of something that is not yet stored. They do not touch the turn order; that stays
 * with the calling phase.
 */
#include "engine/core/states/phase_support.hpp"

#include "contract/events/game_events.hpp"
#include "contract/map/map_records.hpp"
#include "engine/core/host/event_brimholt_service.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/services/building_logic_interface.hpp"
#include "engine/core/services/map_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"

#include <algorithm>

namespace BrimholtGameplay::States {

// Only computes the time; the caller writes it to the state. With 45 seconds per turn at 12:00:00
// the result is 12:00:45, and without options it is the current moment.
UtcDateTime NextDeadline(const Models::BrimholtStateModel& state)
{
    const auto seconds = state.GameOptions ? static_cast<std::int64_t>(state.GameOptions->TimePerTurn) : 0;
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    return now + std::chrono::seconds(seconds);
}

contract::DateTime ToDateTime(UtcDateTime time)
{
    return contract::DateTime::FromTimePoint(std::chrono::time_point_cast<std::chrono::system_clock::duration>(time));
}

contract::PlayerGameDto ToPlayerGameDto(const GamePlayerModel& player)
{
    return Mapping::Map<contract::PlayerGameDto>(player);
}

NodeCoordinatePtr ToNodeCoordinate(const contract::NodeCoordinateDto& coordinate)
{
    return Mapping::Map<NodeCoordinatePtr>(coordinate);
}

RoadCoordinatePtr ToRoadCoordinate(const contract::RoadCoordinateDto& coordinate)
{
    return Mapping::Map<RoadCoordinatePtr>(coordinate);
}

Models::Map::MapModel ToMapModel(const contract::GameMapDetailsDto& map)
{
    return Mapping::Map<Models::Map::MapModel>(map);
}

std::vector<Models::PlayerGameItemModel> ToItemModels(const std::vector<contract::PlayerGameItemDto>& items)
{
    return Mapping::Map<std::vector<Models::PlayerGameItemModel>>(items);
}

Models::RaidModel ToRaidModel(const contract::RaidDto& raid)
{
    return Mapping::Map<Models::RaidModel>(raid);
}

ResourceConfigAmountList ToConfigAmounts(const ResourceAmountList& resources)
{
    return Mapping::Map<ResourceConfigAmountList>(resources);
}

std::vector<contract::AutoTradeOptionDto> ToTradeOptions(const std::vector<Models::Trading::AutoTradeOption>& options)
{
    return Mapping::Map<std::vector<contract::AutoTradeOptionDto>>(options);
}

// Returns null for an unknown id, so callers can use it to ask whether a player is seated. The
// pointer leads into the state's own list and must not be kept across a change to that list.
GamePlayerModel* FindPlayer(Models::BrimholtStateModel& state, const Guid& playerId)
{
    const auto found = std::find_if(state.Players.begin(), state.Players.end(),
                                    [&](const GamePlayerModel& player) { return player.PlayerId == playerId; });
    return found == state.Players.end() ? nullptr : &*found;
}

void MarkOnline(const StatePtr& state, const Guid& playerId, bool online, Core::IEventBrimholtService& events,
                const StoreState& store)
{
    state->GetPlayerById(playerId).Online = online;
    store(state);
    events.SendEventToRoomAsync(state->RoomId, contract::PlayerOnlineEvent{playerId, online},
                                contract::BrimholtRoomEventType::PlayerOnline, {});
}

// Sets the flag but keeps the player in the list, so lookups by id still work. Whether the game is
// over or the turn must pass on is for the caller to decide afterwards.
void MarkDisabled(const StatePtr& state, const Guid& playerId, Core::IEventBrimholtService& events,
                  const StoreState& store)
{
    state->GetPlayerById(playerId).Disabled = true;
    store(state);
    events.SendEventToRoomAsync(state->RoomId, contract::PlayerDisabledEvent{playerId},
                                contract::BrimholtRoomEventType::PlayerDisabled, {});
}

void RestoreConnection(const StatePtr& state, const Guid& playerId, const std::string& connectionId,
                       IPlayersLogic& players, IMapLogic& map, IBuildingLogic& buildings,
                       Core::IEventBrimholtService& events, const StoreState& store)
{
    // Comes first because the senders below that take a player id are not given the new
    // connection; they can learn it only from the state.
    state->GetPlayerById(playerId).ConnectionId = connectionId;
    store(state);
    players.SendPlayersToUser(state, playerId);
    map.SendMapToPlayer(state, playerId);
    // Addressed to the new connection alone, since the rest of the room is already in the game.
    // The round event is not sent here: the calling phase adds it, as only the phase knows which
    // step is running.
    events.SendEventToUserAsync(connectionId, contract::GameStartedEvent{},
                                contract::BrimholtRoomEventType::GameStarted);
    buildings.SendAllBuildingsToPlayer(state, playerId);
}

} // namespace BrimholtGameplay::States
