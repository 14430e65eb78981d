#pragma once
// One resource or commodity slot of the HUD's bar and of the automatic-trade popup's hand, with the card pictures the
// HUD's log shows for a gain of it.
#include "contract/value/guid.hpp"
#include "platform/draw/ui_types.hpp"

namespace gui {

struct UIGameHudResourceModel
{
    contract::Guid Id; // the resource configuration
    platform::ui::SpriteId Sprite = platform::ui::NoSprite;
    platform::ui::SpriteId CardSprite = platform::ui::NoSprite;
    platform::ui::SpriteId CardCover = platform::ui::NoSprite;
};

} // namespace gui
