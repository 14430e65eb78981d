/*
 * Maps visual states to child objects and keeps one of them on at a time. A transition goes
 * through ShowStateObject or NormalStateStep, which choose the object, then MakeCurrent, which
 * swaps it in and adjusts the labels and icons, and ends in the base button. The selected and
 * action flags steer that choice, so the setters store them before they start a transition. The
 * state travels by reference, because a fallback to another face can turn it into Normal.
 */
#include "gui/framework/widgets/ui_button_with_states.hpp"

#include "gui/framework/look.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace gui {

using platform::ui::SelectionState;

void UIButtonWithStates::SetLabel(const std::string& text)
{
    for (const auto& label : labels) {
        if (auto* node = label.Get(); node && node->GetComponent<platform::ui::Text>()) {
            node->GetComponent<platform::ui::Text>()->SetText(text);
        }
    }
}

void UIButtonWithStates::SetIcon(platform::ui::SpriteId sprite)
{
    for (const auto& icon : stateIcons) {
        if (auto* node = icon.Get(); node && node->GetComponent<platform::ui::Image>()) {
            node->GetComponent<platform::ui::Image>()->SetSprite(sprite);
        }
    }
}

void UIButtonWithStates::SetSelected(bool isSelected)
{
    // A call on a button that is not interactable is dropped whole; the selection is not
    // remembered for later.
    if (!IsInteractable()) {
        return;
    }
    isSelectedState_ = isSelected;
    DoStateTransition(isSelected ? SelectionState::Selected : SelectionState::Normal, true);
}

void UIButtonWithStates::SetActionEnable(bool actionEnabled, bool lookEnabled)
{
    // Stored first because the transition below reads it. SetActionEnable(false, true) on an
    // unselected button asks for Normal, yet NormalStateStep shows the disabled object, if there
    // is one, and the base button still receives Normal.
    actionEnable_ = actionEnabled;
    for (const auto& icon : stateIcons) {
        if (auto* node = icon.Get(); node && node->GetComponent<platform::ui::Image>()) {
            node->GetComponent<platform::ui::Image>()->material = actionEnabled ? nullptr : grayscaleMaterial;
        }
    }
    DoStateTransition(lookEnabled ? SelectionState::Normal : SelectionState::Disabled, true);
}

// Needs a non-null object. When it is already current, nothing is switched off, and the call just
// turns it on again and refreshes the labels and icons.
void UIButtonWithStates::MakeCurrent(platform::ui::Node* object)
{
    if (platform::ui::Node* current = currentState_.Get(); current && current != object) {
        current->SetActive(false);
    } else if (current == nullptr) {
        // The first state shown: the template may have left several state objects on.
        for (const auto* ref :
             {&statesBlock.normalState, &statesBlock.highlightedState, &statesBlock.pressedState,
              &statesBlock.selectedState, &statesBlock.disabledState, &statesBlock.selectedWithoutActionState}) {
            if (platform::ui::Node* other = ref->Get(); other && other != object) {
                other->SetActive(false);
            }
        }
    }
    currentState_ = platform::ui::NodeRef(object);
    object->SetActive(true);
    FadeLabelsAndIcons(object == statesBlock.disabledState.Get());
}

// The labels and icons are siblings of the faces, not parts of them: they change with the disabled face, so that a
// disabled button reads as unavailable. The icons fade; the labels dim to a colour that stays readable.
void UIButtonWithStates::FadeLabelsAndIcons(bool faded)
{
    const bool dimLabels = faded && disabledLabelColor.has_value();
    // Acts only on a change. A second disabled transition in a row would otherwise save the dimmed
    // colour as the labels' own, and the real one would be lost.
    if (dimLabels != labelsFaded_) {
        if (dimLabels) {
            labelColors_.clear();
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            platform::ui::Node* node = labels[i].Get();
            auto* text = node != nullptr ? node->GetComponent<platform::ui::Text>() : nullptr;
            if (dimLabels) {
                // A label without a text still gets a placeholder, so that index i means the same
                // label when the colours are put back.
                labelColors_.push_back(text != nullptr ? text->GetColor() : platform::ui::Color{});
                if (text != nullptr) {
                    text->SetColor(*disabledLabelColor);
                }
            } else if (text != nullptr && i < labelColors_.size()) {
                text->SetColor(labelColors_[i]);
            }
        }
        labelsFaded_ = dimLabels;
    }
    for (const auto& ref : stateIcons) {
        platform::ui::Node* node = ref.Get();
        if (node == nullptr) {
            continue;
        }
        auto* group = node->GetComponent<platform::ui::CanvasGroup>();
        // The group is added on the first fade only; an icon that has never faded needs none.
        if (group == nullptr && faded) {
            group = &node->AddComponent<platform::ui::CanvasGroup>();
        }
        if (group != nullptr) {
            group->alpha = faded ? look::DisabledAlpha : 1.0f;
        }
    }
}

// A state without an object of its own falls back to the resting face. If the normal object is
// already showing, nothing changes and the state stays as requested.
void UIButtonWithStates::ShowStateObject(const platform::ui::NodeRef& object, SelectionState& state)
{
    if (platform::ui::Node* node = object.Get()) {
        MakeCurrent(node);
        return;
    }
    platform::ui::Node* normal = statesBlock.normalState.Get();
    if (normal != nullptr && normal != currentState_.Get()) {
        NormalStateStep(state);
    }
}

// Chooses the resting face from the two flags; without a normal object it does nothing, even for a
// selected button. The state stays as requested only when the plain selected object is shown, and
// becomes Normal otherwise.
void UIButtonWithStates::NormalStateStep(SelectionState& state)
{
    platform::ui::Node* normal = statesBlock.normalState.Get();
    if (normal == nullptr) {
        return;
    }
    if (platform::ui::Node* current = currentState_.Get()) {
        current->SetActive(false);
    }
    platform::ui::Node* chosen = nullptr;
    if (isSelectedState_ && statesBlock.selectedState) {
        chosen = statesBlock.selectedState.Get();
        if (!actionEnable_ && statesBlock.selectedWithoutActionState) {
            chosen = statesBlock.selectedWithoutActionState.Get();
            state = SelectionState::Normal;
        }
    } else {
        chosen = !actionEnable_ && statesBlock.disabledState ? statesBlock.disabledState.Get() : normal;
        state = SelectionState::Normal;
    }
    MakeCurrent(chosen);
}

void UIButtonWithStates::DoStateTransition(SelectionState state, bool instant)
{
    switch (state) {
    case SelectionState::Highlighted:
        ShowStateObject(statesBlock.highlightedState, state);
        break;
    case SelectionState::Pressed:
        ShowStateObject(statesBlock.pressedState, state);
        break;
    case SelectionState::Disabled:
        ShowStateObject(statesBlock.disabledState, state);
        break;
    case SelectionState::Selected:
        // Selected counts only when SetSelected has set the flag; otherwise the button shows its
        // resting face.
        if (isSelectedState_) {
            ShowStateObject(statesBlock.selectedState, state);
        } else {
            NormalStateStep(state);
        }
        break;
    case SelectionState::Normal:
        NormalStateStep(state);
        break;
    }
    // Runs last because the state may have been replaced above: Pressed without a pressed object,
    // coming from the highlighted face on an unselected button, arrives here as Normal.
    Button::DoStateTransition(state, instant);
}

std::unique_ptr<platform::ui::Component> UIButtonWithStates::Clone() const
{
    auto copy = std::make_unique<UIButtonWithStates>(*this);
    copy->OnClick().Clear();
    return copy;
}

void UIButtonWithStates::RemapReferences(const platform::ui::CloneMap& map)
{
    Button::RemapReferences(map);
    // The current object is remapped with the rest, since the copy's next transition switches it
    // off and must not reach into the original.
    for (auto* ref : {&statesBlock.normalState, &statesBlock.highlightedState, &statesBlock.pressedState,
                      &statesBlock.selectedState, &statesBlock.disabledState, &statesBlock.selectedWithoutActionState,
                      &currentState_}) {
        *ref = Remap(*ref, map);
    }
    for (auto& icon : stateIcons) {
        icon = Remap(icon, map);
    }
    for (auto& label : labels) {
        label = Remap(label, map);
    }
}

} // namespace gui
