#pragma once
// A button naming one of the maps that come with the client; a press reports the name.
#include <functional>
#include <string>

#include "gui/meta/map_editor/widgets/palette_item.hpp"

namespace gui {

class MapButton final : public PaletteItem<MapButton, std::string>
{
  public:
    void Setup(const std::string& mapName, Click onClick) { SetupItem(mapName, mapName, std::move(onClick)); }
    std::string MapName() const { return StoredValue().value_or(std::string{}); }
};

} // namespace gui
