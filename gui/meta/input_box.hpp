/*
 * Returns a setup function that turns a bare node into a text field with two child labels, one for
 * the value and one for the hint.
 */
#pragma once
// An input field on a control-coloured face, with its value and a faint placeholder; a limit of 0 takes any length.
#include <cstddef>
#include <string>
#include <utility>

#include "gui/framework/look.hpp"
#include "gui/framework/widget_spec.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace gui {

inline WidgetSetup InputBox(std::string placeholder, std::size_t characterLimit = 0)
{
    // The captured placeholder is copied into the label, not moved, so one setup can run on
    // several nodes.
    return [placeholder = std::move(placeholder), characterLimit](platform::ui::Node& node) {
        node.AddComponent<platform::ui::Image>(look::Control, look::ButtonRadius);
        auto& field = node.AddComponent<platform::ui::InputField>();
        field.characterLimit = characterLimit;
        platform::ui::Node& value = node.CreateChild("Text");
        value.Stretch(24, 0, 24, 0);
        value.AddComponent<platform::ui::Text>("", platform::ui::FontSpec{look::BodySize, false}, look::Text)
            .SetAlignment(platform::ui::Alignment::MiddleLeft);
        platform::ui::Node& hint = node.CreateChild("Placeholder");
        // The same insets, font and alignment as the value, so typed text starts exactly where the
        // hint stood.
        hint.Stretch(24, 0, 24, 0);
        hint.AddComponent<platform::ui::Text>(placeholder, platform::ui::FontSpec{look::BodySize, false},
                                              look::FaintText)
            .SetAlignment(platform::ui::Alignment::MiddleLeft);
        // The field needs both references to know which child shows the value and which the hint.
        field.textComponent = value.Ref();
        field.placeholder = hint.Ref();
    };
}

} // namespace gui
