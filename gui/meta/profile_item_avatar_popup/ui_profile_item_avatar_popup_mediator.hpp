#pragma once
// The avatar picker's mediator. The avatars are ordered once, those available from the start first; each showing
// marks the player's avatar. A tap marks another available avatar; the choice is sent when the player leaves by
// the popup's back button or presses the building or dice tab, and not when the device's back key closes it.
#include "gui/keys/profile_item_avatar_popup_key.hpp"
#include "gui/meta/profile/profile_popup_mediator.hpp"
#include "gui/meta/profile_item_avatar_popup/ui_profile_item_avatar_popup_view.hpp"

namespace gui {

class UIProfileItemAvatarPopupMediator final
    : public UIProfilePopupMediator<IUIProfileItemAvatarPopupView, IUIProfileItemAvatarPopupMediator>
{
  public:
    using UIProfilePopupMediator::UIProfilePopupMediator;

    // Available first, list order kept within each group.
    static std::vector<app::config::AvatarConfig> Ordered(const std::vector<app::config::AvatarConfig>& avatars);
    void OnAvatarSelected(const contract::Guid& avatarId);
    void UpdateAvatar();
    const contract::Guid& SelectedAvatarId() const { return selectedAvatarId_; }

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;
    void OnBackButtonPressed() override;

  private:
    contract::Guid selectedAvatarId_;
    contract::Guid myCurrentAvatarId_;
    platform::events::Subscription events_[3];
};

} // namespace gui
