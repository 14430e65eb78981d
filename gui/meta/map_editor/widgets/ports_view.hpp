/*
 * Adapts the generic palette to port configurations. Setup passes the palette the ports, the
 * selection callback and a function that fills an entry with a port's id, sprite and name. Later
 * clicks, and the list of entries, go straight through to the palette.
 */
#pragma once
// The ports palette: one entry per port configuration.
#include <functional>
#include <vector>

#include "app/config/config_types.hpp"
#include "gui/meta/map_editor/widgets/item_select_view.hpp"
#include "gui/meta/map_editor/widgets/palette.hpp"

namespace gui {

class PortsView
{
  public:
    using Sprites = std::function<platform::ui::SpriteId(const app::config::PortConfig&)>;

    PortsView(platform::ui::Node& itemTemplate, platform::ui::Node& content) : palette_(itemTemplate, content) {}

    void Setup(std::function<void(const contract::Guid&)> onPortSelected,
               const std::vector<app::config::PortConfig>& ports, const Sprites& sprites)
    {
        // The fill function holds `sprites` by reference, so it may be used only while Setup runs;
        // the selection callback is moved in because it has to last longer.
        palette_.Build(std::move(onPortSelected), ports,
                       [&sprites](ItemSelectView& item, const app::config::PortConfig& port, auto onClick) {
                           item.Setup(port.Id, sprites(port), port.Name, std::move(onClick));
                       });
    }
    void OnItemClick(const contract::Guid& portId) { palette_.OnItemClick(portId); }
    void Clear() {}

    const std::vector<ItemSelectView*>& Items() const { return palette_.Items(); }

  private:
    Palette<ItemSelectView, contract::Guid> palette_;
};

} // namespace gui
