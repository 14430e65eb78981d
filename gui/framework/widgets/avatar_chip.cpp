/*
 * Builds a round avatar from nested nodes: a coloured disc, a smaller backing that leaves a ring
 * visible, and the icon on top. AddAvatarChip makes the disc, passes it to AddAvatarDisc, then
 * adds the optional highlight, default picture and name. Both record the nodes in the
 * UIAvatarView, through which the picture and colour are reached later.
 */
#include "gui/framework/widgets/avatar_chip.hpp"

#include <algorithm>

#include "gui/framework/look.hpp"
#include "gui/framework/pictures.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui::widgets {

using platform::ui::Node;

namespace {

// The player's colour round the picture, as a share of the chip's diameter.
constexpr float RingShare = 0.07f;
// The accent ring around the local player's chip, as a share of the chip's size.
constexpr float HighlightShare = 0.09f;

// A circle is a square image whose corner radius is half its side.
Node& Circle(Node& parent, const char* name, Vec2 center, float diameter, platform::ui::Color color)
{
    Node& node = parent.CreateChild(name);
    node.EditTransform().anchoredPosition = center;
    node.EditTransform().sizeDelta = {diameter, diameter};
    node.AddComponent<platform::ui::Image>(color, diameter * 0.5f).raycastTarget = false;
    return node;
}

} // namespace

// Accepts a disc with or without an image: one from Circle keeps its own, so no second is added.
void AddAvatarDisc(Node& disc, UIAvatarView& chip, float diameter)
{
    auto* ring = disc.GetComponent<platform::ui::Image>();
    if (ring == nullptr) {
        ring = &disc.AddComponent<platform::ui::Image>(look::Text, diameter * 0.5f);
        ring->raycastTarget = false;
    }
    // The ring is at least 3 wide: a diameter of 100 gives 7 and a backing of 86, while 40 gives 3
    // rather than 2.8, and a backing of 34.
    const float ringWidth = std::max(3.0f, diameter * RingShare);
    Node& backing = Circle(disc, "Backing", {}, diameter - 2 * ringWidth, look::Panel.WithAlpha(1));
    Node& icon = backing.CreateChild("Icon");
    icon.Stretch(2, 2, 2, 2);
    icon.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
    chip.colorImage = disc.Ref();
    chip.iconImage = icon.Ref();
}

AvatarChipParts AddAvatarChip(Node& parent, UIAvatarView& chip, Vec2 center, float diameter,
                              const PictureSource& pictureOf, bool withHighlight, float nameHeight, float nameWidth)
{
    AvatarChipParts parts;
    if (withHighlight) {
        // For a diameter of 100 this is 118 across, showing 9 beyond the chip on each side. It
        // starts hidden.
        parts.highlight = &Circle(parent, "Highlight", center, diameter * (1 + 2 * HighlightShare), look::Accent);
        parts.highlight->SetActive(false);
    }
    parts.disc = &Circle(parent, "Chip", center, diameter, look::Text);
    AddAvatarDisc(*parts.disc, chip, diameter);
    if (pictureOf) {
        chip.defaultIconSprite = pictureOf(pictures::DefaultAvatarIcon);
        // Relies on AddAvatarDisc having set iconImage above.
        chip.iconImage.Get()->GetComponent<platform::ui::Image>()->SetSprite(chip.defaultIconSprite);
    }
    if (nameHeight > 0) {
        Node& name = parent.CreateChild("Name");
        // Leaves a gap of 8 under the chip: with center y 0, diameter 100 and name height 20, the
        // name is centred at -68.
        name.EditTransform().anchoredPosition = {center.x, center.y - diameter * 0.5f - 8 - nameHeight * 0.5f};
        name.EditTransform().sizeDelta = {nameWidth, nameHeight};
        auto& text = name.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::CaptionSize, true});
        // The chips cloned from one template show their names at one size.
        OneLineName(text, std::make_shared<platform::ui::TextSizeGroup>());
        chip.playerNameText = name.Ref();
        parts.name = &name;
    }
    return parts;
}

} // namespace gui::widgets
