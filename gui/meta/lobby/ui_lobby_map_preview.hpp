#pragma once
// The small board of the lobby pages: one flat hexagon per tile, in the terrain's colour of the look (sea, ports and
// unknown terrains in the sea's, fogged land in the fog's, the random tile in the desert's), laid out to fit the
// panel. A new map replaces
// the shown one; none shows the empty panel.
#include "engine/core/models/models.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UILobbyMapPreview final : public platform::ui::Cloneable<UILobbyMapPreview>
{
  public:
    void Show(const BrimholtGameplay::Models::MapModel* map);
    std::size_t TileCount() const { return tiles_; }

  private:
    std::size_t tiles_ = 0;
};

} // namespace gui
