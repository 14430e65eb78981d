// Development-card payloads: the records written and read by the engine's JSON serializer. Reading never throws.
#include "session/client/dev_card_payloads.hpp"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/enum_names.hpp"
#include "contract/codec/record.hpp"
#include "contract/value/flat_map.hpp"

namespace session {

namespace {

namespace M = BrimholtGameplay::Models;
namespace Cards = BrimholtGameplay::DevCards;
using BrimholtGameplay::Core::IBrimholtJsonSerializer;
using contract::Guid;

// The written form of a board piece: the model's members under their own names. Only the Id is needed to read
// one back.
struct CornerPayload
{
    // Both members are optional, so a corner that leaves one out can still be read. CornerOf
    // engages both whenever it writes, even when the model's containers are empty, so an empty
    // list and a missing one stay distinct in this record.
    std::optional<contract::FlatMap<contract::NodeDirectionType, Guid>> AttachedHexes;
    std::optional<std::vector<Guid>> AttachedNodes;
    BH_FIELDS(CornerPayload, BH_F(AttachedHexes), BH_F(AttachedNodes));
};

// A road's edge with its two end corners. Each corner is absent on its own when the model holds no
// node there, and reading gives a null node back for it.
struct EdgePayload
{
    std::optional<std::int32_t> Id;
    std::optional<CornerPayload> Node1;
    std::optional<CornerPayload> Node2;
    BH_FIELDS(EdgePayload, BH_F(Id), BH_F(Node1), BH_F(Node2));
};

// The part shared by roads and buildings. A further common member has to be added here, in
// FillPiece and in ReadPiece, otherwise it is lost on one side of the round trip.
struct PiecePayload
{
    // The one member that is not optional. The others may be missing, and ReadPiece then leaves
    // the model's own value in place.
    Guid Id;
    std::optional<Guid> ConfigId;
    std::optional<contract::BuildingType> BuildingType;
    std::optional<Guid> OwnerId;
    BH_FIELDS(PiecePayload, BH_F(Id), BH_F(ConfigId), BH_F(BuildingType), BH_F(OwnerId));
};

// BH_FIELDS_DERIVED names the base as well, so the common piece members belong to the same record
// as the coordinate.
struct RoadPayload : PiecePayload
{
    std::optional<EdgePayload> RoadCoordinateModel;
    BH_FIELDS_DERIVED(RoadPayload, PiecePayload, BH_F(RoadCoordinateModel));
};

struct BuildingPayload : PiecePayload
{
    std::optional<CornerPayload> NodeCoordinate;
    BH_FIELDS_DERIVED(BuildingPayload, PiecePayload, BH_F(NodeCoordinate));
};

// Turns a model's node into its written form. A null node becomes an empty optional, which NodeOf
// turns back into null.
std::optional<CornerPayload> CornerOf(const std::shared_ptr<M::NodeCoordinateModel>& node)
{
    if (!node) {
        return std::nullopt;
    }
    // Both optionals are given empty containers first, because the loop and the assign below
    // dereference them without a check.
    CornerPayload corner{contract::FlatMap<contract::NodeDirectionType, Guid>{}, std::vector<Guid>{}};
    for (const auto& [direction, tileId] : node->AttachedHexes) {
        corner.AttachedHexes->try_emplace(direction, tileId);
    }
    corner.AttachedNodes->assign(node->AttachedNodes.begin(), node->AttachedNodes.end());
    return corner;
}

// Only the named corner directions, each once: a corner names at most one tile per direction.
std::shared_ptr<M::NodeCoordinateModel> NodeOf(const CornerPayload& corner, bool& ok)
{
    // Failure is reported through ok and not through the null result, since null also stands for a
    // corner that was simply absent in the overload below.
    auto node = std::make_shared<M::NodeCoordinateModel>();
    if (corner.AttachedHexes) {
        for (const auto& [direction, tileId] : *corner.AttachedHexes) {
            // A direction number without a name in the enum, or a second entry for a direction
            // already inserted, rejects the whole corner. For example, two tiles given for the
            // same direction fail at the second insert.
            if (contract::enum_name(direction).empty() || !node->AttachedHexes.insert(direction, tileId)) {
                ok = false;
                return nullptr;
            }
        }
    }
    if (corner.AttachedNodes) {
        for (const auto& id : *corner.AttachedNodes) {
            node->AttachedNodes.push_back(id);
        }
    }
    return node;
}

// An absent corner gives null and leaves ok untouched, so it counts as valid.
std::shared_ptr<M::NodeCoordinateModel> NodeOf(const std::optional<CornerPayload>& corner, bool& ok)
{
    return corner ? NodeOf(*corner, ok) : nullptr;
}

// Takes the base model, so one function serves roads and buildings. The coordinates differ between
// the two and are filled in by the callers.
void FillPiece(const M::BaseBuildingModel& piece, PiecePayload& payload)
{
    payload.Id = piece.Id;
    payload.ConfigId = piece.ConfigId;
    payload.BuildingType = piece.BuildingType;
    payload.OwnerId = piece.OwnerId;
}

void ReadPiece(const PiecePayload& payload, M::BaseBuildingModel& piece)
{
    piece.Id = payload.Id;
    // For a missing member value_or falls back to what the freshly built model already holds, so
    // the default stays defined by the model alone.
    piece.ConfigId = payload.ConfigId.value_or(piece.ConfigId);
    piece.BuildingType = payload.BuildingType.value_or(piece.BuildingType);
    piece.OwnerId = payload.OwnerId.value_or(piece.OwnerId);
}

// Every read in this file goes through here, so the same byte limit holds for all payload types.
template <class T> std::optional<T> Strict(const IBrimholtJsonSerializer& json, std::string_view text)
{
    return json.TryDeserializeStrict<T>(text, MaxDevCardPayloadBytes);
}

} // namespace

// ---- writing --------------------------------------------------------------------------------------------------------

std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const Guid& id)
{
    // The id is the entire payload, with no record around it.
    return json.SerializeToString(id);
}

// This and the next five overloads hand the card's own record straight to the serializer. A
// changed field in such a record therefore changes the text that ReadDevCardPayload has to accept.
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardAlchemistModel& payload)
{
    return json.SerializeToString(payload);
}

std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardCommercialHarborModel& payload)
{
    return json.SerializeToString(payload);
}

std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardInventorModel& payload)
{
    return json.SerializeToString(payload);
}

std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardMasterMerchantModel& payload)
{
    return json.SerializeToString(payload);
}

std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardPlentyModel& payload)
{
    return json.SerializeToString(payload);
}

std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const DevCardSpyModel& payload)
{
    return json.SerializeToString(payload);
}

// A road without a coordinate is written with that member empty. With a coordinate whose Node2 is
// null, only Node2 is empty, and reading restores the same shape.
std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const M::RoadModel& road)
{
    RoadPayload payload;
    FillPiece(road, payload);
    if (const auto& edge = road.RoadCoordinateModel) {
        payload.RoadCoordinateModel = EdgePayload{edge->Id, CornerOf(edge->Node1), CornerOf(edge->Node2)};
    }
    return json.SerializeToString(payload);
}

std::string WriteDevCardPayload(const IBrimholtJsonSerializer& json, const M::BuildingModel& building)
{
    BuildingPayload payload;
    FillPiece(building, payload);
    payload.NodeCoordinate = CornerOf(building.NodeCoordinate);
    return json.SerializeToString(payload);
}

// ---- reading --------------------------------------------------------------------------------------------------------

template <class T> std::optional<T> ReadDevCardPayload(const IBrimholtJsonSerializer& json, std::string_view text)
{
    // The branch is chosen at compile time. Roads and buildings are read as payload records and
    // then rebuilt into models, while other types are parsed directly into T.
    if constexpr (std::is_same_v<T, M::RoadModel>) {
        const auto payload = Strict<RoadPayload>(json, text);
        if (!payload) {
            return std::nullopt;
        }
        M::RoadModel road;
        ReadPiece(*payload, road);
        if (const auto& edge = payload->RoadCoordinateModel) {
            // One flag serves both corners: NodeOf only ever lowers it, so a good Node2 cannot
            // hide a rejected Node1.
            bool ok = true;
            auto coordinate = std::make_shared<M::RoadCoordinateModel>();
            // A missing edge id reads as 0 and does not reject the road.
            coordinate->Id = edge->Id.value_or(0);
            coordinate->Node1 = NodeOf(edge->Node1, ok);
            coordinate->Node2 = NodeOf(edge->Node2, ok);
            if (!ok) {
                return std::nullopt;
            }
            road.RoadCoordinateModel = std::move(coordinate);
        }
        return road;
    } else if constexpr (std::is_same_v<T, M::BuildingModel>) {
        const auto payload = Strict<BuildingPayload>(json, text);
        if (!payload) {
            return std::nullopt;
        }
        M::BuildingModel building;
        ReadPiece(*payload, building);
        bool ok = true;
        building.NodeCoordinate = NodeOf(payload->NodeCoordinate, ok);
        // Tests the flag, not the pointer: a building without a coordinate is accepted with a null
        // NodeCoordinate.
        if (!ok) {
            return std::nullopt;
        }
        return building;
    } else {
        auto payload = Strict<T>(json, text);
        if constexpr (std::is_same_v<T, DevCardMasterMerchantModel>) {
            // A list of exactly MaxListedIds entries passes; one more drops the whole payload
            // instead of shortening it. The payload test comes first because Strict may have
            // returned nothing.
            if (payload && payload->Resources.size() > Cards::MaxListedIds) {
                return std::nullopt;
            }
        }
        return payload;
    }
}

// The template body lives in this source file, so other files can link only against the types
// instantiated here. A new payload type needs its own line in this list.
template std::optional<Guid> ReadDevCardPayload<Guid>(const IBrimholtJsonSerializer&, std::string_view);
template std::optional<DevCardAlchemistModel> ReadDevCardPayload<DevCardAlchemistModel>(const IBrimholtJsonSerializer&,
                                                                                        std::string_view);
template std::optional<DevCardCommercialHarborModel>
ReadDevCardPayload<DevCardCommercialHarborModel>(const IBrimholtJsonSerializer&, std::string_view);
template std::optional<DevCardInventorModel> ReadDevCardPayload<DevCardInventorModel>(const IBrimholtJsonSerializer&,
                                                                                      std::string_view);
template std::optional<DevCardMasterMerchantModel>
ReadDevCardPayload<DevCardMasterMerchantModel>(const IBrimholtJsonSerializer&, std::string_view);
template std::optional<DevCardPlentyModel> ReadDevCardPayload<DevCardPlentyModel>(const IBrimholtJsonSerializer&,
                                                                                  std::string_view);
template std::optional<DevCardSpyModel> ReadDevCardPayload<DevCardSpyModel>(const IBrimholtJsonSerializer&,
                                                                            std::string_view);
template std::optional<M::RoadModel> ReadDevCardPayload<M::RoadModel>(const IBrimholtJsonSerializer&, std::string_view);
template std::optional<M::BuildingModel> ReadDevCardPayload<M::BuildingModel>(const IBrimholtJsonSerializer&,
                                                                              std::string_view);

// ReadDevCardPayload returns an empty optional without logging, so whoever skips a payload reports
// it here. A 12-byte text with the reason "bad card" logs "Dev card payload skipped (12 bytes):
// bad card".
void WarnSkippedDevCardPayload(std::string_view text, std::string_view reason)
{
    // The text itself stays out of the log: it may be large and it comes from another player.
    app::LogUtility::LogWarning("Dev card payload skipped (" + std::to_string(text.size()) +
                                    " bytes): " + std::string(reason),
                                app::ToString(app::LogGroupType::Logic));
}

} // namespace session
