// Card payload reader: bounded, strict, never throws.
#include "engine/rules/dev_cards/card_payloads.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <string_view>

namespace BrimholtGameplay::DevCards {

namespace {

using nlohmann::json;

std::optional<json> Parse(const Payload& payload)
{
    // The size is tested before parsing, so an oversized text costs no parse. Exactly
    // MaxPayloadBytes still passes.
    if (!payload || payload->size() > MaxPayloadBytes) {
        return std::nullopt;
    }
    // The last argument turns exceptions off; bad JSON then comes back as a discarded value, which
    // becomes none below.
    json value = json::parse(*payload, nullptr, false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Guid> AsId(const json& value)
{
    if (!value.is_string()) {
        return std::nullopt;
    }
    return Guid::TryParse(value.get_ref<const std::string&>());
}

std::optional<Guid> IdMember(const json& object, std::string_view name)
{
    const auto it = object.find(name);
    if (it == object.end()) {
        return std::nullopt;
    }
    return AsId(*it);
}

std::optional<std::int32_t> IntMember(const json& object, std::string_view name)
{
    const auto it = object.find(name);
    // A number written as 3.0 is a float to the parser and is refused, as is a quoted "3".
    if (it == object.end() || !it->is_number_integer()) {
        return std::nullopt;
    }
    // Read at 64 bits first, so that 2147483648 is seen as out of range instead of narrowing to a
    // negative number.
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<json> Object(const Payload& payload)
{
    auto value = Parse(payload);
    // Valid JSON of another shape, such as an array or a bare string, has no members to read and
    // is refused.
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

// Shared frame of the record readers: fill copies members into a local record, and a false from it
// drops the whole record, so a caller never sees one half filled.
template <class Record, class Fill> std::optional<Record> ReadObject(const Payload& payload, Fill fill)
{
    const auto object = Object(payload);
    if (!object) {
        return std::nullopt;
    }
    Record record;
    if (!fill(*object, record)) {
        return std::nullopt;
    }
    return record;
}

// Leaves the target untouched on failure. The bool lets readers chain calls with &&, which stops
// at the first missing or malformed id.
bool SetId(const json& object, std::string_view name, Guid& target)
{
    const auto id = IdMember(object, name);
    if (id) {
        target = *id;
    }
    return id.has_value();
}

} // namespace

std::optional<Guid> ReadId(const Payload& payload)
{
    // Goes through Parse rather than Object, because the id is the whole text and not a member of
    // a record.
    const auto value = Parse(payload);
    return value ? AsId(*value) : std::nullopt;
}

std::optional<DevCardAlchemistModel> ReadAlchemist(const Payload& payload)
{
    return ReadObject<DevCardAlchemistModel>(payload, [](const json& o, DevCardAlchemistModel& r) {
        const auto v1 = IntMember(o, "Value1");
        const auto v2 = IntMember(o, "Value2");
        // Both numbers must be present, but no range narrower than 32 bits is applied: 0 and 9 are
        // both taken as written.
        if (!v1 || !v2) {
            return false;
        }
        r.Value1 = *v1;
        r.Value2 = *v2;
        return true;
    });
}

std::optional<DevCardCommercialHarborModel> ReadCommercialHarbor(const Payload& payload)
{
    return ReadObject<DevCardCommercialHarborModel>(payload, [](const json& o, DevCardCommercialHarborModel& r) {
        // Keys must match letter for letter, so the spelling here is part of the message format.
        return SetId(o, "ResouceId", r.ResouceId) && SetId(o, "CommodityId", r.CommodityId);
    });
}

std::optional<DevCardInventorModel> ReadInventor(const Payload& payload)
{
    return ReadObject<DevCardInventorModel>(payload, [](const json& o, DevCardInventorModel& r) {
        return SetId(o, "HexId1", r.HexId1) && SetId(o, "HexId2", r.HexId2);
    });
}

std::optional<DevCardMasterMerchantModel> ReadMasterMerchant(const Payload& payload)
{
    return ReadObject<DevCardMasterMerchantModel>(payload, [](const json& o, DevCardMasterMerchantModel& r) {
        if (!SetId(o, "PlayerId", r.PlayerId)) {
            return false;
        }
        const auto list = o.find("Resources");
        // The length is checked before any id is copied. An empty list passes, 16 ids pass and 17
        // are refused.
        if (list == o.end() || !list->is_array() || list->size() > MaxListedIds) {
            return false;
        }
        for (const auto& item : *list) {
            const auto id = AsId(item);
            if (!id) {
                // One bad entry rejects the whole list rather than being skipped, so positions and
                // count match what was sent. Repeated ids are kept.
                return false;
            }
            r.Resources.push_back(*id);
        }
        return true;
    });
}

std::optional<DevCardPlentyModel> ReadPlenty(const Payload& payload)
{
    return ReadObject<DevCardPlentyModel>(payload, [](const json& o, DevCardPlentyModel& r) {
        return SetId(o, "ResouceId1", r.ResouceId1) && SetId(o, "ResouceId2", r.ResouceId2);
    });
}

std::optional<DevCardSpyModel> ReadSpy(const Payload& payload)
{
    return ReadObject<DevCardSpyModel>(payload, [](const json& o, DevCardSpyModel& r) {
        return SetId(o, "PlayerId", r.PlayerId) && SetId(o, "DevCardId", r.DevCardId);
    });
}

std::optional<PiecePayload> ReadPiece(const Payload& payload)
{
    return ReadObject<PiecePayload>(payload, [](const json& o, PiecePayload& r) {
        // Only the id is required of every piece.
        if (!SetId(o, "Id", r.Id)) {
            return false;
        }
        // The other members are optional: each card reads only what it needs.
        r.BuildingType = contract::AsBuildingType(IntMember(o, "BuildingType").value_or(0));
        // A missing or malformed owner becomes a default id instead of a refusal; UseRaze tests
        // for an empty owner itself.
        r.OwnerId = IdMember(o, "OwnerId").value_or(Guid{});
        return true;
    });
}

} // namespace BrimholtGameplay::DevCards
