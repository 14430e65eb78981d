#pragma once
// The hub's names: path, server messages and the 34 client methods with their operation records, all read from
// the operation table (operation_table.hpp).
#include <array>
#include <cstddef>
#include <string_view>

#include "contract/hub/hub_types.hpp"
#include "contract/hub/operation_table.hpp"
#include "contract/hub/operations.hpp"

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
        static constexpr std::string_view Prefix = "Lobby_";
    };

    struct Game
    {
        struct Operations
        {
            static constexpr std::string_view Prefix = "Game_";
            // A name without an operation record; never invoked.
            static constexpr std::string_view GetPlayerGames = "Game_GetPlayerGames";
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
