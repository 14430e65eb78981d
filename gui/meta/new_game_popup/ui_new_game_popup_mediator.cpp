/*
 * Turns the popup's button presses into lobby requests or further popups. The press handlers live
 * from the end of activation to the start of deactivation, held together in handlers_. Joining
 * opens no page by itself: the players popup waits for LobbyLoadedCmd and opens only while
 * activeToReceive_ is set.
 */
#include "gui/meta/new_game_popup/ui_new_game_popup_mediator.hpp"

#include "gui/keys/game_lobby_players_popup_key.hpp"
#include "gui/keys/game_lobby_select_map_popup_key.hpp"
#include "gui/keys/join_games_popup_key.hpp"
#include "gui/keys/main_settings_popup_key.hpp"

namespace gui {

void UINewGamePopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUINewGamePopupView& view = *View();
    handlers_.Add(view.LiveGamePressed().Subscribe([this] {
        PlayConfirmSound();
        lobby_->JoinToLobbyWithType(contract::GameType::Live, std::nullopt);
    }));
    handlers_.Add(view.DailyGamePressed().Subscribe([this] {
        PlayConfirmSound();
        lobby_->JoinToLobbyWithType(contract::GameType::Daily, std::nullopt);
    }));
    handlers_.Add(view.LobbiesGamePressed().Subscribe([this] {
        PlayConfirmSound();
        Context().viewManager->ShowView<IUIJoinGamesPopupMediator>({}, {contract::GameType::Live});
    }));
    handlers_.Add(view.CustomGamePressed().Subscribe([this] {
        PlayConfirmSound();
        // The lobby is marked custom before the map popup is shown, so the flag is already set
        // when that popup starts.
        lobby_->SetIsLobbyCustom(true);
        Context().viewManager->ShowView<IUIGameLobbySelectMapPopupMediator>();
    }));
    handlers_.Add(view.SettingsPressed().Subscribe([this] {
        PlayConfirmSound();
        Context().viewManager->ShowView<IUIMainSettingsPopupMediator>();
    }));
    view.SetAvailableGameModes();
}

void UINewGamePopupMediator::OnDeactivationStarted()
{
    // Dropping the handlers first keeps a press during closing from opening anything, and keeps
    // the next activation from subscribing a second time.
    handlers_.Clear();
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UINewGamePopupMediator::OnCommandReceived(const app::LobbyLoadedCmd& /*command*/)
{
    if (activeToReceive_) {
        Context().viewManager->ShowView<IUIGameLobbyPlayersPopupMediator>({}, {});
    }
}

} // namespace gui
