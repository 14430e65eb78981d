#pragma once
// The setups of the look's common widgets, for layouts written as widget specs: panels, labels, the dimmed
// backdrop of full-screen popups, buttons with a normal, pressed and disabled face and a label, switches and
// drop-downs.
#include <memory>
#include <string>

#include "gui/framework/look.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/draw/ui_types.hpp"

namespace platform::ui {
class Text;
class TextSizeGroup;
} // namespace platform::ui

namespace gui::widgets {

WidgetSetup Panel(platform::ui::Color color = look::Panel, float radius = look::PanelRadius);
WidgetSetup Backdrop();
// The panel of a popup, drawn opaque over its backdrop.
inline WidgetSetup PopupPanel(float radius = look::PanelRadius)
{
    return Panel(look::PopupPanel, radius);
}
// A player's or a map's name on one line: too long, it shrinks to the smallest name size, then ends with "…"; it is
// never markup. The names of one row or table share a size group, so that they show at one size.
void OneLineName(platform::ui::Text& text, std::shared_ptr<platform::ui::TextSizeGroup> group = nullptr);
WidgetSetup Label(std::string text, float size = look::BodySize, bool bold = false,
                  platform::ui::Alignment alignment = platform::ui::Alignment::MiddleCenter,
                  platform::ui::Color color = look::Text);
// A button with states whose faces (Normal, Pressed, Disabled) and label are made as its children.
WidgetSetup StateButton(platform::ui::Color face, platform::ui::Color labelColor, std::string label = {});
// A round icon button showing a glyph.
WidgetSetup GlyphButton(std::string glyph, platform::ui::Color face = look::Control);
WidgetSetup Row(float spacing, platform::ui::Alignment alignment = platform::ui::Alignment::MiddleCenter);
// An on/off switch (a Toggle) as wide as its object: a pill whose accent face, with the knob on the right, shows while
// on.
WidgetSetup Switch();
// A drop-down (a Dropdown) with its caption on the left and an arrow on the right.
WidgetSetup DropdownBox();

// A bold caption over a section of a popup; the view sets its text.
template <class Id> Widget<Id> Caption(const char* name, Id id, Place place)
{
    return Widget<Id>{.name = name,
                      .id = id,
                      .place = place,
                      .setup = Label({}, look::CaptionSize, true, platform::ui::Alignment::MiddleLeft)};
}

} // namespace gui::widgets
