#pragma once
// BaseEvent: the closed union of the 65 realtime events, and what the event table says of each member.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "contract/codec/record.hpp"
#include "contract/events/board_events.hpp"
#include "contract/events/event_table.hpp"
#include "contract/events/event_types.hpp"
#include "contract/events/game_events.hpp"
#include "contract/events/lobby_events.hpp"

namespace contract {

namespace detail {
template <class... Cases> struct EventCaseList
{
};
template <class List> struct EventUnionOf;
template <class... Cases> struct EventUnionOf<EventCaseList<void, Cases...>>
{
    using type = Union<"SharedModule.Multiplayer.Events.BaseEvent", Cases...>;
};
} // namespace detail

#define BH_EVENT_CASE(tag, Record, TypeName, code, Room) , UnionCase<tag, Record>
// An event as it travels: absent, or exactly one member of the table. Any other type does not convert to it, so a
// non-member can never be written.
using BaseEvent = detail::EventUnionOf<detail::EventCaseList<void BH_EVENT_TABLE(BH_EVENT_CASE)>>::type;
#undef BH_EVENT_CASE

// What the table says of one member record.
template <class Event> struct EventTraits;

namespace detail::room_column {
// The room column of the table names a BrimholtRoomEventType member or NoRoom.
using enum BrimholtRoomEventType;
inline constexpr std::nullopt_t NoRoom = std::nullopt;
} // namespace detail::room_column

#define BH_EVENT_TRAITS(tag, Record, TypeName, code, Room)                                                             \
    template <> struct EventTraits<Record>                                                                             \
    {                                                                                                                  \
        static constexpr std::int32_t kTag = tag;                                                                      \
        static constexpr EventType kType = EventType::TypeName;                                                        \
        static constexpr std::optional<BrimholtRoomEventType> kRoomEventType = detail::room_column::Room;              \
        static constexpr std::string_view kName = #Record;                                                             \
    };
BH_EVENT_TABLE(BH_EVENT_TRAITS)
#undef BH_EVENT_TRAITS

template <class Event>
concept EventRecord = requires
{
    EventTraits<Event>::kTag;
};

template <EventRecord Event> constexpr EventType TypeOf(const Event&)
{
    return EventTraits<Event>::kType;
}

// The kind of the event held; nullopt when absent.
std::optional<EventType> TypeOf(const BaseEvent& event);

// The record name of the event held (for log lines); empty when absent.
std::string_view NameOf(const BaseEvent& event);

// One row of the event table, for code that walks all kinds.
struct EventKind
{
    std::int32_t tag;
    std::string_view record;
    EventType type;
    std::optional<BrimholtRoomEventType> roomEventType;
};

#define BH_EVENT_KIND(tag, Record, TypeName, code, Room)                                                               \
    EventKind{EventTraits<Record>::kTag, EventTraits<Record>::kName, EventTraits<Record>::kType,                       \
              EventTraits<Record>::kRoomEventType},
inline constexpr std::array kEventKinds{BH_EVENT_TABLE(BH_EVENT_KIND)};
#undef BH_EVENT_KIND
inline constexpr std::size_t kEventKindCount = kEventKinds.size();

// The row of a union tag; nullptr for a tag outside the table.
const EventKind* FindEventKindByTag(std::int32_t tag);

} // namespace contract
