#pragma once
// The hub's names: path, server messages and the client methods, and the 34 operation records with their methods
// as the operation table (operation_table.hpp) pairs them.
#include <array>
#include <cstddef>
#include <string_view>

#include "contract/hub/hub_types.hpp"
#include "contract/hub/operation_table.hpp"
#include "contract/hub/operations.hpp"

namespace contract {

// Each method is its group's prefix followed by the constant's name.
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
        static constexpr std::string_view Prefix = "Lobby_";

        struct Operations
        {
            static constexpr std::string_view Join = "Lobby_Join";
            static constexpr std::string_view Create = "Lobby_Create";
            static constexpr std::string_view Kick = "Lobby_Kick";
            static constexpr std::string_view UpdateOptions = "Lobby_UpdateOptions";
            static constexpr std::string_view Leave = "Lobby_Leave";
            static constexpr std::string_view ChangeReadyState = "Lobby_ChangeReadyState";
            static constexpr std::string_view AddBot = "Lobby_AddBot";
            static constexpr std::string_view StartGame = "Lobby_StartGame";
            static constexpr std::string_view GetLobbiesList = "Lobby_GetLobbiesList";
            static constexpr std::string_view SendChatMessage = "Lobby_SendChatMessage";
            static constexpr std::string_view CancelStartGame = "Lobby_CancelStartGame";
        };
    };

    struct Game
    {
        struct Operations
        {
            static constexpr std::string_view Prefix = "Game_";
            static constexpr std::string_view Connect = "Game_Connect";
            static constexpr std::string_view Disconnect = "Game_Disconnect";
            static constexpr std::string_view Leave = "Game_Leave";
            static constexpr std::string_view PlaceBuilding = "Game_PlaceBuilding";
            static constexpr std::string_view PlaceRoad = "Game_PlaceRoad";
            static constexpr std::string_view PlaceBridge = "Game_PlaceBridge";
            static constexpr std::string_view ResourceTrade = "Game_ResourceTrade";
            static constexpr std::string_view ResourceMultiTrade = "Game_ResourceMultiTrade";
            static constexpr std::string_view ThrowDice = "Game_ThrowDice";
            static constexpr std::string_view UpgradeMilitary = "Game_UpgradeMilitary";
            static constexpr std::string_view UpgradeCulture = "Game_UpgradeCulture";
            static constexpr std::string_view RoundComplete = "Game_RoundComplete";
            static constexpr std::string_view SendChatMessage = "Game_SendChatMessage";
            static constexpr std::string_view PlaceRaid = "Game_PlaceRaid";
            static constexpr std::string_view GetAvailableBuildingPlaces = "Game_GetAvailableBuildingPlaces";
            static constexpr std::string_view GetAvailableRaidPlaces = "Game_GetAvailableRaidPlaces";
            // A name without an operation record; never invoked.
            static constexpr std::string_view GetPlayerGames = "Game_GetPlayerGames";
            static constexpr std::string_view ResourcesDiscard = "Game_ResourcesDiscard";
            static constexpr std::string_view GetPlayerRaidedPlaces = "Game_GetPlayerRaidedPlaces";
            static constexpr std::string_view RemoveRaidManually = "Game_RemoveRaidManually";
            static constexpr std::string_view PublishCheat = "Game_PublishCheat";
            static constexpr std::string_view AutoTradeData = "Game_AutoTradeData";
            static constexpr std::string_view UseDevCard = "Game_UseDevCard";
            static constexpr std::string_view GetGameStatsData = "Game_GetGameStatsData";
        };
    };
};

// One operation's row: its hub method, the record's name, the result's type and the client's three log texts.
struct HubOperationKind
{
    std::string_view method;
    std::string_view record;
    OperationType type;
    std::string_view warning; // its first sentence
    std::string_view sent;
    std::string_view failurePrefix;
};

// The row of each operation record; a record is never sent under another name.
template <class Operation> struct HubOperationTraits;

#define BH_HUB_OPERATION_TRAITS(Method, Record, Type, Value, Warning, Sent, FailurePrefix, ...)                        \
    template <> struct HubOperationTraits<Record>                                                                      \
    {                                                                                                                  \
        static constexpr HubOperationKind kKind{Method, #Record, OperationType::Type, Warning, Sent, FailurePrefix};   \
        static constexpr std::string_view kMethod = kKind.method;                                                      \
        static constexpr OperationType kType = kKind.type;                                                             \
    };
BH_HUB_OPERATIONS(BH_HUB_OPERATION_TRAITS)
#undef BH_HUB_OPERATION_TRAITS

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

#define BH_HUB_OPERATION_KIND(Method, Record, ...) HubOperationTraits<Record>::kKind,
inline constexpr std::array kHubOperations{BH_HUB_OPERATIONS(BH_HUB_OPERATION_KIND)};
#undef BH_HUB_OPERATION_KIND

// The row of the hub method; null for a name outside the table.
constexpr const HubOperationKind* FindHubOperation(std::string_view method)
{
    for (const auto& operation : kHubOperations) {
        if (operation.method == method) {
            return &operation;
        }
    }
    return nullptr;
}

} // namespace contract
