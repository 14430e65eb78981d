#pragma once
// The round avatar chip of the player lists: a disc in the player's colour with the avatar picture inside it, an
// optional accent ring behind it for the local player, and the name beneath. The parts are wired into the chip's
// avatar view, which fills them from a model.
#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widget_spec.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"

namespace gui::widgets {

struct AvatarChipParts
{
    platform::ui::Node* disc = nullptr;
    platform::ui::Node* highlight = nullptr; // the accent ring, inactive; none unless asked for
    platform::ui::Node* name = nullptr;      // none unless a name height is given
};

// The round picture of a chip on `disc`, a square node of the given diameter: the player's colour as the outer ring
// (the disc's own Image, which the chip tints), a panel-coloured backing and the avatar picture cut round inside it.
// Wires the ring and the picture into the chip; every list and popup draws its chips with this one ring.
void AddAvatarDisc(platform::ui::Node& disc, UIAvatarView& chip, float diameter);

// The disc is centred at `center` of parent's space (anchored to parent's centre); the name, when nameHeight > 0,
// sits under it, nameWidth wide.
AvatarChipParts AddAvatarChip(platform::ui::Node& parent, UIAvatarView& chip, Vec2 center, float diameter,
                              const PictureSource& pictureOf, bool withHighlight, float nameHeight = 0,
                              float nameWidth = 0);

} // namespace gui::widgets
