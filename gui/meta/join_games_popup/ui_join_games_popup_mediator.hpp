#pragma once
// The open-lobby list: asks the lobby repository for the open lobbies of the kind shown, asks again 10 s of scaled
// time after each request while shown (so a request whose answer is lost does not end the refreshing; at most one
// refresh is pending, and hiding cancels it), joins the selected lobby or the one of a typed invite code, and opens
// the players page when the joined lobby has loaded, closing itself once it has shown. An entry names its map by
// the name of the map with that id among the maps that come with the client (the back end's preset maps), or as a
// custom map, never by the id.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/commands/ui_commands.hpp"
#include "domain/lobby/lobby_repository_contract.hpp"
#include "domain/maps/maps_interface.hpp"
#include "gui/framework/ui_command_receiver.hpp"
#include "gui/framework/ui_full_screen_popup_mediator.hpp"
#include "gui/keys/join_games_popup_key.hpp"
#include "gui/meta/join_games_popup/ui_join_games_popup_view.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/scheduler.hpp"

namespace gui {

class UIJoinGamesPopupMediator final
    : public UIFullScreenPopupMediator<IUIJoinGamesPopupView, IUIJoinGamesPopupMediator>,
      public UICommandReceiver<app::LobbyListUpdatedCmd>,
      public UICommandReceiver<app::LobbyLoadedCmd>
{
  public:
    static constexpr int LobbiesRenewTimeInMilliseconds = 10000;

    // Without maps every entry is named a custom map.
    UIJoinGamesPopupMediator(MediatorContext context, std::shared_ptr<domain::ILobbyRepository> lobby,
                             std::shared_ptr<platform::async::Scheduler> scheduler,
                             std::shared_ptr<domain::IMapsRepository> maps = {})
        : UIFullScreenPopupMediator(std::move(context)), lobby_(std::move(lobby)), scheduler_(std::move(scheduler)),
          maps_(std::move(maps))
    {
    }
    ~UIJoinGamesPopupMediator() override { CancelRefresh(); }

    bool IsBlurredBackgroundRequired() const override { return false; }
    void OnCommandReceived(const app::LobbyListUpdatedCmd& command) override;
    void OnCommandReceived(const app::LobbyLoadedCmd& command) override;
    bool IsRefreshPending() const { return refresh_.has_value(); }

    // The entries of a lobby list, in list order.
    std::vector<BrimholtGameplay::Models::GameInfoModel> GameInfos(const std::vector<contract::LobbyDto>& lobbies);

  protected:
    void Setup(const Payload& payload) override;
    void OnActivationCompleted() override;
    void OnDeactivationStarted() override;

  private:
    void OnGameListRequired(contract::GameType gameType);
    void ArmRefresh();
    void CancelRefresh();
    platform::async::Routine RenewLobbiesAsync(platform::async::CancellationToken token);
    std::string MapName(const contract::Guid& mapId);

    std::shared_ptr<domain::ILobbyRepository> lobby_;
    std::shared_ptr<platform::async::Scheduler> scheduler_;
    std::shared_ptr<domain::IMapsRepository> maps_;
    // The bundled maps' names by map id, read once when first needed.
    std::optional<std::map<contract::Guid, std::string>> mapNames_;
    std::optional<platform::async::CancellationTokenSource> refresh_;
    contract::GameType gameType_ = contract::GameType::Live;
    platform::events::SubscriptionList handlers_;
};

} // namespace gui
