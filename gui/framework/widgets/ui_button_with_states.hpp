#pragma once
// A button that shows one whole child object per visual state, can be selected, and can have its action disabled
// while it stays clickable (greyed icons, its disabled or selected-without-action look).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/framework/look.hpp"
#include "platform/draw/material.hpp"
#include "platform/ui/selectable.hpp"

namespace gui {

struct UIButtonStatesBlock
{
    platform::ui::NodeRef normalState;
    platform::ui::NodeRef highlightedState;
    platform::ui::NodeRef pressedState;
    platform::ui::NodeRef selectedState;
    platform::ui::NodeRef disabledState;
    platform::ui::NodeRef selectedWithoutActionState;
};

class UIButtonWithStates : public platform::ui::Button
{
  public:
    UIButtonWithStates() { transition = Transition::None; }

    UIButtonStatesBlock statesBlock;
    std::vector<platform::ui::NodeRef> stateIcons; // objects with an Image
    std::vector<platform::ui::NodeRef> labels;     // objects with a Text
    std::shared_ptr<platform::graphics::Material> grayscaleMaterial;
    // The labels' colour in the disabled look, dimmed but still readable on the dimmed face; none keeps them as they
    // are, for a button whose disabled look tells something (whose turn it is).
    std::optional<platform::ui::Color> disabledLabelColor = look::DisabledLabel;

    bool IsSelectedState() const { return isSelectedState_; }
    bool ActionEnable() const { return actionEnable_; }
    platform::ui::Node* CurrentStateObject() const { return currentState_.Get(); }

    void SetLabel(const std::string& text);
    void SetIcon(platform::ui::SpriteId sprite);
    // Only while interactable.
    void SetSelected(bool isSelected);
    void SetActionEnable(bool actionEnabled, bool lookEnabled);
    // Never takes the navigation selection.
    void Select() override {}

    void DoStateTransition(platform::ui::SelectionState state, bool instant) override;
    std::unique_ptr<platform::ui::Component> Clone() const override;
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    void ShowStateObject(const platform::ui::NodeRef& object, platform::ui::SelectionState& state);
    void NormalStateStep(platform::ui::SelectionState& state);
    void MakeCurrent(platform::ui::Node* object);
    void FadeLabelsAndIcons(bool faded);

    platform::ui::NodeRef currentState_;
    std::vector<platform::ui::Color> labelColors_; // the labels' own, while they show the disabled colour
    bool labelsFaded_ = false;
    bool isSelectedState_ = false;
    bool actionEnable_ = true;
};

} // namespace gui
