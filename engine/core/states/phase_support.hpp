#pragma once

// What the phases share: the records they read, the conversions between the engine's models and the
// contract records they send, and the texts they log.

#include "contract/events/base_event.hpp"
#include "contract/map/map_records.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/services/rule_service_types.hpp"
#include "engine/core/states/base_state.hpp"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace BrimholtGameplay::Core {
class IEventBrimholtService;
}

namespace BrimholtGameplay {
class IBuildingLogic;
class IMapLogic;
class IPlayersLogic;
} // namespace BrimholtGameplay

namespace BrimholtGameplay::States {

using Models::GamePlayerModel;

// Log texts of the phases.
using Core::kCheatsDisabled;
using Core::kDiceAlreadyThrown;
using Core::kNoCurrentPlayer;
using Core::kSetupRefused;
using Core::kWrongRaidSender;
using Core::kWrongRequester;
inline constexpr std::string_view kEnterRoundFailed = "Error while entering PlayerRoundState";
inline constexpr std::string_view kNotEnoughPlayers = "Not enough players";
inline constexpr std::string_view kGameFull = "Game is full";
inline constexpr std::string_view kStaleBotStep = "Bot step for a player who is not current dropped";

// The end of a turn that opens now: the present UTC time plus the game's time per turn.
UtcDateTime NextDeadline(const Models::BrimholtStateModel& state);

contract::DateTime ToDateTime(UtcDateTime time);
contract::PlayerGameDto ToPlayerGameDto(const GamePlayerModel& player);
NodeCoordinatePtr ToNodeCoordinate(const contract::NodeCoordinateDto& coordinate);
RoadCoordinatePtr ToRoadCoordinate(const contract::RoadCoordinateDto& coordinate);
Models::Map::MapModel ToMapModel(const contract::GameMapDetailsDto& map);
std::vector<Models::PlayerGameItemModel> ToItemModels(const std::vector<contract::PlayerGameItemDto>& items);
Models::RaidModel ToRaidModel(const contract::RaidDto& raid);
ResourceConfigAmountList ToConfigAmounts(const ResourceAmountList& resources);
std::vector<contract::AutoTradeOptionDto> ToTradeOptions(const std::vector<Models::Trading::AutoTradeOption>& options);

// The player of the record with that id, or none.
GamePlayerModel* FindPlayer(Models::BrimholtStateModel& state, const Guid& playerId);

// Stores a changed record through the phase, which alone holds the record's lock.
using StoreState = std::function<void(const StatePtr&)>;

// The host's marks on a player, alike in every playing phase. Each is stored before the room is told, so
// whoever reacts to the event reads the new record.
void MarkOnline(const StatePtr& state, const Guid& playerId, bool online, Core::IEventBrimholtService& events,
                const StoreState& store);
void MarkDisabled(const StatePtr& state, const Guid& playerId, Core::IEventBrimholtService& events,
                  const StoreState& store);

// A returning player's new connection is stored, and the table as it stands is sent to that connection alone: the
// players, the map, the game's start and every piece. What the phase's turn asks of the player follows from the
// phase.
void RestoreConnection(const StatePtr& state, const Guid& playerId, const std::string& connectionId,
                       IPlayersLogic& players, IMapLogic& map, IBuildingLogic& buildings,
                       Core::IEventBrimholtService& events, const StoreState& store);

} // namespace BrimholtGameplay::States
