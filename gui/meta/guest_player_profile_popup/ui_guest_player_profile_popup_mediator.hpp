#pragma once
// The guest-profile popup's mediator: every showing fills the name, the picture and the deletion buttons from the
// stored player. Making an account signs the guest out to the sign-in; the tabs switch to Maps or History.
#include "app/commands/ui_commands.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/keys/guest_player_profile_popup_key.hpp"
#include "gui/meta/guest_player_profile_popup/ui_guest_player_profile_popup_view.hpp"
#include "gui/meta/profile/profile_popup_mediator.hpp"

namespace gui {

class UIGuestPlayerProfilePopupMediator final
    : public UIProfilePopupMediator<IUIGuestPlayerProfilePopupView, IUIGuestPlayerProfilePopupMediator>,
      public UICommandReceiver<app::CancelAccountDeletionCmd>
{
  public:
    using UIProfilePopupMediator::UIProfilePopupMediator;

    void OnCommandReceived(const app::CancelAccountDeletionCmd& command) override;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    platform::events::Subscription events_[5];
};

} // namespace gui
