#pragma once
// The layouts of the colour field, of its list and of the background that closes the list. The list and the
// background are siblings above everything else of the popup; BindColorSelection wires the three together.
#include "gui/framework/widget_spec.hpp"

namespace gui {

inline constexpr Vec2 ColorFieldSize{320, 96};
inline constexpr Vec2 ColorListSize{860, 360};

// A button showing the chosen colour's swatch, or the random picture, with an arrow; a UIColorSelectionInput.
WidgetSetup ColorField();
// A panel with the header and the grid of items; a UIColorSelectionView.
WidgetSetup ColorList();
// A transparent cover that takes every tap; a UISelectionInputBackground.
WidgetSetup SelectionBackground();
void BindColorSelection(platform::ui::Node& field, platform::ui::Node& list, platform::ui::Node& background);

} // namespace gui
