#pragma once
// One chip of the details table's avatar column: the crown of the placement beside the avatar chip, with the name
// beneath; the local player's chip is ringed in the accent colour.
#include <memory>

#include "gui/framework/ui_view_manager_provider.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"

namespace gui {

class GameCompletedDetailsPlayerView final : public UIAvatarView
{
  public:
    platform::ui::NodeRef crown;     // an object with an Image
    platform::ui::NodeRef selection; // the highlight

    // The crown is shown exactly when a picture is given.
    void Setup(std::shared_ptr<const UIAvatarModel> model, platform::ui::SpriteId crownSprite, bool isPlayer);

    // Makes the parts of a chip under node (its size is the row's) and adds the view to it.
    static GameCompletedDetailsPlayerView& Build(platform::ui::Node& node, const PictureSource& pictureOf);

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<GameCompletedDetailsPlayerView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;
};

} // namespace gui
