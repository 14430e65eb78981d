#pragma once
// A palette entry for a dice number; its title shows the number.
#include <cstdint>

#include "gui/meta/map_editor/widgets/palette_item.hpp"

namespace gui {

class NumberSelectedView final : public PaletteItem<NumberSelectedView, std::int32_t>
{
  public:
    void Setup(std::int32_t number, Click onClick) { SetupItem(number, std::to_string(number), std::move(onClick)); }
    std::int32_t Number() const { return StoredValue().value_or(0); }
};

} // namespace gui
