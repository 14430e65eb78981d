#pragma once
// Enumerations of the hub operations and their results. Values are the back end's numbers.
#include <array>
#include <cstdint>

#include "contract/codec/record.hpp"
#include "contract/hub/operation_table.hpp"

namespace contract {

// The operation an OperationResultEvent answers: lobby operations from 100, game operations from 200, one value per
// hub operation row (operation_table.hpp). LobbyUpdatePlayerColor has no hub method here. The misspelt names are
// the back end's.
#define BH_OPERATION_TYPE_VALUE(Method, Record, Type, Value, ...) Type = Value,
enum class OperationType : std::int32_t {
    Unknown = 0,
    LobbyUpdatePlayerColor = 105,
    BH_HUB_OPERATIONS(BH_OPERATION_TYPE_VALUE)
};
#undef BH_OPERATION_TYPE_VALUE

#define BH_OPERATION_TYPE_ENTRY(Method, Record, Type, Value, ...) EnumEntry<OperationType>{OperationType::Type, #Type},
constexpr auto bh_enum_table(OperationType)
{
    return std::array{EnumEntry<OperationType>{OperationType::Unknown, "Unknown"},
                      EnumEntry<OperationType>{OperationType::LobbyUpdatePlayerColor, "LobbyUpdatePlayerColor"},
                      BH_HUB_OPERATIONS(BH_OPERATION_TYPE_ENTRY)};
}
#undef BH_OPERATION_TYPE_ENTRY

// The kind of a failed operation. There is no 0: a success carries no error at all.
enum class OperationErrorType : std::int32_t {
    NotFound = 1,
    Failure = 2,
    Conflict = 3,
    OperationNotAllowed = 4,
    OperationNotAllowedWhenActiveLiveGameExist = 5,
    LobbyNotFound = 50,
    UnableToCreateLobby = 51,
    LobbyIsFull = 52,
    InvalidLobbyJoinOptions = 53,
    PlayerActiveLobbyConflict = 54,
    PlayerAlreadyInTheLobby = 55,
    LobbyOwnershipError = 56,
    InvalidLobbyGameOptions = 57,
    LobbyPlayerNotFound = 58,
    NotAllPlayersReadyYet = 59,
    AtLeast2PlayersRequiredForGame = 60,
    GameNotFound = 200,
};
BH_ENUM_NAMES(OperationErrorType, NotFound, Failure, Conflict, OperationNotAllowed,
              OperationNotAllowedWhenActiveLiveGameExist, LobbyNotFound, UnableToCreateLobby, LobbyIsFull,
              InvalidLobbyJoinOptions, PlayerActiveLobbyConflict, PlayerAlreadyInTheLobby, LobbyOwnershipError,
              InvalidLobbyGameOptions, LobbyPlayerNotFound, NotAllPlayersReadyYet, AtLeast2PlayersRequiredForGame,
              GameNotFound)

// The kind of a testers' cheat; 18 is reserved and not used.
enum class CheatType : std::int32_t {
    ModifyDevCard = 0,
    AddDevCardFromDeck = 1,
    AddTopDevCardFromDeck = 2,
    ModifyResource = 3,
    FreeBuildModeAllowed = 4,
    ModifyVpCount = 5,
    ModifyMilitaryPower = 6,
    ModifyRealmPower = 7,
    DeterminedRoll = 8,
    ModifyBarbarianStatus = 9,
    ModifyTileNumber = 10,
    LockActivePlayer = 11,
    ChangeGameSettings = 12,
    ChangeGameOutcome = 13,
    ToggleFpsCounter = 14,
    SetPing = 15,
    SaveBoardState = 16,
    LoadBoardState = 17,
    SetPlayerLevel = 19,
    ModifyXP = 20,
    ModifyCurrency = 21,
    ModifyRP = 22,
    ModifyItems = 23,
    RefreshDailyQuests = 24,
    RefreshWeeklyQuests = 25,
    RefreshMonthlyQuests = 26,
    SkipTime = 27,
};
BH_ENUM_NAMES(CheatType, ModifyDevCard, AddDevCardFromDeck, AddTopDevCardFromDeck, ModifyResource, FreeBuildModeAllowed,
              ModifyVpCount, ModifyMilitaryPower, ModifyRealmPower, DeterminedRoll, ModifyBarbarianStatus,
              ModifyTileNumber, LockActivePlayer, ChangeGameSettings, ChangeGameOutcome, ToggleFpsCounter, SetPing,
              SaveBoardState, LoadBoardState, SetPlayerLevel, ModifyXP, ModifyCurrency, ModifyRP, ModifyItems,
              RefreshDailyQuests, RefreshWeeklyQuests, RefreshMonthlyQuests, SkipTime)

enum class BotDifficulty : std::int32_t { Easy = 1, Medium = 2, Hard = 3 };
BH_ENUM_NAMES(BotDifficulty, Easy, Medium, Hard)

// The kind of online game a player asks for; the lobby join and list operations carry it.
enum class GameType : std::int32_t { Live = 1, Daily = 2, My = 4 };
BH_ENUM_NAMES(GameType, Live, Daily, My)

} // namespace contract
