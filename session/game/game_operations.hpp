#pragma once
// Every game operation a player sends, declared once. The controller, the local and the online game service and
// the hub all take an operation record through one generic path; the table says what becomes of it.
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

#include "contract/hub/hub_contracts.hpp"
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

// X(Name, HubMethod, Record, Trigger, Scope, Reply). Name is the operation as the engine's facade spells it (also
// its name in logs), HubMethod the constant of contract::HubContracts::Game::Operations it travels under online,
// Record the contract's operation record, Trigger the engine trigger it becomes in a local game.
#define BH_GAME_OPERATIONS(X)                                                                                          \
    X(LeavePlayerAsync, Leave, LeaveGameOperation, PlayerLeftTrigger, LocalPlayer, Awaited)                            \
    X(PlaceBuilding, PlaceBuilding, PlaceBuildingOperation, PlaceBuildingTrigger, LocalPlayer, Awaited)                \
    X(PlaceRoad, PlaceRoad, PlaceRoadOperation, PlaceRoadTrigger, LocalPlayer, Posted)                                 \
    X(PlaceBridge, PlaceBridge, PlaceBridgeOperation, PlaceBridgeTrigger, LocalPlayer, Posted)                         \
    X(ThrowDice, ThrowDice, ThrowDiceOperation, DiceThrowTrigger, LocalPlayer, Awaited)                                \
    X(PlayerRoundComplete, RoundComplete, PlayerRoundCompleteOperation, PlayerMoveCompleteTrigger, LocalPlayersRound,  \
      Awaited)                                                                                                         \
    X(GetAvailableBuildingPlace, GetAvailableBuildingPlaces, GetAvailableBuildingPlacesOperation,                      \
      GetAvailableBuildingPlaceTrigger, LocalPlayer, Awaited)                                                          \
    X(ResourceTrade, ResourceTrade, ResourceTradeOperation, ResourceTradeTrigger, LocalPlayer, Awaited)                \
    X(ResourceMultiTrade, ResourceMultiTrade, ResourceMultiTradeOperation, ResourceMultiTradeTrigger, LocalPlayer,     \
      Awaited)                                                                                                         \
    X(UpgradeMilitary, UpgradeMilitary, UpgradeMilitaryOperation, UpgradeMilitaryTrigger, LocalPlayer, Awaited)        \
    X(UpgradeCulture, UpgradeCulture, UpgradeCultureOperation, UpgradeCultureTrigger, LocalPlayer, Awaited)            \
    X(PlaceRaid, PlaceRaid, PlaceRaidOperation, PlaceRaidTrigger, LocalPlayer, Awaited)                                \
    X(GetAvailableRaidPlaces, GetAvailableRaidPlaces, GetAvailableRaidPlacesOperation, GetAvailableRaidPlacesTrigger,  \
      LocalPlayer, Awaited)                                                                                            \
    X(PublishCheat, PublishCheat, PublishCheatOperation, CheatTrigger, Tester, Awaited)                                \
    X(ResourceDiscard, ResourcesDiscard, ResourceDiscardOperation, ResourceDiscardTrigger, LocalPlayer, Awaited)       \
    X(GetPlayerRaidedPlaces, GetPlayerRaidedPlaces, GetPlayerRaidedPlacesOperation, GetPlayerRaidedPlacesTrigger,      \
      LocalPlayer, Awaited)                                                                                            \
    X(RemoveRaidManually, RemoveRaidManually, RemoveRaidManuallyOperation, RemoveRaidManuallyTrigger, LocalPlayer,     \
      Awaited)                                                                                                         \
    X(GetAutoTradeData, AutoTradeData, GetAutoTradeDataOperation, GetAutoTradeDataTrigger, LocalPlayersRound, Awaited) \
    X(UseDevCard, UseDevCard, UseDevCardOperation, UseDevCardTrigger, LocalPlayer, Awaited)                            \
    X(GetGameStats, GetGameStatsData, GetGameStatsDataOperation, GetInGameStatsTrigger, LocalPlayer, Awaited)

template <class Record> struct GameOperationTraits;

#define BH_GAME_OPERATION_TRAITS(Name, HubMethod, Record, TriggerType, Scope, Reply)                                   \
    template <> struct GameOperationTraits<contract::Record>                                                           \
    {                                                                                                                  \
        using Trigger = BrimholtGameplay::Triggers::TriggerType;                                                       \
        static constexpr std::string_view kName = #Name;                                                               \
        static constexpr std::string_view kHubMethod = contract::HubContracts::Game::Operations::HubMethod;            \
        static constexpr OperationScope kScope = OperationScope::Scope;                                                \
        static constexpr OperationReply kReply = OperationReply::Reply;                                                \
        static_assert(kHubMethod == contract::HubOperationTraits<contract::Record>::kMethod,                           \
                      "an operation travels under its record's hub method");                                           \
    };
BH_GAME_OPERATIONS(BH_GAME_OPERATION_TRAITS)
#undef BH_GAME_OPERATION_TRAITS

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
#define BH_GAME_OPERATION_RECORD(Name, HubMethod, Record, TriggerType, Scope, Reply) contract::Record,
using GameOperation = detail::WithoutLast<std::variant<>, BH_GAME_OPERATIONS(BH_GAME_OPERATION_RECORD) void>::type;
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
