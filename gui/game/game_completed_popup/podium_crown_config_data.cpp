#include "gui/game/game_completed_popup/podium_crown_config_data.hpp"

#include "gui/game/stats/stats_pictures.hpp"

namespace gui {

PodiumCrownConfigData PodiumCrownConfigData::FromAssets(const PictureSource& pictureOf)
{
    if (!pictureOf) {
        return {};
    }
    std::vector<PodiumCrownConfigElement> entries;
    std::int32_t key = 1;
    for (const char* address : stats::pictures::Crowns) {
        entries.push_back({key++, pictureOf(address)});
    }
    return {std::move(entries), pictureOf(stats::pictures::DefaultCrown)};
}

platform::ui::SpriteId PodiumCrownConfigData::GetData(std::int32_t placement) const
{
    for (const auto& entry : entries_) {
        if (entry.Key == placement) {
            return entry.Sprite != platform::ui::NoSprite ? entry.Sprite : default_;
        }
    }
    return default_;
}

} // namespace gui
