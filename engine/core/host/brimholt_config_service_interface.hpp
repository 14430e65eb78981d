#pragma once

#include "engine/core/services/logic.hpp"

#include <vector>

namespace contract {
struct BrimholtConfigDto;
struct BuildingPlacingsConfigDto;
struct TileProductionsConfigDto;
struct ResourceWithAmountConfigDto;
struct TilesConfigDto;
struct PlayerConfigDto;
struct ResourcesConfigDto;
struct CultureConfigDto;
struct PortsConfigDto;
struct DevCardsConfigDto;
} // namespace contract

namespace BrimholtGameplay::Core {

// The rules configuration a host supplies. It must be complete before the game is initialised: services
// read it in their Initialize and some keep what they read.
class IBrimholtConfigService : public ILogic
{
  public:
    // The building placings, tile productions and military upgrade cost of the record GetConfig yields.
    virtual const contract::BuildingPlacingsConfigDto& BuildingPlacingConfig() const = 0;
    virtual const contract::TileProductionsConfigDto& TileProductionConfig() const = 0;
    virtual const std::vector<contract::ResourceWithAmountConfigDto>& MilitaryUpgradeResources() const = 0;
    virtual const contract::BrimholtConfigDto& GetConfig() const = 0;

    // For a host that fills the configuration member by member; the engine never calls these.
    virtual void SetPlacingBuildingConfig(const contract::BuildingPlacingsConfigDto& config) = 0;
    virtual void SetTileProductionConfig(const contract::TileProductionsConfigDto& config) = 0;
    virtual void SetTilesConfig(const contract::TilesConfigDto& configs) = 0;
    virtual void SetPlayerConfig(const contract::PlayerConfigDto& config) = 0;
    virtual void SetResources(const contract::ResourcesConfigDto& config) = 0;
    virtual void SetCultureConfig(const contract::CultureConfigDto& config) = 0;
    virtual void SetPortsConfig(const contract::PortsConfigDto& config) = 0;
    virtual void SetDevCardsConfig(const contract::DevCardsConfigDto& config) = 0;
};

} // namespace BrimholtGameplay::Core
