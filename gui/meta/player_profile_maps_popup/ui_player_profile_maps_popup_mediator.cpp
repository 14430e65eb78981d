/*
 * Connects the Maps tab's view to the back end, the lobby and the other popups. Setup requests the
 * maps and a command brings them to the view; Play likewise requests details, whose command
 * creates the lobby, and the command for the loaded lobby opens the next page. No method waits for
 * an answer, so each step starts from the command that ends the one before. The view's events are
 * subscribed on activation and dropped when deactivation starts.
 */
#include "gui/meta/player_profile_maps_popup/ui_player_profile_maps_popup_mediator.hpp"

#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/keys/game_lobby_players_popup_key.hpp"
#include "gui/keys/main_settings_popup_key.hpp"
#include "gui/keys/map_editor_key.hpp"
#include "gui/meta/lobby/lobby_map.hpp"
#include "gui/meta/profile/own_map_lobby.hpp"
#include "gui/meta/profile/profile_tabs.hpp"

namespace gui {

void UIPlayerProfileMapsPopupMediator::Setup(const Payload& /*payload*/)
{
    services_.mapTasks->GetPlayerMaps();
}

void UIPlayerProfileMapsPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIPlayerProfileMapsPopupView& view = *View();
    events_[0] = view.GeneralSelected().Subscribe([this] { OnGeneralSelected(); });
    events_[1] = view.HistorySelected().Subscribe([this] { OnHistorySelected(); });
    events_[2] = view.PlayMap().Subscribe([this](std::int64_t id) { OnPlayMap(id); });
    events_[3] = view.EditMap().Subscribe([this](std::int64_t id) { OnEditMap(id); });
    events_[4] = view.SettingsPressed().Subscribe([this] { OnSettingsPressed(); });
}

void UIPlayerProfileMapsPopupMediator::OnDeactivationStarted()
{
    // Dropped before the base class begins its own deactivation, so presses on a closing tab no
    // longer reach this mediator.
    for (auto& subscription : events_) {
        subscription = {};
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

void UIPlayerProfileMapsPopupMediator::OnCommandReceived(const app::OnGetPlayerMapsSuccessCmd& command)
{
    View()->SetMaps(command.Maps);
}

// A failed request leaves the rows and the empty notice as they were.
void UIPlayerProfileMapsPopupMediator::OnCommandReceived(const app::OnGetPlayerMapsFailedCmd&) {}

void UIPlayerProfileMapsPopupMediator::OnPlayMap(std::int64_t mapLongId)
{
    services_.mapTasks->GetGameMapDetails(mapLongId, contract::MapGettingType::Preview);
}

// Details that are no map, or a map without tiles, start no lobby.
void UIPlayerProfileMapsPopupMediator::OnCommandReceived(const app::OnGetGameMapDetailsSuccessCmd& command)
{
    auto map = TryMapFromDetails(command.GameMapDetails);
    if (!map) {
        return;
    }
    if (map->Hexes.empty()) {
        Log("OnGetGameMapDetailsSuccessCmd: the map has no tiles to play");
        return;
    }
    CreateOwnMapLobby(*services_.lobby, *map);
}

void UIPlayerProfileMapsPopupMediator::OnCommandReceived(const app::LobbyLoadedCmd&)
{
    auto manager = Context().viewManager;
    UIGameLobbyPlayersPopupPayload payload;
    // Keeps the page on the map the lobby was just made for.
    payload.CanChangeMap = false;
    // The tab is hidden from the callback of the lobby page's showing rather than before it, so
    // the page is requested while the tab is still there.
    manager->ShowView<IUIGameLobbyPlayersPopupMediator>(
        [manager] { manager->HideView<IUIPlayerProfileMapsPopupMediator>({}, false); }, payload);
}

void UIPlayerProfileMapsPopupMediator::OnEditMap(std::int64_t)
{
    auto manager = Context().viewManager;
    IUIPlayerProfileMapsPopupView* view = View();
    // The order matters: the overlay is shown, the view's next update hides the tab and asks for
    // the editor, and the editor's callback hides the overlay. Waiting a frame gives the overlay a
    // chance to appear before the editor is opened. The inner lambdas capture only the manager,
    // since the tab is already being hidden when they finish.
    manager->ShowView<app::views::IUILoadingOverlayMediator>([manager, view] {
        view->RunNextFrame([manager] {
            manager->HideView<IUIPlayerProfileMapsPopupMediator>({}, true);
            manager->ShowView<IUIMapEditorMediator>(
                [manager] { manager->HideView<app::views::IUILoadingOverlayMediator>({}, false); });
        });
    });
}

void UIPlayerProfileMapsPopupMediator::OnGeneralSelected()
{
    SwitchProfileTab(Context().viewManager, *services_.users, ProfileTab::General,
                     typeid(IUIPlayerProfileMapsPopupMediator));
}

void UIPlayerProfileMapsPopupMediator::OnHistorySelected()
{
    SwitchProfileTab(Context().viewManager, *services_.users, ProfileTab::History,
                     typeid(IUIPlayerProfileMapsPopupMediator));
}

void UIPlayerProfileMapsPopupMediator::OnSettingsPressed()
{
    PlayConfirmSound();
    Context().viewManager->ShowView<IUIMainSettingsPopupMediator>();
}

} // namespace gui
