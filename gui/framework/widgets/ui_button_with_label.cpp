/*
 * Keeps the label's colour in step with the button's visual state. A transition runs the base
 * button's part first, then looks the new state up in a colour table and paints the label, if
 * there is one. The table is built from labelColors on first use and kept from then on.
 */
#include "gui/framework/widgets/ui_button_with_label.hpp"

#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::SelectionState;

void UIButtonWithLabel::SetLabel(const std::string& text)
{
    if (auto* node = label.Get(); node && node->GetComponent<platform::ui::Text>()) {
        node->GetComponent<platform::ui::Text>()->SetText(text);
    }
}

const std::map<SelectionState, platform::ui::Color>& UIButtonWithLabel::StateColors()
{
    // Changes to labelColors after the first call have no effect, and a copy made after it carries
    // the finished table along.
    if (!stateColors_) {
        stateColors_ = std::map<SelectionState, platform::ui::Color>{
            {SelectionState::Normal, labelColors.normal},     {SelectionState::Highlighted, labelColors.highlighted},
            {SelectionState::Pressed, labelColors.pressed},   {SelectionState::Selected, labelColors.selected},
            {SelectionState::Disabled, labelColors.disabled},
        };
    }
    return *stateColors_;
}

void UIButtonWithLabel::DoStateTransition(SelectionState state, bool instant)
{
    Button::DoStateTransition(state, instant);
    platform::ui::Node* node = label.Get();
    auto* text = node ? node->GetComponent<platform::ui::Text>() : nullptr;
    if (text == nullptr) {
        return;
    }
    // A label that was switched off elsewhere comes back on with the next transition.
    node->SetActive(true);
    const auto& byState = StateColors();
    auto it = byState.find(state);
    text->SetColor(it == byState.end() ? platform::ui::Color{0, 0, 0, 1} : it->second);
}

std::unique_ptr<platform::ui::Component> UIButtonWithLabel::Clone() const
{
    auto copy = std::make_unique<UIButtonWithLabel>(*this);
    // Listeners belong to the original, so the copy starts with none.
    copy->OnClick().Clear();
    return copy;
}

void UIButtonWithLabel::RemapReferences(const platform::ui::CloneMap& map)
{
    Button::RemapReferences(map);
    label = Remap(label, map);
}

} // namespace gui
