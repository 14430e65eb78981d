#include "gui/framework/widgets/avatar_chip.hpp"

#include "gui/framework/look.hpp"
#include "gui/framework/pictures.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui::widgets {

using platform::ui::Node;

namespace {

constexpr float RingWidth = 6;
// The accent ring around the local player's chip, as a share of the chip's size.
constexpr float HighlightShare = 0.09f;

Node& Circle(Node& parent, const char* name, Vec2 center, float diameter, platform::ui::Color color)
{
    Node& node = parent.CreateChild(name);
    node.EditTransform().anchoredPosition = center;
    node.EditTransform().sizeDelta = {diameter, diameter};
    node.AddComponent<platform::ui::Image>(color, diameter * 0.5f).raycastTarget = false;
    return node;
}

} // namespace

AvatarChipParts AddAvatarChip(Node& parent, UIAvatarView& chip, Vec2 center, float diameter,
                              const PictureSource& pictureOf, bool withHighlight, float nameHeight, float nameWidth)
{
    AvatarChipParts parts;
    if (withHighlight) {
        parts.highlight = &Circle(parent, "Highlight", center, diameter * (1 + 2 * HighlightShare), look::Accent);
        parts.highlight->SetActive(false);
    }
    parts.disc = &Circle(parent, "Chip", center, diameter, look::Text);
    Node& backing = Circle(*parts.disc, "Backing", {}, diameter - 2 * RingWidth, look::Panel.WithAlpha(1));
    Node& icon = backing.CreateChild("Icon");
    icon.Stretch(4, 4, 4, 4);
    icon.AddComponent<platform::ui::Image>(platform::ui::NoSprite, look::Text).raycastTarget = false;
    chip.colorImage = parts.disc->Ref();
    chip.iconImage = icon.Ref();
    if (pictureOf) {
        chip.defaultIconSprite = pictureOf(pictures::DefaultAvatarIcon);
        icon.GetComponent<platform::ui::Image>()->SetSprite(chip.defaultIconSprite);
    }
    if (nameHeight > 0) {
        Node& name = parent.CreateChild("Name");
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
