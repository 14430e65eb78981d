#pragma once

// The payload records a card play carries, read from the client's JSON text. The reader is strict: a text
// above MaxPayloadBytes, not JSON, or without the members of the record answers none, and the card is
// not used.

#include "contract/codec/record.hpp"
#include "engine/core/services/rule_service_types.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace BrimholtGameplay::DevCards {

inline constexpr std::size_t MaxPayloadBytes = 4096;
// The longest id list a card reads; more is not a sound payload.
inline constexpr std::size_t MaxListedIds = 16;

struct DevCardAlchemistModel
{
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    BH_FIELDS(DevCardAlchemistModel, BH_F(Value1), BH_F(Value2));
};

struct DevCardCommercialHarborModel
{
    Guid ResouceId{};
    Guid CommodityId{};
    BH_FIELDS(DevCardCommercialHarborModel, BH_F(ResouceId), BH_F(CommodityId));
};

struct DevCardInventorModel
{
    Guid HexId1{};
    Guid HexId2{};
    BH_FIELDS(DevCardInventorModel, BH_F(HexId1), BH_F(HexId2));
};

struct DevCardMasterMerchantModel
{
    Guid PlayerId{};
    std::vector<Guid> Resources;
    BH_FIELDS(DevCardMasterMerchantModel, BH_F(PlayerId), BH_F(Resources));
};

struct DevCardPlentyModel
{
    Guid ResouceId1{};
    Guid ResouceId2{};
    BH_FIELDS(DevCardPlentyModel, BH_F(ResouceId1), BH_F(ResouceId2));
};

struct DevCardSpyModel
{
    Guid PlayerId{};
    Guid DevCardId{};
    BH_FIELDS(DevCardSpyModel, BH_F(PlayerId), BH_F(DevCardId));
};

// The members of a piece the cards read: Vandal and Diplomat the id and type, Raze the id and owner.
struct PiecePayload
{
    Guid Id{};
    contract::BuildingType BuildingType = contract::BuildingType::Village;
    Guid OwnerId{};
};

// A bare id written as a JSON string.
std::optional<Guid> ReadId(const Payload& payload);
std::optional<DevCardAlchemistModel> ReadAlchemist(const Payload& payload);
std::optional<DevCardCommercialHarborModel> ReadCommercialHarbor(const Payload& payload);
std::optional<DevCardInventorModel> ReadInventor(const Payload& payload);
std::optional<DevCardMasterMerchantModel> ReadMasterMerchant(const Payload& payload);
std::optional<DevCardPlentyModel> ReadPlenty(const Payload& payload);
std::optional<DevCardSpyModel> ReadSpy(const Payload& payload);
std::optional<PiecePayload> ReadPiece(const Payload& payload);

} // namespace BrimholtGameplay::DevCards
