/*
 * Switches a seat between its locked, open and taken faces and reports taps on the add button and
 * the chip. SetPlayer, SetLocked and SetUnlocked all go through ShowOnly, and only SetPlayer
 * leaves a player behind.
 */
#include "gui/meta/game_lobby_players_popup/ui_game_lobby_player_view.hpp"

#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "platform/ui/selectable.hpp"

namespace gui {

void UIGameLobbyPlayerView::SetCallbacks(SlotAction onAdd, SlotAction onAvatar)
{
    onAdd_ = std::move(onAdd);
    onAvatar_ = std::move(onAvatar);
    if (auto* add = addPanel.Get()) {
        // The handler calls onAdd_ unchecked, so the action must not be empty. Subscribing again
        // replaces the former handler.
        clicks_.add = add->GetComponent<platform::ui::Button>()->OnClick().Subscribe([this] { onAdd_(*this); });
    }
    if (auto* chip = avatar.Get()) {
        clicks_.avatar = chip->GetComponent<platform::ui::Button>()->OnClick().Subscribe([this] { onAvatar_(*this); });
    }
}

void UIGameLobbyPlayerView::ShowOnly(const platform::ui::NodeRef& shown)
{
    for (const auto* part : {&avatar, &lockedPanel, &addPanel}) {
        if (auto* node = part->Get()) {
            // Compares addresses, so shown must be one of these three members; a copy would hide
            // every face.
            node->SetActive(part == &shown);
        }
    }
}

void UIGameLobbyPlayerView::SetPlayer(std::shared_ptr<UIGamePlayerAvatarModel> player, bool ready)
{
    player_ = std::move(player);
    ShowOnly(avatar);
    if (auto* mark = readyMark.Get()) {
        mark->SetActive(ready);
    }
    if (auto* chip = avatar.Get()) {
        chip->GetComponent<UIAvatarView>()->Setup(player_);
    }
}

void UIGameLobbyPlayerView::SetLocked()
{
    player_.reset();
    ShowOnly(lockedPanel);
}

void UIGameLobbyPlayerView::SetUnlocked()
{
    player_.reset();
    ShowOnly(addPanel);
}

bool UIGameLobbyPlayerView::IsLocked() const
{
    const auto* node = lockedPanel.Get();
    return node != nullptr && node->ActiveSelf();
}

bool UIGameLobbyPlayerView::IsReadyShown() const
{
    const auto* chip = avatar.Get();
    const auto* mark = readyMark.Get();
    // The mark can stay active on a hidden chip, since SetLocked and SetUnlocked leave it alone,
    // so both are checked.
    return chip != nullptr && chip->ActiveSelf() && mark != nullptr && mark->ActiveSelf();
}

void UIGameLobbyPlayerView::RemapReferences(const platform::ui::CloneMap& map)
{
    // Without this a copied seat would go on switching the nodes of the seat it was copied from.
    avatar = Remap(avatar, map);
    lockedPanel = Remap(lockedPanel, map);
    addPanel = Remap(addPanel, map);
    readyMark = Remap(readyMark, map);
}

} // namespace gui
