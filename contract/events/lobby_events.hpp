/*
 * Data-only records with no behaviour beyond what BH_RECORD supplies: each struct lists its fields
 * there in wire order, positions counted from 0. Some bodies carry whole lists or a full lobby
 * state, others only an id and perhaps its new value. Several have the same layout, so a body
 * cannot be recognised without knowing which event it belongs to.
 */
#pragma once
// The answer to a hub operation, and the lobby and chat events. The back end alone produces these.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/game/player_records.hpp"
#include "contract/hub/hub_types.hpp"
#include "contract/lobby/lobby_records.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/nullable.hpp"

namespace contract {

// Also the JSON argument of the hub message "OperationResult".
struct OperationResultEvent
{
    // The qualifier is needed because the member has the same name as its type.
    contract::OperationType OperationType{};
    bool IsSuccess = false;
    std::optional<OperationErrorType> Error; // absent on success; a number without a member is kept
    std::optional<std::string> ErrorMessage;

    // Moving or inserting an entry shifts every later position, so a peer built with the old order
    // would misread Error, now at position 2.
    BH_RECORD(OperationResultEvent, BH_F(OperationType), BH_F(IsSuccess), BH_F(Error), BH_F(ErrorMessage));
};

struct LobbyLoadedEvent
{
    Nullable<LobbyStateDto> State;

    BH_RECORD(LobbyLoadedEvent, BH_F(State));
};

struct LobbyOptionsUpdatedEvent
{
    Nullable<std::vector<LobbyPlayerInfoDto>> UpdatedPlayers;
    Nullable<GameOptionsDto> NewOptions;

    BH_RECORD(LobbyOptionsUpdatedEvent, BH_F(UpdatedPlayers), BH_F(NewOptions));
};

// IsReady is the resulting state, not a toggle.
struct LobbyPlayerReadyStateUpdatedEvent
{
    Guid PlayerId;
    bool IsReady = false;

    BH_RECORD(LobbyPlayerReadyStateUpdatedEvent, BH_F(PlayerId), BH_F(IsReady));
};

struct LobbyPlayerJoinedEvent
{
    Nullable<LobbyPlayerInfoDto> Player;

    BH_RECORD(LobbyPlayerJoinedEvent, BH_F(Player));
};

struct LobbyPlayerLeftEvent
{
    Guid PlayerId;

    BH_RECORD(LobbyPlayerLeftEvent, BH_F(PlayerId));
};

// A duration, not a point in time like EndTurnTimeUtc in PlayerRoundEvent, so a receiver has to
// count down by itself.
struct LobbyAcceptReadyTimerStartedEvent
{
    std::int32_t SecondsRemaining = 0;

    BH_RECORD(LobbyAcceptReadyTimerStartedEvent, BH_F(SecondsRemaining));
};

struct LobbyAcceptReadyTimerAbortedEvent
{
    Nullable<std::vector<LobbyPlayerInfoDto>> UpdatedPlayers;

    BH_RECORD(LobbyAcceptReadyTimerAbortedEvent, BH_F(UpdatedPlayers));
};

// The same layout as LobbyPlayerLeftEvent, one Guid, but this one names a game.
struct LobbyGameInitializingEvent
{
    Guid GameId;

    BH_RECORD(LobbyGameInitializingEvent, BH_F(GameId));
};

struct LobbyListUpdatedEvent
{
    Nullable<std::vector<LobbyDto>> Lobbies;

    BH_RECORD(LobbyListUpdatedEvent, BH_F(Lobbies));
};

struct LobbyChatEvent
{
    ChatMessageBaseDtoUnion Message;

    BH_RECORD(LobbyChatEvent, BH_F(Message));
};

struct LobbyForceExitEvent
{
    ForceExitReason Reason{};

    BH_RECORD(LobbyForceExitEvent, BH_F(Reason));
};

// The body matches LobbyChatEvent field for field; the union tag around it tells the two apart.
struct GameChatEvent
{
    ChatMessageBaseDtoUnion Message;

    BH_RECORD(GameChatEvent, BH_F(Message));
};

} // namespace contract
