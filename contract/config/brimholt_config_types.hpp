#pragma once
// The rules configuration of one game and its sections. Plain data; the list sections carry the lookups the rules
// use. Sections, lists and texts may be absent (std::nullopt), as on the wire; an absent list looks up as empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "contract/enums/building_type.hpp"
#include "contract/value/guid.hpp"

namespace contract {

// The thirty development-card actions (there is no 0).
enum class DevCardActionType : std::int32_t {
    CommercialHarbor = 1,
    MasterMerchant = 2,
    Merchant = 3,
    MerchantFleet = 4,
    ResourceMonopoly = 5,
    CommodityMonopoly = 6,
    Alchemist = 7,
    Crane = 8,
    Inventor = 9,
    Irrigation = 10,
    Medicine = 11,
    Mining = 12,
    Printer = 13,
    Road = 14,
    Military = 15,
    Siege = 16,
    Bishop = 17,
    Constitution = 18,
    Deserter = 19,
    Vandal = 20,
    Diplomat = 21,
    Raze = 22,
    Spy = 23,
    Wedding = 24,
    Excavation = 25,
    Forestry = 26,
    Plenty = 27,
    Famine = 28,
    BorderCollie = 29,
    Traitor = 30,
};
BH_ENUM_NAMES(DevCardActionType, CommercialHarbor, MasterMerchant, Merchant, MerchantFleet, ResourceMonopoly,
              CommodityMonopoly, Alchemist, Crane, Inventor, Irrigation, Medicine, Mining, Printer, Road, Military,
              Siege, Bishop, Constitution, Deserter, Vandal, Diplomat, Raze, Spy, Wedding, Excavation, Forestry, Plenty,
              Famine, BorderCollie, Traitor)

// The kinds of reward a culture level can give; no record carries it.
enum class CultureRewardType : std::int32_t {
    Resource = 0,
    Metropolis = 1,
    DevCard = 2,
    Aqueduct = 3,
    Bank = 4,
    Barracks = 5,
};
BH_ENUM_NAMES(CultureRewardType, Resource, Metropolis, DevCard, Aqueduct, Bank, Barracks)

// A count of one resource: the unit of costs, yields, hands, trades and discards.
struct ResourceWithAmountConfigDto
{
    Guid ResourceId;
    std::int32_t Amount = 0;
    BH_RECORD(ResourceWithAmountConfigDto, BH_F(ResourceId), BH_F(Amount));
};

struct ResourceConfigDto
{
    Guid Id;
    bool IsCommodity = false;
    bool IsRandom = false;
    std::int32_t ResourceType = 0; // Random 1, Wool 2, Wood 3, Ore 4, Wheat 5, Clay 6, Cloth 7, Paper 8, Coin 9
    BH_RECORD(ResourceConfigDto, BH_F(Id), BH_F(IsCommodity), BH_F(IsRandom), BH_F(ResourceType));
};

struct ResourcesConfigDto
{
    std::optional<std::vector<ResourceConfigDto>> Resources;

    // The first entry with the id / kind; std::invalid_argument "Resource config not found with id: {0}" / "... type".
    const ResourceConfigDto& GetResourceById(const Guid& id) const;
    const ResourceConfigDto& GetResourceByType(std::int32_t type) const;

    BH_RECORD(ResourcesConfigDto, BH_F(Resources));
};

struct TileConfigDto
{
    Guid Id;
    std::optional<std::string> Name;
    bool IsDicePlacementAllowed = false;
    BH_RECORD(TileConfigDto, BH_F(Id), BH_F(Name), BH_F(IsDicePlacementAllowed));
};

struct TilesConfigDto
{
    std::optional<std::vector<TileConfigDto>> TileConfigs;
    BH_RECORD(TilesConfigDto, BH_F(TileConfigs));
};

struct BuildingPlacingConfigDto
{
    Guid BuildingId;
    std::int32_t BuildingType = 0; // a contract::BuildingType, as its number
    std::optional<std::vector<ResourceWithAmountConfigDto>> Resources;

    contract::BuildingType Type() const { return AsBuildingType(BuildingType); }

    BH_RECORD(BuildingPlacingConfigDto, BH_F(BuildingId), BH_F(BuildingType), BH_F(Resources));
};

struct BuildingPlacingsConfigDto
{
    std::optional<std::vector<BuildingPlacingConfigDto>> Buildings;

    // std::invalid_argument "Building config not found with id: {0}" / "... with type: {0}".
    const BuildingPlacingConfigDto& GetBuildingById(const Guid& id) const;
    const BuildingPlacingConfigDto& GetBuildingByType(contract::BuildingType type) const;

    BH_RECORD(BuildingPlacingsConfigDto, BH_F(Buildings));
};

struct BuildingProductionConfigDto
{
    std::int32_t BuildingType = 0; // a contract::BuildingType, as its number
    std::optional<std::vector<ResourceWithAmountConfigDto>> Resources;

    contract::BuildingType Type() const { return AsBuildingType(BuildingType); }

    BH_RECORD(BuildingProductionConfigDto, BH_F(BuildingType), BH_F(Resources));
};

struct TileProductionConfigDto
{
    Guid TileConfigId;
    bool IsRandom = false;
    std::optional<std::vector<BuildingProductionConfigDto>> Productions;
    BH_RECORD(TileProductionConfigDto, BH_F(TileConfigId), BH_F(IsRandom), BH_F(Productions));
};

struct TileProductionsConfigDto
{
    std::optional<std::vector<TileProductionConfigDto>> Productions;

    // std::out_of_range "Tile production not found for tile: {0}".
    const TileProductionConfigDto& GetTileProductionById(const Guid& tileConfigId) const;

    BH_RECORD(TileProductionsConfigDto, BH_F(Productions));
};

struct PlayerColorsConfigDto
{
    Guid Id;
    std::optional<std::string> Color; // HTML colour notation
    BH_RECORD(PlayerColorsConfigDto, BH_F(Id), BH_F(Color));
};

struct PlayerConfigDto
{
    std::optional<std::vector<PlayerColorsConfigDto>> Colors;
    BH_RECORD(PlayerConfigDto, BH_F(Colors));
};

struct CultureConfigDto
{
    Guid ScienceUpgradeResource;
    Guid CommerceUpgradeResource;
    Guid PoliticsUpgradeResource;
    std::optional<std::vector<ResourceWithAmountConfigDto>> MilitaryUpgradeResources;
    BH_RECORD(CultureConfigDto, BH_F(ScienceUpgradeResource), BH_F(CommerceUpgradeResource),
              BH_F(PoliticsUpgradeResource), BH_F(MilitaryUpgradeResources));
};

struct BrimholtExperienceConfigDto
{
    std::int32_t PointsPerMetropolis = 0;
    BH_RECORD(BrimholtExperienceConfigDto, BH_F(PointsPerMetropolis));
};

struct PortConfigDto
{
    // The entry whose id stands for a port of random kind on a map.
    static constexpr std::string_view kRandomPortId = "5b77c111-4215-4ce9-bd24-e2853ad78df1";

    Guid Id;
    Guid ResourceId;
    BH_RECORD(PortConfigDto, BH_F(Id), BH_F(ResourceId));
};

struct PortsConfigDto
{
    std::optional<std::vector<PortConfigDto>> Ports;

    // std::out_of_range "Port config not found with id: {0}".
    const PortConfigDto& GetPortById(const Guid& id) const;

    BH_RECORD(PortsConfigDto, BH_F(Ports));
};

struct DevCardConfigDto
{
    Guid Id;
    DevCardActionType ActionType{};
    BrimholtCultureType CultureType{};
    std::int32_t QuantityInDeck = 0;
    BH_RECORD(DevCardConfigDto, BH_F(Id), BH_F(ActionType), BH_F(CultureType), BH_F(QuantityInDeck));
};

struct DevCardsConfigDto
{
    std::optional<std::vector<DevCardConfigDto>> DevCardConfigs;

    // std::invalid_argument "Dev card config not found with id: {0}".
    const DevCardConfigDto& GetDevCardById(const Guid& id) const;

    BH_RECORD(DevCardsConfigDto, BH_F(DevCardConfigs));
};

// The rules configuration of one game.
struct BrimholtConfigDto
{
    std::optional<ResourcesConfigDto> ResourcesConfig;
    std::optional<TilesConfigDto> TilesConfig;
    std::optional<BuildingPlacingsConfigDto> BuildingPlacingsConfig;
    std::optional<TileProductionsConfigDto> TileProductionsConfig;
    std::optional<PlayerConfigDto> PlayerConfig;
    std::optional<CultureConfigDto> CultureConfig;
    std::optional<BrimholtExperienceConfigDto> ExperienceConfig;
    std::optional<PortsConfigDto> PortsConfig;
    std::optional<DevCardsConfigDto> DevCardsConfig;
    BH_RECORD(BrimholtConfigDto, BH_F(ResourcesConfig), BH_F(TilesConfig), BH_F(BuildingPlacingsConfig),
              BH_F(TileProductionsConfig), BH_F(PlayerConfig), BH_F(CultureConfig), BH_F(ExperienceConfig),
              BH_F(PortsConfig), BH_F(DevCardsConfig));
};

} // namespace contract
