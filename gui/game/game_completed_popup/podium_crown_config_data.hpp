#pragma once
// The crown picture of each placement: the picture of the first entry with the placement's key, or the default
// when there is none or its picture is empty. Placements count from 1 for the winner.
#include <cstdint>
#include <vector>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "platform/draw/ui_types.hpp"
#include "platform/ui/node.hpp"

namespace gui {

struct PodiumCrownConfigElement
{
    std::int32_t Key = 0;
    platform::ui::SpriteId Sprite = platform::ui::NoSprite;
};

class PodiumCrownConfigData
{
  public:
    PodiumCrownConfigData() = default;
    PodiumCrownConfigData(std::vector<PodiumCrownConfigElement> entries, platform::ui::SpriteId defaultSprite)
        : entries_(std::move(entries)), default_(defaultSprite)
    {
    }

    // The crowns of the assets for placements 1 to 4 and the default; no pictures without a source.
    static PodiumCrownConfigData FromAssets(const PictureSource& pictureOf);

    platform::ui::SpriteId GetData(std::int32_t placement) const;

  private:
    std::vector<PodiumCrownConfigElement> entries_;
    platform::ui::SpriteId default_ = platform::ui::NoSprite;
};

// A placed chip's crown, shown exactly when a picture is given, and its highlight, shown exactly for the local
// player.
void ShowCrownAndHighlight(const platform::ui::NodeRef& crown, const platform::ui::NodeRef& selection,
                           platform::ui::SpriteId crownSprite, bool isPlayer);

} // namespace gui
