#pragma once
// The chip of one row of the in-game statistics: the local player's own row is highlighted.
#include <memory>

#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_game_player_avatar_model.hpp"
#include "platform/ui/node.hpp"

namespace gui {

class UICurrentStatsAvatarView final : public UIAvatarView
{
  public:
    platform::ui::NodeRef selection; // the highlight object

    using UIAvatarView::Setup;
    void Setup(std::shared_ptr<const UIGamePlayerAvatarModel> model, bool isMyPlayer)
    {
        UIAvatarView::Setup(std::move(model));
        if (platform::ui::Node* highlight = selection.Get()) {
            highlight->SetActive(isMyPlayer);
        }
    }

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UICurrentStatsAvatarView>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        UIAvatarView::RemapReferences(map);
        selection = Remap(selection, map);
    }
};

} // namespace gui
