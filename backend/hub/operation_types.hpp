/*
 * Ties operation record types to OperationType values at compile time, through a single list macro
 * of record and enumerator pairs. The list is expanded once here, and each row turns into a full
 * specialisation of a trait, so generic code can read the answer's type from the record type
 * alone, with no lookup at run time. A new operation needs one new row and nothing else in this
 * header. The macro that shapes the specialisations is undefined after use, while the list macro
 * stays defined, so an includer can expand it again with a macro of its own.
 */
#pragma once
// The operation type each hub operation record is answered with in its "OperationResult".
#include "contract/hub/hub_types.hpp"
#include "contract/hub/operations.hpp"

namespace backend::hub {

// The operation type each record is answered with.
#define BH_OPERATION_TYPES(X)                                                                                          \
    X(LobbyJoinOperation, LobbyJoin)                                                                                   \
    X(LobbyCreateOperation, LobbyCreate)                                                                               \
    X(LobbyKickPlayerOperation, LobbyKickPlayer)                                                                       \
    X(LobbyUpdateOptionsOperation, LobbyUpdateOptions)                                                                 \
    X(LobbyLeaveOperation, LobbyLeave)                                                                                 \
    X(LobbyUpdateReadyStateOperation, LobbyUpdatePlayerReadyState)                                                     \
    X(LobbyAddBotOperation, LobbyAddBot)                                                                               \
    X(LobbyStartGameOperation, LobbyStartGame)                                                                         \
    X(LobbyGetListOperation, LobbyGetList)                                                                             \
    X(LobbySendChatMessageOperation, LobbySendChatMessage)                                                             \
    X(LobbyCancelStartGameOperation, LobbyCancelStartGame)                                                             \
    X(GameConnectOperation, ConnectToGame)                                                                             \
    X(GameDisconnectOperation, DisconnectGame)                                                                         \
    X(LeaveGameOperation, LeaveGame)                                                                                   \
    X(PlaceBuildingOperation, PlaceBuilding)                                                                           \
    X(PlaceRoadOperation, PlaceRoad)                                                                                   \
    X(PlaceBridgeOperation, PlaceBridge)                                                                               \
    X(ResourceTradeOperation, ResourceTrade)                                                                           \
    X(ResourceMultiTradeOperation, ResourceMultiTrade)                                                                 \
    X(ThrowDiceOperation, ThrowDice)                                                                                   \
    X(UpgradeMilitaryOperation, UpgradeMilitary)                                                                       \
    X(UpgradeCultureOperation, UpgradeCulture)                                                                         \
    X(PlayerRoundCompleteOperation, PlayerRoundComplete)                                                               \
    X(SendGameChatMessageOperation, SendGameChatMessage)                                                               \
    X(PlaceRaidOperation, PlaceRaid)                                                                                   \
    X(GetAvailableBuildingPlacesOperation, GetAvaialableBuildingPlaces)                                                \
    X(GetAvailableRaidPlacesOperation, GetAvaialableRaidPlaces)                                                        \
    X(ResourceDiscardOperation, ResourcesDiscard)                                                                      \
    X(GetPlayerRaidedPlacesOperation, GetPlayerRaidedPlaces)                                                           \
    X(RemoveRaidManuallyOperation, RemoveRaidManually)                                                                 \
    X(PublishCheatOperation, PublishCheat)                                                                             \
    X(GetAutoTradeDataOperation, GetAutoTradeData)                                                                     \
    X(UseDevCardOperation, UseDevCard)                                                                                 \
    X(GetGameStatsDataOperation, GetGameStatsData)

// Declared without a definition on purpose: asking for kType of a record that has no row fails to
// compile, instead of falling back to some default type at run time.
template <class Record> struct OperationTypeOf;
// Both names in a row are unqualified, because contract:: and contract::OperationType:: are added
// here. The row (LobbyAddBotOperation, LobbyAddBot) becomes
// OperationTypeOf<contract::LobbyAddBotOperation> with kType equal to
// contract::OperationType::LobbyAddBot. The second name must match the enumerator letter for
// letter and can't be derived from the record: GameConnectOperation goes with ConnectToGame.
#define BH_OPERATION_TYPE(Record, Type)                                                                                \
    template <> struct OperationTypeOf<contract::Record>                                                               \
    {                                                                                                                  \
        static constexpr contract::OperationType kType = contract::OperationType::Type;                                \
    };
// Expanded inside the namespace of the primary template, where its explicit specialisations
// belong. A record listed twice would be a redefinition and stop the build, but two records
// sharing one enumerator would compile unnoticed. The rows need no semicolons between them, since
// each expansion ends its own struct.
BH_OPERATION_TYPES(BH_OPERATION_TYPE)
#undef BH_OPERATION_TYPE

} // namespace backend::hub
