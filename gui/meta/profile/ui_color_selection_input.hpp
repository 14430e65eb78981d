#pragma once
// The profile's colour field: it shows the chosen colour, or the random picture, and opens the colour list over a
// background whose tap closes it again. The choice is only read, when the profile commits its edits.
#include <vector>

#include "gui/framework/widgets/ui_selection_input.hpp"
#include "gui/meta/profile/ui_color_selection_view.hpp"

namespace gui {

class UIColorSelectionInput final
    : public platform::ui::Cloneable<UIColorSelectionInput,
                                     UISelectionInput<UIColorSelectionView, UIColorSelectionItem>>
{
  public:
    platform::ui::NodeRef randomColor; // shown for the random colour
    platform::ui::NodeRef color;       // an object with an Image, tinted with the chosen colour

    UIColorSelectionInput() = default;
    UIColorSelectionInput(const UIColorSelectionInput& other)
        : Cloneable(other), randomColor(other.randomColor), color(other.color)
    {
    }

    void Initialize(const std::vector<UIColorModel>& colors);
    void SetColor(const contract::Guid& colorId);
    void SetupColor(const contract::Guid& colorId);
    const contract::Guid& SelectedColor() const { return selectedColor_; }
    UIColorSelectionView& View() const;
    bool IsOpen() const;
    // Closes the list, as a tap on its background does.
    void Close();

    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    std::vector<UIColorModel> colors_;
    contract::Guid selectedColor_;
    platform::events::SubscriptionList clicks_;
};

} // namespace gui
