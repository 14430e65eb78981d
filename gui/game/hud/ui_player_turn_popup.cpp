/*
 * Fills the banner's avatar, when one is wired, before the show starts; the inherited timer begins
 * counting only once the show has completed.
 */
#include "gui/game/hud/ui_player_turn_popup.hpp"

namespace gui::hud {

void UIPlayerTurnPopup::Show(std::shared_ptr<const UIAvatarModel> player)
{
    if (platform::ui::Node* node = avatarView.Get()) {
        if (auto* avatar = node->GetComponent<UIAvatarView>()) {
            avatar->Setup(std::move(player));
        }
    }
    UIView::Show({}, false);
}

void UIPlayerTurnPopup::RemapReferences(const platform::ui::CloneMap& map)
{
    UIView::RemapReferences(map);
    avatarView = Remap(avatarView, map);
}

} // namespace gui::hud
