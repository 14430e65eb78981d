#pragma once
// A palette entry for a tile or port configuration, by its id.
#include "contract/value/guid.hpp"
#include "gui/meta/map_editor/widgets/palette_item.hpp"

namespace gui {

class ItemSelectView final : public PaletteItem<ItemSelectView, contract::Guid>
{
  public:
    void Setup(const contract::Guid& id, platform::ui::SpriteId picture, const std::string& name, Click onClick)
    {
        SetupItem(id, name, std::move(onClick));
        ShowImage(picture);
    }
    // The empty id before setup (the fog-of-war entry keeps it).
    contract::Guid Id() const { return StoredValue().value_or(contract::Guid{}); }
};

} // namespace gui
