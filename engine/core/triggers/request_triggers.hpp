/*
 * Plain records that carry a question to the current phase, holding the asking player's id and,
 * where needed, what he asks about. They have no logic and change nothing themselves.
 */
#pragma once

// Questions of a player's screen; the answer goes as events to the asking player.

#include "engine/core/triggers/base_trigger.hpp"
#include "engine/core/triggers/trigger_types.hpp"

#include <vector>

namespace BrimholtGameplay::Triggers {

class GetAvailableBuildingPlaceTrigger final : public BaseTrigger
{
  public:
    GetAvailableBuildingPlaceTrigger(Guid playerId, Guid buildingConfigId)
        : PlayerId(playerId), BuildingConfigId(buildingConfigId)
    {
    }
    Guid PlayerId;
    Guid BuildingConfigId;
};

// Holds the same single field as several triggers below, yet needs its own class: a phase picks
// its handler by the exact class, not by the content.
class GetAllAvailableBuildingsPlaceTrigger final : public BaseTrigger
{
  public:
    explicit GetAllAvailableBuildingsPlaceTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

class GetAvailableRaidPlacesTrigger final : public BaseTrigger
{
  public:
    explicit GetAvailableRaidPlacesTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

class GetPlayerRaidedPlacesTrigger final : public BaseTrigger
{
  public:
    explicit GetPlayerRaidedPlacesTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

class GetInGameStatsTrigger final : public BaseTrigger
{
  public:
    explicit GetInGameStatsTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

// Names no player: the phase answers for the player whose turn it is.
class GetAutoTradeDataTrigger final : public BaseTrigger
{
  public:
    explicit GetAutoTradeDataTrigger(std::vector<ResourceWithAmountModel> requiredResources)
        : RequiredResources(std::move(requiredResources))
    {
    }
    // Owned by the trigger: the list is taken by value and moved in, so the caller's own list may
    // change or go away afterwards.
    std::vector<ResourceWithAmountModel> RequiredResources;
};

} // namespace BrimholtGameplay::Triggers
