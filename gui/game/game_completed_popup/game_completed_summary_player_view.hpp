#pragma once
// One place of the podium: the crown over the avatar chip, the name, the points in large type, and the step it
// stands on, lower for each later placement (equal placements stand equally high). The local player's chip is
// ringed in the accent colour.
#include <cstdint>
#include <memory>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"

namespace gui {

class GameCompletedSummaryPlayerView final : public UIAvatarView
{
  public:
    static constexpr platform::ui::Vec2 Size{300, 640};

    platform::ui::NodeRef crown;     // an object with an Image
    platform::ui::NodeRef selection; // the highlight
    platform::ui::NodeRef score;     // an object with a Text
    platform::ui::NodeRef stand;     // crown, chip, name and score, moved to the top of the step
    platform::ui::NodeRef step;      // an object with an Image
    platform::ui::NodeRef placement; // the step's number, a Text

    // The crown is shown exactly when a picture is given.
    void Setup(std::shared_ptr<const UIAvatarModel> model, platform::ui::SpriteId crownSprite, std::int32_t points,
               bool isPlayer);
    void SetPlacement(std::int32_t placementValue);
    static float StepHeight(std::int32_t placementValue);

    // Makes the parts of a chip under node and adds the view to it.
    static GameCompletedSummaryPlayerView& Build(platform::ui::Node& node, const PictureSource& pictureOf);

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<GameCompletedSummaryPlayerView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

} // namespace gui
