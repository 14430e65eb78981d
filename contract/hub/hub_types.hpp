#pragma once
// Enumerations of the hub operations and their results. Values are the back end's numbers.
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

// The operation an OperationResultEvent answers: lobby operations from 100, game operations from 200.
// LobbyUpdatePlayerColor has no hub method here. The misspelt names are the back end's.
enum class OperationType : std::int32_t {
    Unknown = 0,
    LobbyJoin = 100,
    LobbyCreate = 101,
    LobbyUpdateOptions = 102,
    LobbyKickPlayer = 103,
    LobbyLeave = 104,
    LobbyUpdatePlayerColor = 105,
    LobbyUpdatePlayerReadyState = 106,
    LobbyAddBot = 107,
    LobbyStartGame = 108,
    LobbyGetList = 109,
    LobbySendChatMessage = 110,
    LobbyCancelStartGame = 111,
    LeaveGame = 200,
    PlaceBuilding = 201,
    PlaceRoad = 202,
    PlaceRaid = 203,
    ResourceTrade = 204,
    ThrowDice = 205,
    UpgradeMilitary = 206,
    UpgradeCulture = 207,
    GetAvaialableBuildingPlaces = 208,
    GetAvaialableRaidPlaces = 209,
    PlayerRoundComplete = 210,
    ConnectToGame = 211,
    DisconnectGame = 212,
    SendGameChatMessage = 213,
    ResourcesDiscard = 214,
    GetPlayerRaidedPlaces = 215,
    RemoveRaidManually = 216,
    PublishCheat = 217,
    ResourceMultiTrade = 218,
    GetAutoTradeData = 219,
    PlaceBridge = 220,
    UseDevCard = 221,
    GetGameStatsData = 222,
};
BH_ENUM_NAMES(OperationType, Unknown, LobbyJoin, LobbyCreate, LobbyUpdateOptions, LobbyKickPlayer, LobbyLeave,
              LobbyUpdatePlayerColor, LobbyUpdatePlayerReadyState, LobbyAddBot, LobbyStartGame, LobbyGetList,
              LobbySendChatMessage, LobbyCancelStartGame, LeaveGame, PlaceBuilding, PlaceRoad, PlaceRaid, ResourceTrade,
              ThrowDice, UpgradeMilitary, UpgradeCulture, GetAvaialableBuildingPlaces, GetAvaialableRaidPlaces,
              PlayerRoundComplete, ConnectToGame, DisconnectGame, SendGameChatMessage, ResourcesDiscard,
              GetPlayerRaidedPlaces, RemoveRaidManually, PublishCheat, ResourceMultiTrade, GetAutoTradeData,
              PlaceBridge, UseDevCard, GetGameStatsData)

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
