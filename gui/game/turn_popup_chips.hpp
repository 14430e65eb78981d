#pragma once
// The named player chip of the turn popups (the barbarians' result, the raid target, the island explorer): a round
// avatar in the player's colour with the name beneath, as a template object for pools to clone.
#include <memory>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/avatar_chip.hpp"

namespace gui {

struct NamedChipShape
{
    float diameter = 120;
    float width = 220; // the name's width, and the chip's
    float nameHeight = 40;
    bool withHighlight = false;
    float below = 0; // room under the name for the popup's own parts

    Vec2 Size() const { return {width, diameter * (withHighlight ? 1.2f : 1.0f) + nameHeight + 8 + below}; }
};

// An inactive object of the shape's size holding a View (a UIAvatarView) wired to its parts; parts, when given,
// receives the chip's parts.
template <class View>
std::unique_ptr<platform::ui::Node> BuildNamedChipTemplate(const NamedChipShape& shape, const PictureSource& pictureOf,
                                                           widgets::AvatarChipParts* parts = nullptr)
{
    auto root = std::make_unique<platform::ui::Node>("Chip");
    root->SetSize(shape.Size());
    auto& view = root->AddComponent<View>();
    // The disc at the top, below the highlight ring's margin; the name under it.
    const float ring = shape.withHighlight ? shape.diameter * 0.1f : 0.0f;
    const float centerY = shape.Size().y * 0.5f - ring - shape.diameter * 0.5f;
    const auto made = widgets::AddAvatarChip(*root, view, {0, centerY}, shape.diameter, pictureOf, shape.withHighlight,
                                             shape.nameHeight, shape.width);
    if (parts != nullptr) {
        *parts = made;
    }
    root->SetActive(false);
    return root;
}

} // namespace gui
