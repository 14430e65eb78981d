// One player of a game.
#pragma once

#include "engine/core/models/building/building_types.hpp"
#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/dev_cards/dev_card_types.hpp"
#include "engine/core/models/model_types.hpp"
#include "engine/core/models/resources/resource_types.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace BrimholtGameplay::Models {

struct GamePlayerModel
{
  public:
    Guid PlayerId{};
    // Cards the player may hold on a seven without discarding.
    std::int32_t SafeHand = 0;
    std::int32_t LongestRoute = 0;
    std::string PlayerName;
    bool IsBot = false;
    std::string ConnectionId;
    std::int32_t OrderIndex = 0;
    bool PlayerMoved = false;
    std::vector<Resources::ResourceWithAmountModel> Resources;
    // The same piece objects as in the record's lists of the same name.
    std::vector<std::shared_ptr<Building::BuildingModel>> Buildings;
    std::vector<std::shared_ptr<Building::RoadModel>> Roads;
    std::vector<std::shared_ptr<Building::RoadModel>> Bridges;
    std::int32_t CultureScience = 0;
    std::int32_t CultureCommerce = 0;
    std::int32_t CulturePolitics = 0;
    std::vector<DevCards::DevCardModel> DevCards;
    Experience::PlayerExperienceModel Experience;
    bool Disabled = false;
    bool Online = false;
    Guid ColorId{};
    std::vector<PortModel> Ports;
    std::int32_t MilitaryPower = 0;
    bool HasTurnRaid = false;
    std::optional<RaidModel> Raid;
    std::optional<MerchantModel> Merchant;
    std::int32_t VictoryPoints = 0;
    // Polymorphic: the deep copy clones each by its own type.
    std::vector<std::shared_ptr<DevCards::DevCardModifier>> DevCardModifiers;
    std::vector<PlayerGameItemModel> Items;
    GamePlayerState PlayerState = GamePlayerState::Normal;

    // The hand's entry for the resource, appended at 0 when missing. The reference is valid
    // until the hand grows again.
    Resources::ResourceWithAmountModel& GetResource(const Guid& resourceId);
    void SetupResources(std::span<const Resources::ResourceWithAmountModel> resources);
    void AddResources(std::span<const Resources::ResourceWithAmountModel> resources);
    void SetupResource(const Resources::ResourceWithAmountModel& resource);
    // No bound and no sign check; the sum wraps at 32 bits rather than overflowing.
    void AddResource(const Guid& resourceId, std::int32_t count);
    // Never below 0.
    void RemoveResource(const Guid& resourceId, std::int32_t count);

    bool HasPortForResource(const Guid& resourceId) const noexcept;
    bool HasMerchantForResource(const Guid& resourceId) const noexcept;

    DevCards::DevCardModel* GetDevCardById(const Guid& cardId) noexcept;
    std::optional<DevCards::DevCardModel> RemoveDevCard(const Guid& cardId);

    // Replace the player's piece of the same id, the given one going to the end.
    void AddBuilding(std::shared_ptr<Building::BuildingModel> building);
    void AddRoad(std::shared_ptr<Building::RoadModel> road);
    void AddBridge(std::shared_ptr<Building::RoadModel> bridge);
    void RemoveBuildingById(const Guid& pieceId);
    void RemoveRoadById(const Guid& pieceId);
    void RemoveBridgeById(const Guid& pieceId);

    std::shared_ptr<Building::BuildingModel> GetBuildingById(const Guid& pieceId) const;
    // The same corner object, or a building corner whose pairs are all in the argument.
    std::shared_ptr<Building::BuildingModel>
    GetBuildingByCoordinate(const std::shared_ptr<Coordinates::NodeCoordinateModel>& corner) const;

    bool HasBank() const noexcept { return CultureCommerce > 2; }
    bool HasAqueduct() const noexcept { return CultureScience > 2; }
    bool HasBarracks() const noexcept { return CulturePolitics > 2; }
    // Throws std::out_of_range naming the argument "type" for a value outside the three tracks.
    std::int32_t GetCultureLevel(BrimholtCultureType type) const;

    const PlayerGameItemModel* GetItemByType(BrimholtGameplay::ItemType type) const noexcept;
    std::shared_ptr<DevCards::DevCardModifier> GetDevCardModifier(DevCardActionType type) const;

    bool HasState(GamePlayerState state) const noexcept;
    void AddState(GamePlayerState state) noexcept;
    void RemoveState(GamePlayerState state) noexcept;
};

} // namespace BrimholtGameplay::Models
