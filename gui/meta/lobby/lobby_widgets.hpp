#pragma once
// Setups shared by the lobby screens' layouts: places from a panel's top-left corner, a caption with a value, a
// player chip with its name, a text field, and the option texts read from the main menu table.
#include <string>

#include "contract/game/game_types.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "platform/draw/ui_types.hpp"
#include "platform/ui/node.hpp"

namespace gui::lobby {

// A rectangle of the parent given from its top-left corner, y down.
Place TopLeft(float x, float y, float width, float height);
// A chip: the avatar circle over the name (bold, never markup), with a UIAvatarView; iconSize is the circle's.
WidgetSetup AvatarChip(float iconSize);
// The same parts under node, wired into a chip view that lives elsewhere (a list's player place).
void AddChipParts(platform::ui::Node& node, UIAvatarView& chip, float iconSize);
// A single-line text field on a control face, with a placeholder.
WidgetSetup TextField(std::string placeholder);
// One half of a pair of toggles kept apart by the group object given by the caller: a control face, and the accent
// face while on, both with the label.
WidgetSetup PairToggle(std::string label);
// A vertical scroll list: the object takes the drags and clips; its child "Content" stacks the rows top down with
// the given spacing and grows with them.
WidgetSetup ScrollList(float spacing);
// The rows' parent of a scroll list.
platform::ui::Node& ScrollContent(platform::ui::Node& list);
// The main menu text of "turn_time_" and the value's name.
std::string TimePerTurnText(contract::TimePerTurn time);
// The main menu text of "immunity_Off" / "immunity_Always", or of the number followed by "immunity_VP".
std::string ImmunityText(contract::ImmunityType immunity);

} // namespace gui::lobby
