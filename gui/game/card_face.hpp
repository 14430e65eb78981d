#pragma once
// The face of a card in the game's layouts: its picture and its overlay, each a rounded white image over the whole
// card that the card's sprites tint, and the card view that shows them.
#include "gui/framework/widgets/ui_card_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/node.hpp"

namespace gui {

inline UICardView& AddCardFace(platform::ui::Node& card)
{
    const auto picture = [&card](const char* name) -> platform::ui::Node& {
        platform::ui::Node& node = card.CreateChild(name);
        node.Stretch();
        node.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1}, 8.0f).raycastTarget = false;
        return node;
    };
    platform::ui::Node& icon = picture("Icon");
    platform::ui::Node& cover = picture("Cover");
    auto& view = card.AddComponent<UICardView>();
    view.icon = icon.Ref();
    view.cover = cover.Ref();
    return view;
}

} // namespace gui
