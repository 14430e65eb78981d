/*
 * Keeps the rules configuration as one record of optional parts, which the setters overwrite
 * singly or, through SetAll, nearly all together. The part getters hand out references and cope
 * with an absent part by returning a shared empty object. A reference to that empty object does
 * not see a part set later, so ask the getter again after a setter has run.
 */
#include "session/config/brimholt_config_service.hpp"

namespace session {

namespace {
// An absent part reads as a record whose own members are all absent.
template <typename T> const T& PartOrAbsent(const std::optional<T>& part)
{
    // Static, because the caller receives a reference that must outlive this call; there is one
    // such record per part type.
    static const T absent{};
    return part ? *part : absent;
}
} // namespace

const contract::BuildingPlacingsConfigDto& BrimholtConfigService::BuildingPlacingConfig() const
{
    return PartOrAbsent(config_.BuildingPlacingsConfig);
}

const contract::TileProductionsConfigDto& BrimholtConfigService::TileProductionConfig() const
{
    return PartOrAbsent(config_.TileProductionsConfig);
}

const std::vector<contract::ResourceWithAmountConfigDto>& BrimholtConfigService::MilitaryUpgradeResources() const
{
    static const std::vector<contract::ResourceWithAmountConfigDto> none;
    // Both levels are optional, so the culture part is tested before the list inside it is
    // touched.
    if (!config_.CultureConfig || !config_.CultureConfig->MilitaryUpgradeResources) {
        return none;
    }
    return *config_.CultureConfig->MilitaryUpgradeResources;
}

void BrimholtConfigService::SetPlacingBuildingConfig(const contract::BuildingPlacingsConfigDto& config)
{
    // Makes an absent part present; one already present is assigned in place, so references to it
    // show the new values.
    config_.BuildingPlacingsConfig = config;
}
void BrimholtConfigService::SetTileProductionConfig(const contract::TileProductionsConfigDto& config)
{
    config_.TileProductionsConfig = config;
}
void BrimholtConfigService::SetTilesConfig(const contract::TilesConfigDto& configs)
{
    config_.TilesConfig = configs;
}
void BrimholtConfigService::SetPlayerConfig(const contract::PlayerConfigDto& config)
{
    config_.PlayerConfig = config;
}
void BrimholtConfigService::SetResources(const contract::ResourcesConfigDto& config)
{
    config_.ResourcesConfig = config;
}
void BrimholtConfigService::SetCultureConfig(const contract::CultureConfigDto& config)
{
    config_.CultureConfig = config;
}
void BrimholtConfigService::SetPortsConfig(const contract::PortsConfigDto& config)
{
    config_.PortsConfig = config;
}
void BrimholtConfigService::SetDevCardsConfig(const contract::DevCardsConfigDto& config)
{
    config_.DevCardsConfig = config;
}

// Copies absence too: a part missing in the given record ends the one held here, along with any
// references into it.
void BrimholtConfigService::SetAll(const contract::BrimholtConfigDto& config)
{
    config_.ResourcesConfig = config.ResourcesConfig;
    config_.TilesConfig = config.TilesConfig;
    config_.BuildingPlacingsConfig = config.BuildingPlacingsConfig;
    config_.TileProductionsConfig = config.TileProductionsConfig;
    config_.PlayerConfig = config.PlayerConfig;
    config_.CultureConfig = config.CultureConfig;
    config_.PortsConfig = config.PortsConfig;
    config_.DevCardsConfig = config.DevCardsConfig;
}

} // namespace session
