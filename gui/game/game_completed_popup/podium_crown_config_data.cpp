/*
 * FromAssets turns the crown addresses into sprites once, so GetData only searches the stored
 * entries. ShowCrownAndHighlight puts a chosen sprite and the local player's mark on two nodes,
 * skipping a reference that yields none.
 */
#include "gui/game/game_completed_popup/podium_crown_config_data.hpp"

#include "gui/game/stats/stats_pictures.hpp"
#include "platform/ui/image.hpp"

namespace gui {

PodiumCrownConfigData PodiumCrownConfigData::FromAssets(const PictureSource& pictureOf)
{
    if (!pictureOf) {
        return {};
    }
    std::vector<PodiumCrownConfigElement> entries;
    std::int32_t key = 1;
    for (const char* address : stats::pictures::Crowns) {
        // Keys follow the order of Crowns: the first address gets 1, the second 2. Reordering that
        // list moves the crowns to other placements.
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

void ShowCrownAndHighlight(const platform::ui::NodeRef& crown, const platform::ui::NodeRef& selection,
                           platform::ui::SpriteId crownSprite, bool isPlayer)
{
    if (platform::ui::Node* node = crown.Get()) {
        node->SetActive(crownSprite != platform::ui::NoSprite);
        // Set even when hidden, so a reused node drops its former crown.
        node->GetComponent<platform::ui::Image>()->SetSprite(crownSprite);
    }
    if (platform::ui::Node* node = selection.Get()) {
        node->SetActive(isPlayer);
    }
}

} // namespace gui
