#pragma once
// What the back end serves from the client's own assets: the game meta configuration (items, colours, profile
// defaults, languages, countries and the board rules) and the preset maps, read once at start.
#include <filesystem>
#include <vector>

#include "contract/map/map_records.hpp"
#include "contract/meta/meta_config_records.hpp"

namespace backend::meta {

class MetaCatalogue
{
  public:
    // Throws when an asset is missing or fails its checks (a preset map included).
    static MetaCatalogue FromAssets(const std::filesystem::path& assetsRoot);

    const contract::GameConfigMetaDataDto& Config() const { return config_; }
    const std::vector<contract::GameMapDetailsDto>& PresetMaps() const { return presetMaps_; }
    // The items every new player owns, the first of each type selected.
    const std::vector<contract::ItemConfigDto>& StartingItems() const { return startingItems_; }

    const contract::ColorConfigDto* FindColor(const contract::Guid& id) const;
    const contract::CountryConfigDto* FindCountry(const contract::Guid& id) const;
    const contract::ItemConfigDto* FindItem(const contract::Guid& id) const;

  private:
    contract::GameConfigMetaDataDto config_;
    std::vector<contract::GameMapDetailsDto> presetMaps_;
    std::vector<contract::ItemConfigDto> startingItems_;
};

} // namespace backend::meta
