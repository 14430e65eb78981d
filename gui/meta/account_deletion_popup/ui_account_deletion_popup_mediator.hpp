#pragma once
// The account deletion popup's mediator: the confirmed request goes to the back end; its answer shows the scheduled
// panel, whose button takes the player home: every popup closed and the main menu entered afresh behind the loading
// overlay. Each showing starts again at the warning.
#include "app/commands/ui_commands.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/keys/account_deletion_popup_key.hpp"
#include "gui/meta/account_deletion_popup/ui_account_deletion_popup_view.hpp"
#include "gui/meta/profile/profile_popup_mediator.hpp"

namespace gui {

class UIAccountDeletionPopupMediator final
    : public UIProfilePopupMediator<IUIAccountDeletionPopupView, IUIAccountDeletionPopupMediator>,
      public UICommandReceiver<app::DeletePlayerScheduledCmd>
{
  public:
    using UIProfilePopupMediator::UIProfilePopupMediator;

    void OnCommandReceived(const app::DeletePlayerScheduledCmd& command) override;
    void OnDelete();
    void OnGoHome();

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    platform::events::Subscription events_[2];
};

} // namespace gui
