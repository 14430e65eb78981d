// The bare board of the map editor and of map previews: tiles only, from one hex view template and a plain pool.
#pragma once

#include "gui/board/ui_map_display.hpp"
#include "platform/pool/object_pool.hpp"

#include <optional>

namespace gui::board {

class UIMapDisplayEditor : public UIMapDisplay
{
  public:
    // The template's view is any hex view; it is cloned under the hexes container.
    UIMapDisplayEditor(Template t, const platform::ui::Node& hexTemplate) : UIMapDisplay(t), hexTemplate_(hexTemplate)
    {
    }

    void Initialize() override;
    void UpdateHex(const contract::Guid& id) override;

  protected:
    void ReleaseHexes() override;
    void SetupNewHex(const HexModel& hex) override;

  private:
    const platform::ui::Node& hexTemplate_;
    std::optional<platform::pool::ObjectPool<UIBaseHexView*>> hexViewPool_;
};

} // namespace gui::board
