#pragma once
// The own-profile popup's mediator. The colour list is built once, from the game's player colours; every showing
// fills the fields from the stored player. Edits stay in the fields until the back button, a tab or the avatar's
// edit button commits them: each changed, non-blank value is stored on the device first and then sent, without
// waiting for the answer (the e-mail is kept on the device only). Sign-out, deletion, its cancellation and the
// settings commit nothing, and neither does the device's back key.
#include "app/commands/ui_commands.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/keys/my_player_profile_popup_key.hpp"
#include "gui/meta/my_player_profile_popup/ui_my_player_profile_popup_view.hpp"
#include "gui/meta/profile/profile_popup_mediator.hpp"

namespace gui {

class UIMyPlayerProfilePopupMediator final
    : public UIProfilePopupMediator<IUIMyPlayerProfilePopupView, IUIMyPlayerProfilePopupMediator>,
      public UICommandReceiver<app::CancelAccountDeletionCmd>,
      public UICommandReceiver<app::PlayerAvatarChangedMsg>
{
  public:
    using UIProfilePopupMediator::UIProfilePopupMediator;

    void Focused() override;
    void UnFocused() override;
    void OnCommandReceived(const app::CancelAccountDeletionCmd& command) override;
    void OnCommandReceived(const app::PlayerAvatarChangedMsg& command) override;
    // Stores and sends the changed fields.
    void UpdatePlayerModel();

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;
    void OnBackButtonPressed() override;

  private:
    void BuildColors();
    void ShowAvatar(const contract::Guid& avatarId);

    bool isInitialized_ = false;
    platform::events::Subscription events_[7];
};

} // namespace gui
