#pragma once
// The root of the game configuration assets, loaded once at start-up (ConfigAssetLoader) and read through the game
// meta-data service.
#include "app/config/config_assets.hpp"

namespace app::config {

struct MetaDataScriptable
{
    config::ResourceConfigsScriptable GameResourcesConfig;
    config::TileConfigsScriptable TilesConfig;
    config::ProductionConfigScriptable TilesProductionConfig;
    config::UiProductionChartConfig UIProductionChartConfig;
    config::UiTradingConfig UITradingConfig;
    config::DevCardConfigsScriptable DevCardsConfig;
    config::BuildingConfigsScriptable BuildingsConfig;
    config::UIGameHudConfig UIGameHudConfig;
    config::CultureConfigScriptable CultureConfig;
    config::PlayerConfigScriptable PlayerConfig;
    config::PortConfigsScriptable PortConfigsScriptable;
    config::TileTextColorsConfigScriptable TileTextColorsConfigScriptable;
    config::AvatarConfigsScriptable AvatarConfigsScriptable;
    config::AchievementsConfigScriptable AchievementsConfigScriptable;
};

} // namespace app::config
