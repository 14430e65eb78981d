#pragma once
// Counts the back end can announce to a signed-in player outside a game. A union of their own, apart from the
// realtime events; nothing in the client sends or receives them yet.
#include <cstdint>

#include "contract/codec/record.hpp"
#include "contract/value/date_time.hpp"

namespace contract {

enum class RealtimeEventType : std::int32_t {
    Undefined = 0, // the kind of no record
    PlayerPendingTurnsCount = 1,
    GameInProgress = 2,
    PlayerNotificationCount = 3,
    PlayerUnreadMessagesCount = 4,
    PlayerGamesCount = 5,
};
BH_ENUM_NAMES(RealtimeEventType, Undefined, PlayerPendingTurnsCount, GameInProgress, PlayerNotificationCount,
              PlayerUnreadMessagesCount, PlayerGamesCount)

// Stamped with the current UTC time when created. The bodies follow the contract's rule: base member first, then
// the count, then the kind.
struct BaseRealtimeEventDto
{
    DateTime SentTime = DateTime::FromTimePoint(std::chrono::system_clock::now());

    BH_RECORD(BaseRealtimeEventDto, BH_F(SentTime));
};

#define BH_COUNTER_NOTICE(Record, CountMember, Kind)                                                                   \
    struct Record : BaseRealtimeEventDto                                                                               \
    {                                                                                                                  \
        std::int32_t CountMember = 0;                                                                                  \
        contract::RealtimeEventType RealtimeEventType = contract::RealtimeEventType::Kind;                             \
                                                                                                                       \
        BH_RECORD_DERIVED(Record, BaseRealtimeEventDto, BH_F(CountMember), BH_F(RealtimeEventType));                   \
    };

BH_COUNTER_NOTICE(GameInProgressEventDto, GameInProgress, GameInProgress)
BH_COUNTER_NOTICE(PlayerGamesCountEventDto, GamesCount, PlayerGamesCount)
BH_COUNTER_NOTICE(PlayerNotificationCountEventDto, NotificationCount, PlayerNotificationCount)
BH_COUNTER_NOTICE(PlayerPendingTurnsCountEventDto, PendingTurnsCount, PlayerPendingTurnsCount)
BH_COUNTER_NOTICE(PlayerUnreadMessagesCountEventDto, UnreadMessagesCount, PlayerUnreadMessagesCount)
#undef BH_COUNTER_NOTICE

// The tags do not follow the kinds' values: PlayerPendingTurnsCountEventDto has tag 3 and kind 1.
using BaseRealtimeEventDtoUnion =
    Union<"SharedModule.DTOs.Realtime.Events.BaseRealtimeEventDto", UnionCase<0, GameInProgressEventDto>,
          UnionCase<1, PlayerGamesCountEventDto>, UnionCase<2, PlayerNotificationCountEventDto>,
          UnionCase<3, PlayerPendingTurnsCountEventDto>, UnionCase<4, PlayerUnreadMessagesCountEventDto>>;

} // namespace contract
