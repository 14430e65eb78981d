#pragma once
// One colour of the profile's colour list: a toggle with a swatch tinted in its colour. Turning the toggle on (a tap
// or SetSelected) reports the colour's id.
#include <functional>

#include "gui/framework/widgets/ui_selection_input.hpp"
#include "gui/meta/profile/color_selection_types.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class UIColorSelectionItem final : public platform::ui::Cloneable<UIColorSelectionItem, UISelectionInputItem>
{
  public:
    platform::ui::NodeRef toggle; // an object with a Toggle
    platform::ui::NodeRef image;  // an object with an Image, tinted with the colour

    UIColorSelectionItem() = default;
    UIColorSelectionItem(const UIColorSelectionItem& other)
        : Cloneable(other), toggle(other.toggle), image(other.image), model_(other.model_)
    {
    }

    const UIColorModel& Model() const { return model_; }
    void Initialize(UIColorModel colorModel, std::function<void(const contract::Guid&)> onColorSelected);
    // Bound to the toggle's changes: reports the id only while the toggle is on.
    void OnSelected();
    void SetSelected();
    // Turns the toggle off without reporting.
    void SetDeselected();
    bool IsSelected() const;

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    UIColorModel model_;
    std::function<void(const contract::Guid&)> onColorSelected_;
    platform::events::SubscriptionList changes_;
};

} // namespace gui
