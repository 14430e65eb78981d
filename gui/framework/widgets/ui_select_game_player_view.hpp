#pragma once
// One player place of a game-list entry: the player's chip, or the empty panel of a free seat.
#include <memory>

#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"

namespace gui {

class UISelectGamePlayerView : public UIAvatarView
{
  public:
    platform::ui::NodeRef avatarRoot; // the chip's parts
    platform::ui::NodeRef emptyPanel;

    bool IsEmpty() const { return isEmpty_; }
    virtual void Setup(std::shared_ptr<const UIGamePlayerAvatarModel> model);
    void SetEmpty();

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UISelectGamePlayerView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;

  private:
    bool isEmpty_ = true;
};

} // namespace gui
