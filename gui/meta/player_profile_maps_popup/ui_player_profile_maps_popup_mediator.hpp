#pragma once
// The Maps tab's mediator: every showing asks the back end for the player's maps and shows the answer. Play fetches
// the map's details and makes a new lobby of the player's own on it; once the lobby has loaded, the lobby players
// page replaces the tab. Edit opens the map editor behind the loading overlay. The tabs switch to the General or
// History tab, and the settings button opens the settings over the tab.
#include "app/commands/ui_commands.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/keys/player_profile_maps_popup_key.hpp"
#include "gui/meta/player_profile_maps_popup/ui_player_profile_maps_popup_view.hpp"
#include "gui/meta/profile/profile_popup_mediator.hpp"

namespace gui {

class UIPlayerProfileMapsPopupMediator final
    : public UIProfilePopupMediator<IUIPlayerProfileMapsPopupView, IUIPlayerProfileMapsPopupMediator>,
      public UICommandReceiver<app::OnGetPlayerMapsSuccessCmd>,
      public UICommandReceiver<app::OnGetPlayerMapsFailedCmd>,
      public UICommandReceiver<app::OnGetGameMapDetailsSuccessCmd>,
      public UICommandReceiver<app::LobbyLoadedCmd>
{
  public:
    using UIProfilePopupMediator::UIProfilePopupMediator;

    void OnCommandReceived(const app::OnGetPlayerMapsSuccessCmd& command) override;
    void OnCommandReceived(const app::OnGetPlayerMapsFailedCmd& command) override;
    void OnCommandReceived(const app::OnGetGameMapDetailsSuccessCmd& command) override;
    void OnCommandReceived(const app::LobbyLoadedCmd& command) override;
    void OnPlayMap(std::int64_t mapLongId);
    void OnEditMap(std::int64_t mapLongId);
    void OnGeneralSelected();
    void OnHistorySelected();
    void OnSettingsPressed();

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    platform::events::Subscription events_[5];
};

} // namespace gui
