#pragma once
// Reads the game configuration assets (one JSON file per asset under assets/config) into MetaDataScriptable and
// checks them: an asset that is not valid JSON, that repeats a key, that names an entry no asset holds, or whose
// ids disagree with one another is refused with ConfigAssetError naming the file and the entry.
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/config/meta_data_scriptable.hpp"

namespace platform::assets {
class TextAssetStore;
}

namespace app::config {

namespace ConfigAssetAddresses {
inline constexpr std::string_view Resources = "config/resources.json";
inline constexpr std::string_view Tiles = "config/tiles.json";
inline constexpr std::string_view TileProductions = "config/tile_productions.json";
inline constexpr std::string_view ProductionChart = "config/production_chart.json";
inline constexpr std::string_view Trading = "config/trading.json";
inline constexpr std::string_view DevCards = "config/dev_cards.json";
inline constexpr std::string_view Buildings = "config/buildings.json";
inline constexpr std::string_view GameHud = "config/game_hud.json";
inline constexpr std::string_view Culture = "config/culture.json";
inline constexpr std::string_view PlayerColors = "config/player_colors.json";
inline constexpr std::string_view Ports = "config/ports.json";
inline constexpr std::string_view TileTextColors = "config/tile_text_colors.json";
inline constexpr std::string_view Avatars = "config/avatars.json";
inline constexpr std::string_view Achievements = "config/achievements.json";
} // namespace ConfigAssetAddresses

class ConfigAssetError : public std::runtime_error
{
  public:
    // "Invalid configuration asset {file}, {entry}: {reason}".
    ConfigAssetError(std::string file, std::string entry, const std::string& reason);
    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }

  private:
    std::string file_;
    std::string entry_;
};

// Throws ConfigAssetError for the first fault found; a missing file is refused the same way.
MetaDataScriptable LoadMetaData(const platform::assets::TextAssetStore& store);

} // namespace app::config
