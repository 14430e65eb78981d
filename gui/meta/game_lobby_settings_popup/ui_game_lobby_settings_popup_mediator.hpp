#pragma once
// The lobby settings page: before the lobby exists its create button stores the chosen options and asks the back
// end for the lobby; once it exists, leaving for another page sends the options when they changed. The time per
// turn keeps to minutes or to days once a lobby was made with one of them.
#include <memory>
#include <utility>

#include "app/commands/ui_commands.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/keys/game_lobby_settings_popup_key.hpp"
#include "gui/meta/game_lobby_settings_popup/ui_game_lobby_settings_popup_view.hpp"
#include "gui/meta/lobby/ui_lobby_page_mediator.hpp"

namespace gui {

class UIGameLobbySettingsPopupMediator final
    : public UILobbyPageMediator<IUIGameLobbySettingsPopupView, IUIGameLobbySettingsPopupMediator>,
      public UICommandReceiver<app::LobbyLoadedCmd>,
      public UICommandReceiver<app::LobbyOptionsUpdatedCmd>,
      public UICommandReceiver<app::ConnectionClosedCmd>
{
  public:
    static constexpr std::uint32_t VictoryPoints[] = {13, 17, 21, 25, 30};
    static constexpr std::uint32_t BarbariansDelays[] = {0, 3, 5, 7, 10};

    using UILobbyPageMediator::UILobbyPageMediator;

    void Focused() override;
    void UnFocused() override;
    void OnCommandReceived(const app::LobbyLoadedCmd& command) override;
    void OnCommandReceived(const app::LobbyOptionsUpdatedCmd& command) override;
    void OnCommandReceived(const app::ConnectionClosedCmd& command) override;

    // The options as the page shows them, and whether they differ from the repository's.
    std::pair<contract::GameOptionsDto, bool> UpdateGameOptions() const;

  protected:
    void Initialize() override;
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    contract::GameOptionsDto CreateGameOptionsFromView() const;
    void SendChangedOptions();
    void GoToPlayersPage();
    void SetTimesPerTurn(std::vector<contract::TimePerTurn> values);

    bool canChangeMap_ = true;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
