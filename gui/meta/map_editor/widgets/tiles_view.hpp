#pragma once
// The tiles palette: one entry per tile configuration (the sea and the random tile among them), then the fog-of-war
// entry, and three tooltips: the disabled-tile hint for any terrain, the random-tile hint for the random tile and
// the mystery-tile hint for fog of war.
#include <functional>
#include <vector>

#include "app/config/config_types.hpp"
#include "gui/meta/map_editor/widgets/item_select_view.hpp"
#include "gui/meta/map_editor/widgets/palette.hpp"

namespace gui {

class TilesView
{
  public:
    static const contract::Guid RandomTileId;
    static const contract::Guid SeaTileId;

    struct Parts
    {
        platform::ui::Node* itemTemplate = nullptr;
        platform::ui::Node* content = nullptr;
        ItemSelectView* fogOfWarItem = nullptr;
        platform::ui::Node* disabledTileTooltip = nullptr;
        platform::ui::Node* mysteryTileTooltip = nullptr;
        platform::ui::Node* randomTileTooltip = nullptr;
    };
    using Sprites = std::function<platform::ui::SpriteId(const app::config::TileConfig&)>;

    explicit TilesView(Parts parts) : parts_(parts), palette_(*parts.itemTemplate, *parts.content) {}

    void Setup(std::function<void(const contract::Guid&)> onTileSelected,
               const std::vector<app::config::TileConfig>& tiles, const Sprites& sprites);
    void OnItemClick(const contract::Guid& tileId);
    // Marks the fog-of-war entry alone; the tool itself is the screen's.
    void OnFogOfWarClicked();
    void ChangeTileTooltip(const contract::Guid& tileId);
    void Clear() {}

    const std::vector<ItemSelectView*>& Items() const { return palette_.Items(); }

  private:
    Parts parts_;
    Palette<ItemSelectView, contract::Guid> palette_;
};

} // namespace gui
