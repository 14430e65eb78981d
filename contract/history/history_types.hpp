#pragma once
// Enumerations of games outside the board: a game's status and inbox message kinds. GameType, the kind of online
// game a player asks for, lives with the hub operations that carry it (contract/hub/hub_types.hpp).
#include <cstdint>

#include "contract/codec/record.hpp"
#include "contract/hub/hub_types.hpp"

namespace contract {

enum class GameStatus : std::int32_t { Unknown = -1, Lobby = 1, InProgress = 2, Completed = 3, Abandoned = 4 };
BH_ENUM_NAMES(GameStatus, Unknown, Lobby, InProgress, Completed, Abandoned)

enum class InboxMessageType : std::int32_t { Undefined = 0, DeveloperMessage = 1, GameReports = 2 };
BH_ENUM_NAMES(InboxMessageType, Undefined, DeveloperMessage, GameReports)

} // namespace contract
