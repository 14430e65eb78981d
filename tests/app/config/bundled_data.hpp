#pragma once
// The game data that ships in assets/: the configuration assets and the maps, read the way the client reads them.
#include <filesystem>
#include <string>

#include "app/config/config_asset_loader.hpp"
#include "app/config/config_ids.hpp"
#include "app/config/config_map_profile.hpp"
#include "app/config/rules_config_builder.hpp"
#include "app/mapper/mapper.hpp"
#include "contract/codec/json.hpp"
#include "contract/map/map_records.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "engine/core/mapping/map_file.hpp"
#include "platform/assets/text_asset_store.hpp"

namespace bh_test {

inline std::filesystem::path AssetsDir()
{
    return std::filesystem::path(BH_SOURCE_DIR) / "assets";
}

inline app::Mapper ConfigMapper()
{
    app::Mapper mapper;
    app::config::ConfigMapProfile(mapper);
    return mapper;
}

inline contract::BrimholtConfigDto BundledRulesConfig()
{
    const platform::assets::TextAssetStore store(AssetsDir());
    return app::config::BuildRulesConfig(app::config::LoadMetaData(store), ConfigMapper());
}

// A map file is a serialised map model; the engine's map file reader reads it and checks it on the way in.
inline BrimholtGameplay::Models::Map::MapModel ReadMap(const platform::assets::TextAssetStore& store,
                                                       const std::string& name)
{
    return BrimholtGameplay::Mapping::MapFile::Read(store.Read("maps/" + name + ".json"));
}

// The same map as the engine's set-up receives it.
inline contract::GameMapDetailsDto ReadMapDetails(const platform::assets::TextAssetStore& store,
                                                  const std::string& name)
{
    return BrimholtGameplay::Mapping::Map<contract::GameMapDetailsDto>(ReadMap(store, name));
}

} // namespace bh_test
