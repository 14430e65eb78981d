/*
 * Switches a player place between chip and empty panel, keeping isEmpty_ in step with them, since
 * game entries look for a free place by that flag.
 */
#include "gui/framework/widgets/ui_select_game_player_view.hpp"

#include "platform/ui/node.hpp"

namespace gui {

void UISelectGamePlayerView::Setup(std::shared_ptr<const UIGamePlayerAvatarModel> model)
{
    if (platform::ui::Node* empty = emptyPanel.Get()) {
        empty->SetActive(false);
    }
    if (platform::ui::Node* avatar = avatarRoot.Get()) {
        avatar->SetActive(true);
    }
    UIAvatarView::Setup(std::move(model));
    isEmpty_ = false;
}

void UISelectGamePlayerView::SetEmpty()
{
    if (platform::ui::Node* avatar = avatarRoot.Get()) {
        avatar->SetActive(false);
    }
    if (platform::ui::Node* empty = emptyPanel.Get()) {
        empty->SetActive(true);
    }
    // The chip is only hidden here; the base view keeps what it was last given.
    isEmpty_ = true;
}

void UISelectGamePlayerView::RemapReferences(const platform::ui::CloneMap& map)
{
    // The base remaps its own references first.
    UIAvatarView::RemapReferences(map);
    avatarRoot = Remap(avatarRoot, map);
    emptyPanel = Remap(emptyPanel, map);
}

} // namespace gui
