/*
 * Builds the engine triggers for three operations that the generic MakeTrigger template does not
 * fit. Overload resolution prefers these plain functions, so callers use the same call for every
 * operation.
 */
#include "session/game/game_operations.hpp"

#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/states/phase_support.hpp"

namespace session {

TriggerPtr MakeTrigger(const contract::PlaceRaidOperation& operation, const contract::Guid& localPlayerId)
{
    // The raid's sender is the local player, whoever the record names.
    auto raid = operation.Raid;
    // Works on a copy, so the caller's operation stays unchanged.
    raid.SenderId = localPlayerId;
    return std::make_shared<const BrimholtGameplay::Triggers::PlaceRaidTrigger>(
        BrimholtGameplay::States::ToRaidModel(raid));
}

// The hex comes before the player here, while the template would put the player first.
TriggerPtr MakeTrigger(const contract::RemoveRaidManuallyOperation& operation, const contract::Guid& localPlayerId)
{
    return std::make_shared<const BrimholtGameplay::Triggers::RemoveRaidManuallyTrigger>(operation.HexId,
                                                                                         localPlayerId);
}

// The player id is unused but keeps the common signature.
TriggerPtr MakeTrigger(const contract::GetAutoTradeDataOperation& operation, const contract::Guid&)
{
    return std::make_shared<const BrimholtGameplay::Triggers::GetAutoTradeDataTrigger>(
        BrimholtGameplay::Mapping::Map<std::vector<BrimholtGameplay::Models::ResourceWithAmountModel>>(
            operation.RequiredResources));
}

} // namespace session
