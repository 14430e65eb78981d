#pragma once
// The lobby map selection page: lists the back end's maps by category, sorted and filtered here as the page asks
// (the back end's lists take no parameters), previews the pressed map, gives the selected map to the lobby and goes
// on to the settings page. Its tabs need a map in the lobby; the players tab creates the lobby when none exists.
#include <memory>
#include <optional>
#include <string>

#include "app/commands/ui_commands.hpp"
#include "domain/game/game_tasks_provider_interface.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/keys/game_lobby_select_map_popup_key.hpp"
#include "gui/meta/game_lobby_select_map_popup/ui_game_lobby_select_map_popup_view.hpp"
#include "gui/meta/lobby/ui_lobby_page_mediator.hpp"

namespace gui {

class UIGameLobbySelectMapPopupMediator final
    : public UILobbyPageMediator<IUIGameLobbySelectMapPopupView, IUIGameLobbySelectMapPopupMediator>,
      public UICommandReceiver<app::OnGetPresetMapsSuccessCmd>,
      public UICommandReceiver<app::OnGetPresetMapsFailedCmd>,
      public UICommandReceiver<app::OnGetPlayerMapsSuccessCmd>,
      public UICommandReceiver<app::OnGetPlayerMapsFailedCmd>,
      public UICommandReceiver<app::OnGetGameMapDetailsSuccessCmd>,
      public UICommandReceiver<app::OnGetGameMapDetailsFailedCmd>,
      public UICommandReceiver<app::LobbyLoadedCmd>,
      public UICommandReceiver<app::ConnectionClosedCmd>
{
  public:
    UIGameLobbySelectMapPopupMediator(MediatorContext context, std::shared_ptr<domain::ILobbyRepository> lobby,
                                      std::shared_ptr<domain::IGameMapTasks> maps)
        : UILobbyPageMediator(std::move(context), std::move(lobby)), maps_(std::move(maps))
    {
    }

    void OnCommandReceived(const app::OnGetPresetMapsSuccessCmd& command) override;
    void OnCommandReceived(const app::OnGetPresetMapsFailedCmd& command) override;
    void OnCommandReceived(const app::OnGetPlayerMapsSuccessCmd& command) override;
    void OnCommandReceived(const app::OnGetPlayerMapsFailedCmd& command) override;
    void OnCommandReceived(const app::OnGetGameMapDetailsSuccessCmd& command) override;
    void OnCommandReceived(const app::OnGetGameMapDetailsFailedCmd& command) override;
    void OnCommandReceived(const app::LobbyLoadedCmd& command) override;
    void OnCommandReceived(const app::ConnectionClosedCmd& command) override;

    const std::optional<BrimholtGameplay::Models::MapModel>& SelectedMap() const { return selectedMapModel_; }
    // The list as shown: sorted by the sorting index (Newest, MostGames, Alphabetical, Oldest, LeastGames) and cut
    // to the names holding the search text, ignoring ASCII case.
    static std::vector<contract::GameMapListItemDto> SortAndFilter(std::vector<contract::GameMapListItemDto> maps,
                                                                   int sorting, const std::string& search);

  protected:
    void Initialize() override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void ShowList(std::vector<contract::GameMapListItemDto> maps);

    std::shared_ptr<domain::IGameMapTasks> maps_;
    std::optional<BrimholtGameplay::Models::MapModel> selectedMapModel_;
    // The map of the entry shown selected, whose preview was asked for last; an answer for another is stale.
    std::optional<std::int64_t> previewedMapId_;
    bool canGoToOtherPage_ = true;
    int sorting_ = 1;
    std::string search_;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
