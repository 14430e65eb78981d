#pragma once
// Small layout helpers of the profile screens' rows and cells, built object by object inside a template.
#include <string>

#include "gui/framework/look.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/ui/node.hpp"

namespace gui::profile {

// The face of a list row, between the panel's and the controls' so both stand out; the face of an opened list.
inline constexpr platform::ui::Color RowFace = platform::ui::Color::FromRgb(0x222836);
inline constexpr platform::ui::Color OpenListFace = platform::ui::Color::FromRgb(0x3a4258);
// The text that a deletion of the account is scheduled.
inline constexpr platform::ui::Color WarningText = platform::ui::Color::FromRgb(0xff8a7a);

// A child placed in its parent.
platform::ui::Node& Placed(platform::ui::Node& parent, const char* name, Place place);
// A single-line, left-aligned text that never reads markup (names from the back end stay as typed).
platform::ui::NodeRef PlainText(platform::ui::Node& parent, const char* name, Place place, float size, bool bold,
                                platform::ui::Color color = look::Text);
// A button with states and a label.
platform::ui::NodeRef TextButton(platform::ui::Node& parent, const char* name, Place place, bool accent,
                                 const std::string& label);
// Sets the text of an object with a Text, when there is one.
void SetText(const platform::ui::NodeRef& ref, const std::string& text);

} // namespace gui::profile
