/*
 * Keeps two avatar ids, the player's current one and the marked one, and sends the marked one only
 * when they differ. Setup takes both from the stored user, cell taps move the marked id through
 * OnAvatarSelected, and the tab and back button handlers end in UpdateAvatar. Initialize must have
 * given the view its avatars before Setup, which shows the first page and marks a cell.
 */
#include "gui/meta/profile_item_avatar_popup/ui_profile_item_avatar_popup_mediator.hpp"

#include <algorithm>

namespace gui {

std::vector<app::config::AvatarConfig>
UIProfileItemAvatarPopupMediator::Ordered(const std::vector<app::config::AvatarConfig>& avatars)
{
    std::vector<app::config::AvatarConfig> ordered = avatars;
    // Locked A, free B, locked C, free D becomes B, D, A, C; a plain partition could shuffle each
    // group.
    std::stable_partition(ordered.begin(), ordered.end(), [](const auto& avatar) { return avatar.IsAvailableOnStart; });
    return ordered;
}

void UIProfileItemAvatarPopupMediator::Initialize()
{
    UIFullScreenPopupMediator::Initialize();
    View()->SetupAvatars(Ordered(services_.metaData->Avatars()));
}

void UIProfileItemAvatarPopupMediator::Setup(const Payload& /*payload*/)
{
    const auto user = services_.users->GetUser();
    // With no stored user both ids are a default Guid, so nothing is sent until another avatar is
    // marked.
    myCurrentAvatarId_ = user != nullptr ? user->AvatarId : contract::Guid{};
    selectedAvatarId_ = myCurrentAvatarId_;
    // The page must be filled before marking, which skips inactive cells and compares the ids
    // ShowPage put into the others.
    View()->ShowPage(0);
    View()->SetSelectedAvatarId(myCurrentAvatarId_);
}

void UIProfileItemAvatarPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIProfileItemAvatarPopupView& view = *View();
    events_[0] = view.AvatarSelected().Subscribe([this](const contract::Guid& id) { OnAvatarSelected(id); });
    events_[1] = view.BuildingPageSelected().Subscribe([this] { UpdateAvatar(); });
    events_[2] = view.DicePageSelected().Subscribe([this] { UpdateAvatar(); });
}

void UIProfileItemAvatarPopupMediator::OnDeactivationStarted()
{
    for (auto& subscription : events_) {
        subscription = {};
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIProfileItemAvatarPopupMediator::OnBackButtonPressed()
{
    UpdateAvatar();
    UIFullScreenPopupMediator::OnBackButtonPressed();
}

// An avatar not available from the start, or one the game data does not list, is never marked.
void UIProfileItemAvatarPopupMediator::OnAvatarSelected(const contract::Guid& avatarId)
{
    if (avatarId == selectedAvatarId_) {
        return;
    }
    const auto& avatars = services_.metaData->Avatars();
    const auto it =
        std::find_if(avatars.begin(), avatars.end(), [&](const auto& avatar) { return avatar.Id == avatarId; });
    if (it == avatars.end() || !it->IsAvailableOnStart) {
        return;
    }
    selectedAvatarId_ = avatarId;
    View()->SetSelectedAvatarId(avatarId);
}

// The player's avatar is only changed by the back end's answer, so each later call with the same marked avatar
// asks again.
void UIProfileItemAvatarPopupMediator::UpdateAvatar()
{
    // Marking another avatar and then the player's own again leaves the ids equal, so nothing is
    // sent.
    if (selectedAvatarId_ != myCurrentAvatarId_) {
        services_.selectAvatar(selectedAvatarId_);
    }
}

} // namespace gui
