#pragma once

// The bundled game data: a map of assets/maps by name and the rules configuration built from the
// configuration assets, as the client builds it for a local game.

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "session/host/setup_files.hpp"

#include <filesystem>
#include <string>

#ifndef BH_SOURCE_DIR
#define BH_SOURCE_DIR "."
#endif

namespace BrimholtHeadless {

inline std::string SourcePath(const std::string& relative)
{
    return std::string(BH_SOURCE_DIR) + "/" + relative;
}

inline contract::BrimholtConfigDto BundledRulesConfig(const std::filesystem::path& assets)
{
    const platform::assets::TextAssetStore store(assets);
    return app::config::BuildRulesConfig(app::config::LoadMetaData(store));
}

inline GameSetup LoadBundledSetup(const std::string& mapName,
                                  const std::filesystem::path& assets = SourcePath("assets"))
{
    GameSetup setup;
    setup.config = BundledRulesConfig(assets);
    setup.map = ReadMapFile((assets / "maps" / (mapName + ".json")).string());
    if (setup.map.VictoryPoints > 0) {
        setup.victoryPoints = static_cast<std::uint32_t>(setup.map.VictoryPoints);
    }
    return setup;
}

} // namespace BrimholtHeadless
