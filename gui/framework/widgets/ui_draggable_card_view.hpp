#pragma once
// The card picture that follows the finger while a card is dragged from one slot to another.
#include <array>
#include <optional>

#include "gui/framework/widgets/ui_card_view_model.hpp"
#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class UIDraggableCardView final : public platform::ui::Cloneable<UIDraggableCardView>
{
  public:
    platform::ui::NodeRef image; // an object with an Image

    // The card shown; none while hidden.
    const std::optional<UICardModel>& Model() const { return model_; }
    // Shows the card's face centred on the screen position, at the size in canvas units.
    void Show(const UICardModel& model, platform::ui::Vec2 position, platform::ui::Vec2 size);
    void SetPosition(platform::ui::Vec2 position);
    // The picture's corners on screen: top-left, top-right, bottom-right, bottom-left.
    std::array<platform::ui::Vec2, 4> GetWorldCorners() const;
    void Hide();

    void RemapReferences(const platform::ui::CloneMap& map) override { image = Remap(image, map); }

  private:
    std::optional<UICardModel> model_;
};

} // namespace gui
