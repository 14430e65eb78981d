#pragma once
// The one holder of the rules configuration for the whole application: filled once at start-up from the game
// data, given to every local game's engine, read by the game controller for building types. It never replaces
// its record, only the record's parts, so a reference taken from GetConfig sees later changes.
#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"

namespace session {

class BrimholtConfigService final : public BrimholtGameplay::Core::IBrimholtConfigService
{
  public:
    // A part that was never set reads as absent: a record whose members are all absent.
    const contract::BuildingPlacingsConfigDto& BuildingPlacingConfig() const override;
    const contract::TileProductionsConfigDto& TileProductionConfig() const override;
    // Empty while the culture part (or its list) is absent.
    const std::vector<contract::ResourceWithAmountConfigDto>& MilitaryUpgradeResources() const override;
    const contract::BrimholtConfigDto& GetConfig() const override { return config_; }

    void SetPlacingBuildingConfig(const contract::BuildingPlacingsConfigDto& config) override;
    void SetTileProductionConfig(const contract::TileProductionsConfigDto& config) override;
    void SetTilesConfig(const contract::TilesConfigDto& configs) override;
    void SetPlayerConfig(const contract::PlayerConfigDto& config) override;
    void SetResources(const contract::ResourcesConfigDto& config) override;
    void SetCultureConfig(const contract::CultureConfigDto& config) override;
    void SetPortsConfig(const contract::PortsConfigDto& config) override;
    void SetDevCardsConfig(const contract::DevCardsConfigDto& config) override;

    // Every part of a complete record at once (the game data's builder makes one); the experience part stays as
    // it is, since nothing reads it.
    void SetAll(const contract::BrimholtConfigDto& config);

    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

  private:
    contract::BrimholtConfigDto config_;
};

} // namespace session
