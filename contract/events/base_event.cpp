/*
 * Tells which kind of event a BaseEvent holds, using traits fixed at compile time, and finds a
 * table row by union tag. The assertions stop the build when the table's size or order changes.
 */
#include "contract/events/base_event.hpp"

#include <algorithm>
#include <variant>

namespace contract {

static_assert(kEventKindCount == 65);
// The extra alternative is std::monostate, the absent event.
static_assert(std::variant_size_v<BaseEvent::Variant> == kEventKindCount + 1, "one union member per table row");
// FindEventKindByTag does a binary search, which needs this order.
static_assert(std::is_sorted(kEventKinds.begin(), kEventKinds.end(),
                             [](const EventKind& a, const EventKind& b) { return a.tag < b.tag; }),
              "the table is kept in tag order");

std::optional<EventType> TypeOf(const BaseEvent& event)
{
    return std::visit(
        [](const auto& held) -> std::optional<EventType> {
            using Held = std::remove_cvref_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return std::nullopt;
            } else {
                return EventTraits<Held>::kType;
            }
        },
        event.variant());
}

std::string_view NameOf(const BaseEvent& event)
{
    return std::visit(
        [](const auto& held) -> std::string_view {
            using Held = std::remove_cvref_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return {};
            } else {
                // Views a string literal, so the result outlives the event.
                return EventTraits<Held>::kName;
            }
        },
        event.variant());
}

const EventKind* FindEventKindByTag(std::int32_t tag)
{
    const auto it = std::lower_bound(kEventKinds.begin(), kEventKinds.end(), tag,
                                     [](const EventKind& kind, std::int32_t t) { return kind.tag < t; });
    // lower_bound stops at the first tag not below the one sought, so gaps need the equality test:
    // 102 lands on 103 and gives nullptr; 254 reaches end().
    return it != kEventKinds.end() && it->tag == tag ? &*it : nullptr;
}

} // namespace contract
