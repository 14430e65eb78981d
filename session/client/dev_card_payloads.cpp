// Development-card payload writer and strict reader; reading never throws.
#include "session/client/dev_card_payloads.hpp"

#include <cstdint>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/enum_names.hpp"

namespace session {

namespace {

namespace M = BrimholtGameplay::Models;
namespace Cards = BrimholtGameplay::DevCards;
using contract::Guid;
// Ordered, so members come out in declaration order.
using Json = nlohmann::ordered_json;

std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json IdValue(const Guid& id)
{
    return id.ToString();
}

Json NodeValue(const std::shared_ptr<M::NodeCoordinateModel>& node)
{
    if (!node) {
        return nullptr;
    }
    Json hexes = Json::object();
    for (const auto& [direction, tileId] : node->AttachedHexes) {
        const std::string_view name = contract::enum_name(direction);
        hexes[name.empty() ? std::to_string(static_cast<std::int32_t>(direction)) : std::string(name)] =
            IdValue(tileId);
    }
    Json nodes = Json::array();
    for (const auto& id : node->AttachedNodes) {
        nodes.push_back(IdValue(id));
    }
    return Json{{"AttachedHexes", std::move(hexes)}, {"AttachedNodes", std::move(nodes)}};
}

Json PieceValue(const M::BaseBuildingModel& piece)
{
    return Json{{"Id", IdValue(piece.Id)},
                {"ConfigId", IdValue(piece.ConfigId)},
                {"BuildingType", contract::CodeOf(piece.BuildingType)},
                {"OwnerId", IdValue(piece.OwnerId)}};
}

// ---- strict reading -------------------------------------------------------------------------------------------------

// A member that is absent or null leaves the target as it is; one of the wrong kind fails.
class Reader
{
  public:
    explicit Reader(const Json& object) : object_(object) {}

    const Json* Member(std::string_view name) const
    {
        const auto it = object_.find(name);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }

    static std::optional<Guid> AsId(const Json& value)
    {
        return value.is_string() ? Guid::TryParse(value.get_ref<const std::string&>()) : std::nullopt;
    }

    bool OptionalId(std::string_view name, Guid& target) const
    {
        const Json* value = Member(name);
        if (!value) {
            return true;
        }
        const auto id = AsId(*value);
        if (id) {
            target = *id;
        }
        return id.has_value();
    }

    bool OptionalInt(std::string_view name, std::int32_t& target) const
    {
        const Json* value = Member(name);
        if (!value) {
            return true;
        }
        if (!value->is_number_integer()) {
            return false;
        }
        if (value->is_number_unsigned()) {
            const auto number = value->get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return false;
            }
            target = static_cast<std::int32_t>(number);
            return true;
        }
        const auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        target = static_cast<std::int32_t>(number);
        return true;
    }

  private:
    const Json& object_;
};

std::optional<Json> ParseObject(std::string_view text)
{
    if (text.size() > MaxDevCardPayloadBytes) {
        return std::nullopt;
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        return std::nullopt;
    }
    return value;
}

// An AttachedHexes object keyed by direction name, an AttachedNodes array of ids.
std::shared_ptr<M::NodeCoordinateModel> ReadNode(const Json& value, bool& ok)
{
    if (!value.is_object()) {
        ok = false;
        return nullptr;
    }
    auto node = std::make_shared<M::NodeCoordinateModel>();
    const Reader reader(value);
    if (const Json* hexes = reader.Member("AttachedHexes")) {
        if (!hexes->is_object()) {
            ok = false;
            return nullptr;
        }
        for (const auto& [name, tile] : hexes->items()) {
            const auto direction = contract::enum_from_name<contract::NodeDirectionType>(name);
            const auto tileId = Reader::AsId(tile);
            if (!direction || !tileId || !node->AttachedHexes.insert(*direction, *tileId)) {
                ok = false;
                return nullptr;
            }
        }
    }
    if (const Json* nodes = reader.Member("AttachedNodes")) {
        if (!nodes->is_array()) {
            ok = false;
            return nullptr;
        }
        for (const auto& item : *nodes) {
            const auto id = Reader::AsId(item);
            if (!id) {
                ok = false;
                return nullptr;
            }
            node->AttachedNodes.push_back(*id);
        }
    }
    return node;
}

std::shared_ptr<M::NodeCoordinateModel> ReadOptionalNode(const Reader& reader, std::string_view name, bool& ok)
{
    const Json* value = reader.Member(name);
    return value ? ReadNode(*value, ok) : nullptr;
}

// The Id is what every card finds a piece by; the rest may be missing.
bool ReadPiece(const Reader& reader, M::BaseBuildingModel& piece)
{
    const Json* id = reader.Member("Id");
    if (!id || !reader.OptionalId("Id", piece.Id)) {
        return false;
    }
    std::int32_t type = contract::CodeOf(piece.BuildingType);
    if (!reader.OptionalId("ConfigId", piece.ConfigId) || !reader.OptionalInt("BuildingType", type) ||
        !reader.OptionalId("OwnerId", piece.OwnerId)) {
        return false;
    }
    piece.BuildingType = contract::AsBuildingType(type);
    return true;
}

// The engine's readers take the text as an optional; they bound and check it themselves.
template <class T, class EngineReader> std::optional<T> ByEngine(std::string_view text, EngineReader read)
{
    return read(BrimholtGameplay::Payload(std::string(text)));
}

} // namespace

// ---- writing --------------------------------------------------------------------------------------------------------

std::string WriteDevCardPayload(const Guid& id)
{
    return Dump(IdValue(id));
}

std::string WriteDevCardPayload(const DevCardAlchemistModel& payload)
{
    return Dump(Json{{"Value1", payload.Value1}, {"Value2", payload.Value2}});
}

std::string WriteDevCardPayload(const DevCardCommercialHarborModel& payload)
{
    return Dump(Json{{"ResouceId", IdValue(payload.ResouceId)}, {"CommodityId", IdValue(payload.CommodityId)}});
}

std::string WriteDevCardPayload(const DevCardInventorModel& payload)
{
    return Dump(Json{{"HexId1", IdValue(payload.HexId1)}, {"HexId2", IdValue(payload.HexId2)}});
}

std::string WriteDevCardPayload(const DevCardMasterMerchantModel& payload)
{
    Json resources = Json::array();
    for (const auto& id : payload.Resources) {
        resources.push_back(IdValue(id));
    }
    return Dump(Json{{"PlayerId", IdValue(payload.PlayerId)}, {"Resources", std::move(resources)}});
}

std::string WriteDevCardPayload(const DevCardPlentyModel& payload)
{
    return Dump(Json{{"ResouceId1", IdValue(payload.ResouceId1)}, {"ResouceId2", IdValue(payload.ResouceId2)}});
}

std::string WriteDevCardPayload(const DevCardSpyModel& payload)
{
    return Dump(Json{{"PlayerId", IdValue(payload.PlayerId)}, {"DevCardId", IdValue(payload.DevCardId)}});
}

std::string WriteDevCardPayload(const M::RoadModel& road)
{
    Json value = PieceValue(road);
    if (const auto& edge = road.RoadCoordinateModel) {
        value["RoadCoordinateModel"] =
            Json{{"Id", edge->Id}, {"Node1", NodeValue(edge->Node1)}, {"Node2", NodeValue(edge->Node2)}};
    } else {
        value["RoadCoordinateModel"] = nullptr;
    }
    return Dump(value);
}

std::string WriteDevCardPayload(const M::BuildingModel& building)
{
    Json value = PieceValue(building);
    value["NodeCoordinate"] = NodeValue(building.NodeCoordinate);
    return Dump(value);
}

// ---- reading --------------------------------------------------------------------------------------------------------

template <> std::optional<Guid> ReadDevCardPayload<Guid>(std::string_view text)
{
    return ByEngine<Guid>(text, Cards::ReadId);
}

template <> std::optional<DevCardAlchemistModel> ReadDevCardPayload<DevCardAlchemistModel>(std::string_view text)
{
    return ByEngine<DevCardAlchemistModel>(text, Cards::ReadAlchemist);
}

template <>
std::optional<DevCardCommercialHarborModel> ReadDevCardPayload<DevCardCommercialHarborModel>(std::string_view text)
{
    return ByEngine<DevCardCommercialHarborModel>(text, Cards::ReadCommercialHarbor);
}

template <> std::optional<DevCardInventorModel> ReadDevCardPayload<DevCardInventorModel>(std::string_view text)
{
    return ByEngine<DevCardInventorModel>(text, Cards::ReadInventor);
}

template <>
std::optional<DevCardMasterMerchantModel> ReadDevCardPayload<DevCardMasterMerchantModel>(std::string_view text)
{
    return ByEngine<DevCardMasterMerchantModel>(text, Cards::ReadMasterMerchant);
}

template <> std::optional<DevCardPlentyModel> ReadDevCardPayload<DevCardPlentyModel>(std::string_view text)
{
    return ByEngine<DevCardPlentyModel>(text, Cards::ReadPlenty);
}

template <> std::optional<DevCardSpyModel> ReadDevCardPayload<DevCardSpyModel>(std::string_view text)
{
    return ByEngine<DevCardSpyModel>(text, Cards::ReadSpy);
}

template <> std::optional<M::RoadModel> ReadDevCardPayload<M::RoadModel>(std::string_view text)
{
    const auto object = ParseObject(text);
    if (!object) {
        return std::nullopt;
    }
    const Reader reader(*object);
    M::RoadModel road;
    if (!ReadPiece(reader, road)) {
        return std::nullopt;
    }
    if (const Json* edge = reader.Member("RoadCoordinateModel")) {
        if (!edge->is_object()) {
            return std::nullopt;
        }
        const Reader edgeReader(*edge);
        auto coordinate = std::make_shared<M::RoadCoordinateModel>();
        bool ok = edgeReader.OptionalInt("Id", coordinate->Id);
        coordinate->Node1 = ReadOptionalNode(edgeReader, "Node1", ok);
        coordinate->Node2 = ReadOptionalNode(edgeReader, "Node2", ok);
        if (!ok) {
            return std::nullopt;
        }
        road.RoadCoordinateModel = std::move(coordinate);
    }
    return road;
}

template <> std::optional<M::BuildingModel> ReadDevCardPayload<M::BuildingModel>(std::string_view text)
{
    const auto object = ParseObject(text);
    if (!object) {
        return std::nullopt;
    }
    const Reader reader(*object);
    M::BuildingModel building;
    bool ok = ReadPiece(reader, building);
    building.NodeCoordinate = ok ? ReadOptionalNode(reader, "NodeCoordinate", ok) : nullptr;
    if (!ok) {
        return std::nullopt;
    }
    return building;
}

void WarnSkippedDevCardPayload(std::string_view text, std::string_view reason)
{
    // The text itself stays out of the log: it may be large and it comes from another player.
    app::LogUtility::LogWarning("Dev card payload skipped (" + std::to_string(text.size()) +
                                    " bytes): " + std::string(reason),
                                app::ToString(app::LogGroupType::Logic));
}

} // namespace session
