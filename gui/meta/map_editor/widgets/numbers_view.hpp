/*
 * Supplies the dice numbers and their setup step to a shared palette, which makes the entries,
 * forwards clicks to the callback and moves the marker.
 */
#pragma once
// The numbers palette: the dice numbers a tile may carry, 2 to 12 without 7.
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/meta/map_editor/widgets/number_selected_view.hpp"
#include "gui/meta/map_editor/widgets/palette.hpp"

namespace gui {

class NumbersView
{
  public:
    std::vector<std::int32_t> numbers{2, 3, 4, 5, 6, 8, 9, 10, 11, 12};

    NumbersView(platform::ui::Node& itemTemplate, platform::ui::Node& content) : palette_(itemTemplate, content) {}

    // The entries' click handlers hold a pointer to palette_, so this object must stay at its
    // address afterwards. Later edits to the numbers show only after another call.
    void Setup(std::function<void(const std::int32_t&)> onNumberSelected)
    {
        palette_.Build(std::move(onNumberSelected), numbers,
                       [](NumberSelectedView& item, std::int32_t number, auto onClick) {
                           item.Setup(number, std::move(onClick));
                       });
    }
    void OnItemClick(std::int32_t number) { palette_.OnItemClick(number); }
    void Clear() {}

    const std::vector<NumberSelectedView*>& Items() const { return palette_.Items(); }

  private:
    Palette<NumberSelectedView, std::int32_t> palette_;
};

} // namespace gui
