#include "session/game/game_operations.hpp"

#include "engine/core/mapping/brimholt_mapping_profile.hpp"

namespace session {

TriggerPtr MakeTrigger(const contract::PlaceRaidOperation& operation, const contract::Guid& localPlayerId)
{
    // The raid's sender is the local player, whoever the record names.
    auto raid = operation;
    raid.Raid.SenderId = localPlayerId;
    return std::make_shared<const BrimholtGameplay::Triggers::PlaceRaidTrigger>(localPlayerId, std::move(raid));
}

TriggerPtr MakeTrigger(const contract::GetAutoTradeDataOperation& operation, const contract::Guid&)
{
    return std::make_shared<const BrimholtGameplay::Triggers::GetAutoTradeDataTrigger>(
        BrimholtGameplay::Mapping::Map<std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>>(
            operation.RequiredResources));
}

} // namespace session
