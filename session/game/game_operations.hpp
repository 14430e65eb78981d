#pragma once
// What becomes of each game operation a player sends, read from the hub's operation table (its rows with an engine
// part). The controller, the local and the online game service and the hub all take an operation record through
// one generic path.
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "contract/hub/hub_contracts.hpp"
#include "contract/hub/operation_table.hpp"
#include "contract/hub/operations.hpp"
#include "engine/core/triggers/player_command_triggers.hpp"
#include "engine/core/triggers/request_triggers.hpp"
#include "engine/core/triggers/setup_triggers.hpp"
#include "session/game/game_task.hpp"

namespace session {

// For whom the engine acts on an operation in a local game.
enum class OperationScope {
    // The trigger names the local player, never whoever is on turn.
    LocalPlayer,
    // The trigger names no player and the engine acts for the current one, so it goes only in the local
    // player's round.
    LocalPlayersRound,
    // A testers' cheat: names no player, goes only where cheats are on.
    Tester,
};

// Whether the caller gets the operation's task or only posts it.
enum class OperationReply {
    Awaited,
    Posted,
};

template <class Record> struct GameOperationTraits;

// The rows of the hub's operation table that the rules engine plays: those with an engine part.
#define BH_GAME_OPERATION_TRAITS(Method, Record, Type, Value, Warning, Sent, FailurePrefix, ...)                       \
    __VA_OPT__(BH_GAME_OPERATION_TRAITS_OF(Record, __VA_ARGS__))
#define BH_GAME_OPERATION_TRAITS_OF(Record, Name, TriggerType, Scope, Reply)                                           \
    template <> struct GameOperationTraits<contract::Record>                                                           \
    {                                                                                                                  \
        using Trigger = BrimholtGameplay::Triggers::TriggerType;                                                       \
        static constexpr std::string_view kName = #Name;                                                               \
        static constexpr std::string_view kHubMethod = contract::HubOperationTraits<contract::Record>::kMethod;        \
        static constexpr OperationScope kScope = OperationScope::Scope;                                                \
        static constexpr OperationReply kReply = OperationReply::Reply;                                                \
    };
BH_HUB_OPERATIONS(BH_GAME_OPERATION_TRAITS)
#undef BH_GAME_OPERATION_TRAITS
#undef BH_GAME_OPERATION_TRAITS_OF

template <class T>
concept GameOperationRecord = requires
{
    typename GameOperationTraits<T>::Trigger;
};

namespace detail {
template <class Done, class... Rest> struct WithoutLast;
template <class... Done, class Last> struct WithoutLast<std::variant<Done...>, Last>
{
    using type = std::variant<Done...>;
};
template <class... Done, class Next, class... Rest>
struct WithoutLast<std::variant<Done...>, Next, Rest...> : WithoutLast<std::variant<Done..., Next>, Rest...>
{
};
} // namespace detail

// Any one game operation, in table order.
#define BH_GAME_OPERATION_RECORD(Method, Record, Type, Value, Warning, Sent, FailurePrefix, ...)                       \
    __VA_OPT__(contract::Record, )
using GameOperation = detail::WithoutLast<std::variant<>, BH_HUB_OPERATIONS(BH_GAME_OPERATION_RECORD) void>::type;
#undef BH_GAME_OPERATION_RECORD

// What the caller of an operation gets back: its task, or nothing for a posted one.
template <GameOperationRecord Op>
using OperationResult = std::conditional_t<GameOperationTraits<Op>::kReply == OperationReply::Awaited, GameTask, void>;

using TriggerPtr = std::shared_ptr<const BrimholtGameplay::Triggers::BaseTrigger>;

// The three records whose trigger takes another shape than the table's rule below.
TriggerPtr MakeTrigger(const contract::PlaceRaidOperation& operation, const contract::Guid& localPlayerId);
TriggerPtr MakeTrigger(const contract::RemoveRaidManuallyOperation& operation, const contract::Guid& localPlayerId);
TriggerPtr MakeTrigger(const contract::GetAutoTradeDataOperation& operation, const contract::Guid& localPlayerId);

// The trigger an operation becomes in a local game: the local player first where it is scoped to them, then the
// record's members in order.
template <GameOperationRecord Op> TriggerPtr MakeTrigger(const Op& operation, const contract::Guid& localPlayerId)
{
    using Traits = GameOperationTraits<Op>;
    using Trigger = typename Traits::Trigger;
    return std::apply(
        [&](const auto&... field) -> TriggerPtr {
            if constexpr (Traits::kScope == OperationScope::LocalPlayer) {
                return std::make_shared<const Trigger>(localPlayerId, operation.*(field.pointer)...);
            } else {
                return std::make_shared<const Trigger>(operation.*(field.pointer)...);
            }
        },
        Op::bh_fields());
}

} // namespace session
