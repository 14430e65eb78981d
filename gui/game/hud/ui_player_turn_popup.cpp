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

void UIPlayerTurnPopup::OnShowCompleted()
{
    UIView::OnShowCompleted();
    remaining_ = showingTimeInMilliseconds / 1000.0;
}

void UIPlayerTurnPopup::OnHideStarted()
{
    remaining_ = 0;
    UIView::OnHideStarted();
}

void UIPlayerTurnPopup::Update(double deltaSeconds)
{
    UIView::Update(deltaSeconds);
    if (remaining_ <= 0 || State() != UIViewState::Shown) {
        return;
    }
    remaining_ -= deltaSeconds;
    if (remaining_ <= 0) {
        Hide({}, false);
    }
}

void UIPlayerTurnPopup::RemapReferences(const platform::ui::CloneMap& map)
{
    UIView::RemapReferences(map);
    avatarView = Remap(avatarView, map);
}

} // namespace gui::hud
