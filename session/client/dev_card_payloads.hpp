#pragma once
// The text a played development card carries: the player's choice as compact JSON, the same text the rules
// engine's card rules read and send back in the use report. Records are the engine's payload records and board
// pieces, written and read by the engine's JSON serializer: every member is written, in declaration order, GUIDs in
// the lower-case 36-character form, building types as numbers. A card without a choice carries the empty text.
//
// Reading is strict, as the engine reads: a text above MaxPayloadBytes, not JSON, or not the expected record (a
// required member missing, a member of the wrong kind) answers none. Member names match exactly; unknown members are
// ignored. The use report's text comes from other players, so its reactions read it through ReadReportedPayload.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/host/brimholt_json_serializer.hpp"
#include "engine/core/models/models.hpp"
#include "engine/rules/dev_cards/card_payloads.hpp"

namespace session {

using BrimholtGameplay::DevCards::DevCardAlchemistModel;
using BrimholtGameplay::DevCards::DevCardCommercialHarborModel;
using BrimholtGameplay::DevCards::DevCardInventorModel;
using BrimholtGameplay::DevCards::DevCardMasterMerchantModel;
using BrimholtGameplay::DevCards::DevCardPlentyModel;
using BrimholtGameplay::DevCards::DevCardSpyModel;

inline constexpr std::size_t MaxDevCardPayloadBytes = BrimholtGameplay::DevCards::MaxPayloadBytes;
using BrimholtGameplay::Core::IBrimholtJsonSerializer;

// A bare id (tile, resource or player) is its JSON string, quotation marks included.
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const contract::Guid& id);
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardAlchemistModel& payload);
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardCommercialHarborModel& payload);
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardInventorModel& payload);
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardMasterMerchantModel& payload);
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardPlentyModel& payload);
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardSpyModel& payload);
// The board's piece unchanged; an absent coordinate or corner is written as null.
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const BrimholtGameplay::Models::RoadModel& road);
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json,
                                const BrimholtGameplay::Models::BuildingModel& building);

// T is contract::Guid, one of the six payload records, RoadModel or BuildingModel (the reader is made for these
// alone). The six records need every member; a piece needs its Id, and its other members may be absent or null.
template <class T> std::optional<T> ReadDevCardPayload(const IBrimholtJsonSerializer& json, std::string_view text);

// Logs the warning "Dev card payload skipped ({size} bytes): {reason}"; the text itself stays out of the log.
void WarnSkippedDevCardPayload(std::string_view text, std::string_view reason);

template <class T> std::optional<T> ReadReportedPayload(const IBrimholtJsonSerializer& json, std::string_view text)
{
    if (text.size() > MaxDevCardPayloadBytes) {
        WarnSkippedDevCardPayload(text, "over 4 KiB");
        return std::nullopt;
    }
    auto payload = ReadDevCardPayload<T>(json, text);
    if (!payload) {
        WarnSkippedDevCardPayload(text, "not the card's record");
    }
    return payload;
}

} // namespace session
