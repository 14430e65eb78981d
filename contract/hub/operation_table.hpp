/*
 * Holds the operations as an X-macro: BH_HUB_OPERATIONS takes the name of another macro and calls
 * it once per row, so one list yields different code at each use. In hub_types.hpp a row becomes
 * an OperationType value and its name; in hub_contracts.hpp it becomes a HubOperationTraits
 * specialization and an element of kHubOperations. Nothing is looked up until a row is expanded,
 * so this header needs no includes and can come before the enum, the records and the method
 * constants. The places that expand it must have declared the names they use.
 */
#pragma once
// Every hub operation, one row each, in the hub's declared order: the game's, the lobby's, then the two chat sends.
// Everything else that names an operation derives from this list: the method each record travels under, the
// OperationType values and their names, the client's log texts, the back end's dispatch and the engine trigger a
// played one becomes.
//
// X(Method, Record, Type, Value, Warning, Sent, FailurePrefix[, EngineName, Trigger, Scope, Reply])
//   Method         the hub method it travels under, a constant of HubContracts (hub_contracts.hpp)
//   Record         its operation record (operations.hpp), the method's one argument
//   Type, Value    the OperationType its "OperationResult" answers with, and that type's number
//   Warning        the first sentence of the client's warning when no connection is usable
//   Sent           the client's line once the back end has completed it
//   FailurePrefix  what the failure's message follows in the client's line when it fails
// A row the rules engine plays goes on (the contract itself reads none of these):
//   EngineName     the operation as the engine's facade spells it, also its name in logs
//   Trigger        the engine trigger it becomes (BrimholtGameplay::Triggers)
//   Scope          for whom the engine acts on it (session::OperationScope)
//   Reply          whether its caller gets its task or only posts it (session::OperationReply)
#define BH_HUB_LOBBY(Name) ::contract::HubContracts::Lobby::Operations::Name
// Written from the global namespace so that a row resolves the same wherever it is expanded.
// BH_HUB_GAME(Connect) becomes ::contract::HubContracts::Game::Operations::Connect, whose value is
// "Game_Connect". A name without such a constant fails to compile where the method column is used,
// as in hub_contracts.hpp. The enum macros in hub_types.hpp drop that column, which lets them
// expand the table before HubContracts exists.
#define BH_HUB_GAME(Name) ::contract::HubContracts::Game::Operations::Name
// The PlaceRoad row gives PlaceRoad = 202, its name "PlaceRoad", and traits that tie
// PlaceRoadOperation to "Game_PlaceRoad". X supplies any separator, so rows have none between
// them. A row has seven columns or eleven, and a using macro ends in "..." to absorb those it
// doesn't name. A repeated Record or Type fails to compile, but a repeated Value doesn't: two
// operations would share one number, and 105 is already taken by LobbyUpdatePlayerColor. Numbers
// needn't follow row order. Every line but the last needs its backslash, and a // comment inside
// would swallow the remaining rows.
#define BH_HUB_OPERATIONS(X)                                                                                           \
    X(BH_HUB_GAME(Connect), GameConnectOperation, ConnectToGame, 211, "Cannot connect to game.",                       \
      "Connect request sent successfully.", "Error connecting to game: ")                                              \
    X(BH_HUB_GAME(Disconnect), GameDisconnectOperation, DisconnectGame, 212, "Cannot disconnect from game.",           \
      "Disconnect request sent successfully.", "Error disconnecting from game: ")                                      \
    X(BH_HUB_GAME(Leave), LeaveGameOperation, LeaveGame, 200, "Cannot leave game.",                                    \
      "Leave game request sent successfully.", "Error leaving game: ", LeavePlayerAsync, PlayerLeftTrigger,            \
      LocalPlayer, Awaited)                                                                                            \
    X(BH_HUB_GAME(PlaceBuilding), PlaceBuildingOperation, PlaceBuilding, 201, "Cannot place building.",                \
      "Place building request sent successfully.", "Error placing building: ", PlaceBuilding, PlaceBuildingTrigger,    \
      LocalPlayer, Awaited)                                                                                            \
    X(BH_HUB_GAME(PlaceRoad), PlaceRoadOperation, PlaceRoad, 202, "Cannot place road.",                                \
      "Place road request sent successfully.", "Error placing road: ", PlaceRoad, PlaceRoadTrigger, LocalPlayer,       \
      Posted)                                                                                                          \
    X(BH_HUB_GAME(PlaceBridge), PlaceBridgeOperation, PlaceBridge, 220, "Cannot place bridge.",                        \
      "Place bridge request sent successfully.", "Error placing bridge: ", PlaceBridge, PlaceBridgeTrigger,            \
      LocalPlayer, Posted)                                                                                             \
    X(BH_HUB_GAME(ResourceTrade), ResourceTradeOperation, ResourceTrade, 204, "Cannot trade resources.",               \
      "Resource trade request sent successfully.", "Error trading resources: ", ResourceTrade, ResourceTradeTrigger,   \
      LocalPlayer, Awaited)                                                                                            \
    X(BH_HUB_GAME(ResourceMultiTrade), ResourceMultiTradeOperation, ResourceMultiTrade, 218,                           \
      "Cannot trade multi resources.", "Resource multi trade request sent successfully.",                              \
      "Error trading multi resources: ", ResourceMultiTrade, ResourceMultiTradeTrigger, LocalPlayer, Awaited)          \
    X(BH_HUB_GAME(ThrowDice), ThrowDiceOperation, ThrowDice, 205, "Cannot throw dice.",                                \
      "Throw dice request sent successfully.", "Error throwing dice: ", ThrowDice, DiceThrowTrigger, LocalPlayer,      \
      Awaited)                                                                                                         \
    X(BH_HUB_GAME(UpgradeMilitary), UpgradeMilitaryOperation, UpgradeMilitary, 206, "Cannot upgrade military.",        \
      "Upgrade military request sent successfully.", "Error upgrading military: ", UpgradeMilitary,                    \
      UpgradeMilitaryTrigger, LocalPlayer, Awaited)                                                                    \
    X(BH_HUB_GAME(UpgradeCulture), UpgradeCultureOperation, UpgradeCulture, 207, "Cannot upgrade culture.",            \
      "Upgrade culture request sent successfully.", "Error upgrading culture: ", UpgradeCulture,                       \
      UpgradeCultureTrigger, LocalPlayer, Awaited)                                                                     \
    X(BH_HUB_GAME(RoundComplete), PlayerRoundCompleteOperation, PlayerRoundComplete, 210, "Cannot complete round.",    \
      "Round complete request sent successfully.", "Error completing round: ", PlayerRoundComplete,                    \
      PlayerMoveCompleteTrigger, LocalPlayersRound, Awaited)                                                           \
    X(BH_HUB_GAME(GetAvailableBuildingPlaces), GetAvailableBuildingPlacesOperation, GetAvaialableBuildingPlaces, 208,  \
      "Cannot get available building places.", "Get available building places request sent successfully.",             \
      "Error getting available building places: ", GetAvailableBuildingPlace, GetAvailableBuildingPlaceTrigger,        \
      LocalPlayer, Awaited)                                                                                            \
    X(BH_HUB_GAME(GetAvailableRaidPlaces), GetAvailableRaidPlacesOperation, GetAvaialableRaidPlaces, 209,              \
      "Cannot get available raid places.", "Get available raid places request sent successfully.",                     \
      "Error getting available raid places: ", GetAvailableRaidPlaces, GetAvailableRaidPlacesTrigger, LocalPlayer,     \
      Awaited)                                                                                                         \
    X(BH_HUB_GAME(PlaceRaid), PlaceRaidOperation, PlaceRaid, 203, "Cannot place raid.",                                \
      "Place raid request sent successfully.", "Error placing raid: ", PlaceRaid, PlaceRaidTrigger, LocalPlayer,       \
      Awaited)                                                                                                         \
    X(BH_HUB_GAME(ResourcesDiscard), ResourceDiscardOperation, ResourcesDiscard, 214,                                  \
      "Cannot send resources discard.", "Resources discarded sent successfully.",                                      \
      "Error sending resources discard: ", ResourceDiscard, ResourceDiscardTrigger, LocalPlayer, Awaited)              \
    X(BH_HUB_GAME(GetPlayerRaidedPlaces), GetPlayerRaidedPlacesOperation, GetPlayerRaidedPlaces, 215,                  \
      "Cannot send player raided places.", "Player raided places sent successfully.",                                  \
      "Error sending player raided places: ", GetPlayerRaidedPlaces, GetPlayerRaidedPlacesTrigger, LocalPlayer,        \
      Awaited)                                                                                                         \
    X(BH_HUB_GAME(RemoveRaidManually), RemoveRaidManuallyOperation, RemoveRaidManually, 216,                           \
      "Cannot send removed raid manually.", "Player removed raid manually sent successfully.",                         \
      "Error sending removed raid manually: ", RemoveRaidManually, RemoveRaidManuallyTrigger, LocalPlayer, Awaited)    \
    X(BH_HUB_GAME(PublishCheat), PublishCheatOperation, PublishCheat, 217, "Cannot publish cheat.",                    \
      "Publish cheat request sent successfully.", "Error publishing cheat: ", PublishCheat, CheatTrigger, Tester,      \
      Awaited)                                                                                                         \
    X(BH_HUB_GAME(AutoTradeData), GetAutoTradeDataOperation, GetAutoTradeData, 219, "Cannot send auto trade data.",    \
      "Player auto trade data sent successfully.", "Error sending auto trade data manually: ", GetAutoTradeData,       \
      GetAutoTradeDataTrigger, LocalPlayersRound, Awaited)                                                             \
    X(BH_HUB_GAME(UseDevCard), UseDevCardOperation, UseDevCard, 221, "Cannot use dev card.",                           \
      "Use dev card request sent successfully.", "Error using dev card: ", UseDevCard, UseDevCardTrigger, LocalPlayer, \
      Awaited)                                                                                                         \
    X(BH_HUB_GAME(GetGameStatsData), GetGameStatsDataOperation, GetGameStatsData, 222,                                 \
      "Cannot request game statistics.", "Game statistics requested successfully.",                                    \
      "Error requesting game statistics: ", GetGameStats, GetInGameStatsTrigger, LocalPlayer, Awaited)                 \
    X(BH_HUB_LOBBY(Join), LobbyJoinOperation, LobbyJoin, 100, "Cannot join lobby.",                                    \
      "Lobby join request sent successfully.", "Error joining lobby: ")                                                \
    X(BH_HUB_LOBBY(Create), LobbyCreateOperation, LobbyCreate, 101, "Cannot create lobby.",                            \
      "Lobby create request sent successfully.", "Error creating lobby: ")                                             \
    X(BH_HUB_LOBBY(Kick), LobbyKickPlayerOperation, LobbyKickPlayer, 103, "Cannot kick player from lobby.",            \
      "Lobby kick request sent successfully.", "Error kicking player from lobby: ")                                    \
    X(BH_HUB_LOBBY(UpdateOptions), LobbyUpdateOptionsOperation, LobbyUpdateOptions, 102,                               \
      "Cannot update lobby options.", "Lobby update options request sent successfully.",                               \
      "Error updating lobby options: ")                                                                                \
    X(BH_HUB_LOBBY(Leave), LobbyLeaveOperation, LobbyLeave, 104, "Cannot leave lobby.",                                \
      "Lobby leave request sent successfully.", "Error leaving lobby: ")                                               \
    X(BH_HUB_LOBBY(ChangeReadyState), LobbyUpdateReadyStateOperation, LobbyUpdatePlayerReadyState, 106,                \
      "Cannot change ready state.", "Lobby change ready state request sent successfully.",                             \
      "Error changing ready state: ")                                                                                  \
    X(BH_HUB_LOBBY(AddBot), LobbyAddBotOperation, LobbyAddBot, 107, "Cannot add bot to lobby.",                        \
      "Lobby add bot request sent successfully.", "Error adding bot to lobby: ")                                       \
    X(BH_HUB_LOBBY(StartGame), LobbyStartGameOperation, LobbyStartGame, 108, "Cannot start game.",                     \
      "Lobby start game request sent successfully.", "Error starting game: ")                                          \
    X(BH_HUB_LOBBY(CancelStartGame), LobbyCancelStartGameOperation, LobbyCancelStartGame, 111,                         \
      "Cannot canceling game.", "Lobby cancel game request sent successfully.", "Error canceling starting game: ")     \
    X(BH_HUB_LOBBY(GetLobbiesList), LobbyGetListOperation, LobbyGetList, 109, "Cannot get lobbies list.",              \
      "Lobby getting request sent successfully.", "Error getting lobbies list: ")                                      \
    X(BH_HUB_GAME(SendChatMessage), SendGameChatMessageOperation, SendGameChatMessage, 213,                            \
      "Cannot send chat message.", "Chat message sent successfully.", "Error sending chat message: ")                  \
    X(BH_HUB_LOBBY(SendChatMessage), LobbySendChatMessageOperation, LobbySendChatMessage, 110,                         \
      "Cannot send lobby message.", "Lobby message sent successfully.", "Error sending lobby message: ")
