/*
 * Builds the common widgets as setups: a function that returns a WidgetSetup touches no node
 * itself, but captures its parameters by value and does the work when the setup is run on a node.
 * The captured values let a setup outlive the call that made it. Some setups compute radii and
 * knob sizes from the node's sizeDelta, so the node must have its size before they run. Child
 * images that only draw are kept out of raycasts, which leaves the pointer to the widget's own
 * node.
 */
#include "gui/framework/widgets/standard_widgets.hpp"

#include <algorithm>

#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace gui::widgets {

using platform::ui::Color;
using platform::ui::Node;

namespace {

// Scales the colour channels and keeps the alpha: with a factor of 0.8, a channel of 0.5 becomes
// 0.4.
Color Darker(Color c, float factor)
{
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Node& Face(Node& button, const char* name, Color color, float radius)
{
    Node& face = button.CreateChild(name);
    face.Stretch();
    auto& image = face.AddComponent<platform::ui::Image>(color, radius);
    // A face that took rays would catch the pointer in place of the button's hit image.
    image.raycastTarget = false;
    return face;
}

} // namespace

WidgetSetup Panel(Color color, float radius)
{
    return [color, radius](Node& node) { node.AddComponent<platform::ui::Image>(color, radius); };
}

WidgetSetup Backdrop()
{
    // Takes every pointer ray, so nothing under a popup reacts while it is open.
    return [](Node& node) { node.AddComponent<platform::ui::Image>(look::Dim); };
}

void OneLineName(platform::ui::Text& text, std::shared_ptr<platform::ui::TextSizeGroup> group)
{
    text.SetRichText(false);
    text.SetWrap(false);
    // The smallest size must not exceed the font's own, so a font already below SmallestNameSize
    // keeps its size as the limit and does not shrink.
    text.SetSmallestSize(std::min(look::SmallestNameSize, text.Font().size));
    text.SetOverflow(platform::ui::TextOverflow::Ellipsis);
    // Without a group, the text's current size group is left as it is.
    if (group) {
        text.SetSizeGroup(std::move(group));
    }
}

WidgetSetup Label(std::string text, float size, bool bold, platform::ui::Alignment alignment, Color color)
{
    // The string is moved into the setup but only read when it runs, so one setup can label
    // several nodes.
    return [text = std::move(text), size, bold, alignment, color](Node& node) {
        auto& label = node.AddComponent<platform::ui::Text>(text, platform::ui::FontSpec{size, bold}, color);
        label.SetAlignment(alignment);
    };
}

WidgetSetup StateButton(Color face, Color labelColor, std::string label)
{
    return [face, labelColor, label = std::move(label)](Node& node) {
        // The hit area: the faces only draw.
        auto& hit = node.AddComponent<platform::ui::Image>(Color{0, 0, 0, 0});
        hit.raycastTarget = true;
        auto& button = node.AddComponent<UIButtonWithStates>();
        Node& normal = Face(node, "Normal", face, look::ButtonRadius);
        Node& pressed = Face(node, "Pressed", Darker(face, 0.8f), look::ButtonRadius);
        Node& disabled = Face(node, "Disabled", face.WithAlpha(look::DisabledAlpha), look::ButtonRadius);
        // Only the normal face shows at first, which matches a button that is neither pressed nor
        // disabled.
        pressed.SetActive(false);
        disabled.SetActive(false);
        button.statesBlock.normalState = normal.Ref();
        // Highlighted shares the normal face, so hovering does not change the look.
        button.statesBlock.highlightedState = normal.Ref();
        button.statesBlock.pressedState = pressed.Ref();
        button.statesBlock.disabledState = disabled.Ref();
        Node& text = node.CreateChild("Label");
        text.Stretch(16, 8, 16, 8);
        auto& t =
            text.AddComponent<platform::ui::Text>(label, platform::ui::FontSpec{look::BodySize, true}, labelColor);
        t.SetWrap(false);
        button.labels.push_back(text.Ref());
    };
}

WidgetSetup GlyphButton(std::string glyph, Color face)
{
    return [glyph = std::move(glyph), face](Node& node) {
        // Half the width as radius makes a disc only on a square node: 96 by 96 gives 48. The
        // width comes from sizeDelta, so a node sized by stretched anchors would give a wrong
        // radius.
        node.AddComponent<platform::ui::Image>(face, node.Transform().sizeDelta.x * 0.5f);
        node.AddComponent<platform::ui::Button>();
        Node& text = node.CreateChild("Glyph");
        text.Stretch();
        auto& t =
            text.AddComponent<platform::ui::Text>(glyph, platform::ui::FontSpec{look::TitleSize, true}, look::Text);
        t.SetWrap(false);
    };
}

WidgetSetup Row(float spacing, platform::ui::Alignment alignment)
{
    return [spacing, alignment](Node& node) {
        auto& row = node.AddComponent<platform::ui::HorizontalLayoutGroup>();
        row.spacing = spacing;
        row.childAlignment = alignment;
    };
}

WidgetSetup Switch()
{
    return [](Node& node) {
        const platform::ui::Vec2 size = node.Transform().sizeDelta;
        // The knob is 24 smaller than the height, so a switch 96 high gets a knob of 72 with 12
        // free above and below. The height must be more than 24.
        const float knob = size.y - 24;
        node.AddComponent<platform::ui::Image>(look::Control, size.y * 0.5f);
        auto& toggle = node.AddComponent<platform::ui::Toggle>();
        const auto addKnob = [knob](Node& parent, float anchorX, float x, Color color) {
            Node& k = parent.CreateChild("Knob");
            k.EditTransform().anchorMin = k.EditTransform().anchorMax = {anchorX, 0.5f};
            k.EditTransform().anchoredPosition = {x, 0};
            k.EditTransform().sizeDelta = {knob, knob};
            k.AddComponent<platform::ui::Image>(color, knob * 0.5f).raycastTarget = false;
        };
        // The off knob's centre lies half the height from the left edge, the on knob's as far from
        // the right, so both sit in the round ends of the pill: 48 in at a height of 96.
        addKnob(node, 0, size.y * 0.5f, Color::FromRgb(0x9aa0ab));
        Node& on = node.CreateChild("On");
        on.Stretch();
        on.AddComponent<platform::ui::Image>(look::Accent, size.y * 0.5f).raycastTarget = false;
        addKnob(on, 1, -size.y * 0.5f, look::OnAccent);
        // The toggle shows or hides the whole On face together with its knob. The off knob is not
        // switched; the full-size On face covers it.
        toggle.graphic = on.Ref();
    };
}

WidgetSetup DropdownBox()
{
    return [](Node& node) {
        node.AddComponent<platform::ui::Image>(look::Control, look::ButtonRadius);
        auto& dropdown = node.AddComponent<platform::ui::Dropdown>();
        Node& caption = node.CreateChild("Caption");
        // The right inset of 64 is the room of the arrow: its box is 56 wide and centred 36 from
        // the right edge, so it reaches from 8 to 64. Changing one of these numbers means changing
        // the others, or a long caption runs into the arrow.
        caption.Stretch(24, 0, 64, 0);
        auto& text = caption.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::BodySize, false});
        text.SetAlignment(platform::ui::Alignment::MiddleLeft);
        text.SetWrap(false);
        Node& arrow = node.CreateChild("Arrow");
        arrow.EditTransform().anchorMin = arrow.EditTransform().anchorMax = {1, 0.5f};
        arrow.EditTransform().anchoredPosition = {-36, 0};
        arrow.EditTransform().sizeDelta = {56, 72};
        arrow.AddComponent<platform::ui::Text>("\xe2\x96\xbe", platform::ui::FontSpec{look::BodySize, true})
            .SetWrap(false);
        dropdown.captionText = caption.Ref();
    };
}

} // namespace gui::widgets
