#pragma once
// The History tab's mediator: every showing asks the back end for the player's finished games and shows the answer;
// the tabs switch to the General or Maps tab, the back button leads to the General tab, and the settings button opens
// the settings over the tab.
#include "app/commands/ui_commands.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/keys/player_profile_history_popup_key.hpp"
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_popup_view.hpp"
#include "gui/meta/profile/profile_popup_mediator.hpp"

namespace gui {

class UIPlayerProfileHistoryPopupMediator final
    : public UIProfilePopupMediator<IUIPlayerProfileHistoryPopupView, IUIPlayerProfileHistoryPopupMediator>,
      public UICommandReceiver<app::OnGetPlayerGamesHistorySuccessCmd>
{
  public:
    using UIProfilePopupMediator::UIProfilePopupMediator;

    void OnCommandReceived(const app::OnGetPlayerGamesHistorySuccessCmd& command) override;
    void OnGeneralSelected();
    void OnMapsSelected();
    void OnSettingsPressed();

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;
    void OnBackButtonPressed() override { OnGeneralSelected(); }

  private:
    platform::events::Subscription events_[3];
};

} // namespace gui
