#pragma once
// The hub's names: path, server messages and the 34 client methods with their operation records. The method
// names and the record-to-method mapping are generated from the two operation tables below.
#include <array>
#include <cstddef>
#include <string_view>

#include "contract/hub/operations.hpp"

// X(ConstantName, Record): the method is the group's prefix followed by the constant's name.
#define BH_LOBBY_OPERATION_TABLE(X)                                                                                    \
    X(Join, LobbyJoinOperation)                                                                                        \
    X(Create, LobbyCreateOperation)                                                                                    \
    X(Kick, LobbyKickPlayerOperation)                                                                                  \
    X(UpdateOptions, LobbyUpdateOptionsOperation)                                                                      \
    X(Leave, LobbyLeaveOperation)                                                                                      \
    X(ChangeReadyState, LobbyUpdateReadyStateOperation)                                                                \
    X(AddBot, LobbyAddBotOperation)                                                                                    \
    X(StartGame, LobbyStartGameOperation)                                                                              \
    X(GetLobbiesList, LobbyGetListOperation)                                                                           \
    X(SendChatMessage, LobbySendChatMessageOperation)                                                                  \
    X(CancelStartGame, LobbyCancelStartGameOperation)

#define BH_GAME_OPERATION_TABLE(X)                                                                                     \
    X(Connect, GameConnectOperation)                                                                                   \
    X(Disconnect, GameDisconnectOperation)                                                                             \
    X(Leave, LeaveGameOperation)                                                                                       \
    X(PlaceBuilding, PlaceBuildingOperation)                                                                           \
    X(PlaceRoad, PlaceRoadOperation)                                                                                   \
    X(PlaceBridge, PlaceBridgeOperation)                                                                               \
    X(ResourceTrade, ResourceTradeOperation)                                                                           \
    X(ResourceMultiTrade, ResourceMultiTradeOperation)                                                                 \
    X(ThrowDice, ThrowDiceOperation)                                                                                   \
    X(UpgradeMilitary, UpgradeMilitaryOperation)                                                                       \
    X(UpgradeCulture, UpgradeCultureOperation)                                                                         \
    X(RoundComplete, PlayerRoundCompleteOperation)                                                                     \
    X(SendChatMessage, SendGameChatMessageOperation)                                                                   \
    X(PlaceRaid, PlaceRaidOperation)                                                                                   \
    X(GetAvailableBuildingPlaces, GetAvailableBuildingPlacesOperation)                                                 \
    X(GetAvailableRaidPlaces, GetAvailableRaidPlacesOperation)                                                         \
    X(ResourcesDiscard, ResourceDiscardOperation)                                                                      \
    X(GetPlayerRaidedPlaces, GetPlayerRaidedPlacesOperation)                                                           \
    X(RemoveRaidManually, RemoveRaidManuallyOperation)                                                                 \
    X(PublishCheat, PublishCheatOperation)                                                                             \
    X(AutoTradeData, GetAutoTradeDataOperation)                                                                        \
    X(UseDevCard, UseDevCardOperation)                                                                                 \
    X(GetGameStatsData, GetGameStatsDataOperation)

#define BH_HUB_LOBBY_PREFIX "Lobby_"
#define BH_HUB_GAME_PREFIX "Game_"

namespace contract {

struct HubContracts
{
    static constexpr std::string_view HubPath = "/hubs/multiplayer";

    struct Events
    {
        static constexpr std::string_view OperationResult = "OperationResult";
        static constexpr std::string_view Event = "Event";
    };

    struct Lobby
    {
        static constexpr std::string_view Prefix = BH_HUB_LOBBY_PREFIX;
        struct Operations
        {
#define BH_LOBBY_METHOD(Name, Record) static constexpr std::string_view Name = BH_HUB_LOBBY_PREFIX #Name;
            BH_LOBBY_OPERATION_TABLE(BH_LOBBY_METHOD)
#undef BH_LOBBY_METHOD
        };
    };

    struct Game
    {
        struct Operations
        {
            static constexpr std::string_view Prefix = BH_HUB_GAME_PREFIX;
#define BH_GAME_METHOD(Name, Record) static constexpr std::string_view Name = BH_HUB_GAME_PREFIX #Name;
            BH_GAME_OPERATION_TABLE(BH_GAME_METHOD)
#undef BH_GAME_METHOD
            // A name without an operation record; never invoked.
            static constexpr std::string_view GetPlayerGames = BH_HUB_GAME_PREFIX "GetPlayerGames";
        };
    };
};

// The hub method of each operation record; a record is never sent under another name.
template <class Operation> struct HubOperationTraits;

#define BH_LOBBY_TRAITS(Name, Record)                                                                                  \
    template <> struct HubOperationTraits<Record>                                                                      \
    {                                                                                                                  \
        static constexpr std::string_view kMethod = HubContracts::Lobby::Operations::Name;                             \
        static constexpr std::string_view kName = #Record;                                                             \
    };
#define BH_GAME_TRAITS(Name, Record)                                                                                   \
    template <> struct HubOperationTraits<Record>                                                                      \
    {                                                                                                                  \
        static constexpr std::string_view kMethod = HubContracts::Game::Operations::Name;                              \
        static constexpr std::string_view kName = #Record;                                                             \
    };
BH_LOBBY_OPERATION_TABLE(BH_LOBBY_TRAITS)
BH_GAME_OPERATION_TABLE(BH_GAME_TRAITS)
#undef BH_LOBBY_TRAITS
#undef BH_GAME_TRAITS

// Every operation record (the base of the operations): the one argument of one hub method.
template <class T>
concept BaseOperation = requires
{
    HubOperationTraits<T>::kMethod;
};

template <BaseOperation Operation> constexpr std::string_view HubMethodOf(const Operation&)
{
    return HubOperationTraits<Operation>::kMethod;
}

struct HubOperationKind
{
    std::string_view method;
    std::string_view record;
};

#define BH_OPERATION_KIND(Name, Record) HubOperationKind{HubOperationTraits<Record>::kMethod, #Record},
inline constexpr std::array kHubOperations{BH_LOBBY_OPERATION_TABLE(BH_OPERATION_KIND)
                                               BH_GAME_OPERATION_TABLE(BH_OPERATION_KIND)};
#undef BH_OPERATION_KIND

} // namespace contract
