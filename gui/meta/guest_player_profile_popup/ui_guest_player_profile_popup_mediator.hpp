#pragma once
// The guest-profile popup's mediator: every showing fills the name, the picture and the deletion buttons from the
// stored player. Making an account signs the guest out to the sign-in; the tabs switch to Maps or History.
#include "app/commands/ui_commands.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/keys/guest_player_profile_popup_key.hpp"
#include "gui/meta/guest_player_profile_popup/ui_guest_player_profile_popup_view.hpp"
#include "gui/meta/profile/profile_services.hpp"

namespace gui {

class UIGuestPlayerProfilePopupMediator final
    : public UIFullScreenPopupMediator<IUIGuestPlayerProfilePopupView, IUIGuestPlayerProfilePopupMediator>,
      public UICommandReceiver<app::CancelAccountDeletionCmd>
{
  public:
    UIGuestPlayerProfilePopupMediator(MediatorContext context, ProfileServices services)
        : UIFullScreenPopupMediator(std::move(context)), services_(std::move(services))
    {
    }

    void OnCommandReceived(const app::CancelAccountDeletionCmd& command) override;

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    ProfileServices services_;
    platform::events::Subscription events_[5];
};

} // namespace gui
