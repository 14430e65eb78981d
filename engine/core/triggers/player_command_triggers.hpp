#pragma once

// The players' commands, one record per facade operation of the same meaning.

#include "engine/core/triggers/base_trigger.hpp"
#include "engine/core/triggers/trigger_types.hpp"

#include <string>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Triggers {

class PlaceBuildingTrigger final : public BaseTrigger
{
  public:
    PlaceBuildingTrigger(Guid playerId, Guid buildingConfigId, NodeCoordinateDto coordinate)
        : PlayerId(playerId), BuildingConfigId(buildingConfigId), Coordinate(std::move(coordinate))
    {
    }
    Guid PlayerId;
    Guid BuildingConfigId;
    NodeCoordinateDto Coordinate;
};

class PlaceRoadTrigger final : public BaseTrigger
{
  public:
    PlaceRoadTrigger(Guid playerId, RoadCoordinateDto roadCoordinate)
        : PlayerId(playerId), RoadCoordinate(std::move(roadCoordinate))
    {
    }
    Guid PlayerId;
    RoadCoordinateDto RoadCoordinate;
};

class PlaceBridgeTrigger final : public BaseTrigger
{
  public:
    PlaceBridgeTrigger(Guid playerId, RoadCoordinateDto roadCoordinate)
        : PlayerId(playerId), RoadCoordinate(std::move(roadCoordinate))
    {
    }
    Guid PlayerId;
    RoadCoordinateDto RoadCoordinate;
};

class DiceThrowTrigger final : public BaseTrigger
{
  public:
    explicit DiceThrowTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

// Ends the current player's turn; the phase knows whose turn it is.
class PlayerMoveCompleteTrigger final : public BaseTrigger
{
};

class UpgradeCultureTrigger final : public BaseTrigger
{
  public:
    UpgradeCultureTrigger(Guid playerId, BrimholtCultureType cultureType) : PlayerId(playerId), CultureType(cultureType)
    {
    }
    Guid PlayerId;
    BrimholtCultureType CultureType;
};

class UpgradeMilitaryTrigger final : public BaseTrigger
{
  public:
    explicit UpgradeMilitaryTrigger(Guid playerId) : PlayerId(playerId) {}
    Guid PlayerId;
};

class ResourceTradeTrigger final : public BaseTrigger
{
  public:
    ResourceTradeTrigger(Guid playerId, ResourceTradingDto resourceTrading)
        : PlayerId(playerId), ResourceTrading(std::move(resourceTrading))
    {
    }
    Guid PlayerId;
    ResourceTradingDto ResourceTrading;
};

class ResourceMultiTradeTrigger final : public BaseTrigger
{
  public:
    ResourceMultiTradeTrigger(Guid playerId, ResourceMultiTradingDto resourceTrading)
        : PlayerId(playerId), ResourceTrading(std::move(resourceTrading))
    {
    }
    Guid PlayerId;
    ResourceMultiTradingDto ResourceTrading;
};

class ResourceDiscardTrigger final : public BaseTrigger
{
  public:
    ResourceDiscardTrigger(Guid playerId, std::vector<ResourceWithAmountConfigDto> resourceDiscard)
        : PlayerId(playerId), ResourceDiscard(std::move(resourceDiscard))
    {
    }
    Guid PlayerId;
    std::vector<ResourceWithAmountConfigDto> ResourceDiscard;
};

// The raiding player is the model's sender.
class PlaceRaidTrigger final : public BaseTrigger
{
  public:
    explicit PlaceRaidTrigger(RaidModel model) : Model(std::move(model)) {}
    RaidModel Model;
};

// Takes the tile first and the player second. Any player may ask; the raid rules accept it only from the raided
// one.
class RemoveRaidManuallyTrigger final : public BaseTrigger
{
  public:
    RemoveRaidManuallyTrigger(Guid hexId, Guid playerId) : HexId(hexId), PlayerId(playerId) {}
    Guid HexId;
    Guid PlayerId;
};

class UseDevCardTrigger final : public BaseTrigger
{
  public:
    UseDevCardTrigger(Guid playerId, Guid devCardId, std::string payloadJson)
        : PlayerId(playerId), DevCardId(devCardId), PayloadJson(std::move(payloadJson))
    {
    }
    Guid PlayerId;
    Guid DevCardId;
    std::string PayloadJson;
};

// Names no player: a cheat acts for nobody in particular.
class CheatTrigger final : public BaseTrigger
{
  public:
    CheatTrigger(BrimholtGameplay::CheatType cheatType, std::string payload)
        : CheatType(cheatType), Payload(std::move(payload))
    {
    }
    BrimholtGameplay::CheatType CheatType;
    std::string Payload;
};

// In the catalogue but never made; no phase handles them.
class DevCardTrigger final : public BaseTrigger
{
};
class TraidTrigger final : public BaseTrigger
{
};

} // namespace BrimholtGameplay::Triggers
