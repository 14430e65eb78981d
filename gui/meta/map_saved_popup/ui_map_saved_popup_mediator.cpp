/*
 * Keeps the details of the map just saved and carries out the popup's three choices. Setup turns
 * the payload into a map model, and the view's events are listened to from the end of activation
 * to the start of deactivation. Play only asks for a lobby; the change of screens waits for
 * LobbyLoadedCmd. The changes of screen written out here happen behind the loading overlay.
 */
#include "gui/meta/map_saved_popup/ui_map_saved_popup_mediator.hpp"

#include <algorithm>
#include <exception>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "engine/core/board/hex_creation_extension.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "gui/keys/map_editor_key.hpp"
#include "gui/meta/map_editor/leave_map_editor.hpp"

namespace gui {

using BrimholtGameplay::Models::HexModel;
using BrimholtGameplay::Models::MapModel;

void UIMapSavedPopupMediator::Setup(const Payload& details)
{
    // The model is built in a local and stored last. If the tiles cannot be mapped, neither the
    // shown name nor savedMap_ has changed, so the two stay in agreement; on a first failure
    // savedMap_ stays empty and Play does nothing but log.
    MapModel map;
    map.MapId = details.MapId;
    map.Name = details.Name;
    map.Description = details.Description;
    map.MapGuidId = details.MapGuidId;
    map.MaxPlayers = details.MaxPlayers;
    map.SizeX = details.SizeX;
    map.SizeY = details.SizeY;
    map.VictoryPoints = details.VictoryPoints;
    try {
        map.Hexes = BrimholtGameplay::Mapping::Map<std::vector<HexModel>>(details.Hexes);
    } catch (const std::exception& error) {
        // The back end's answer: a tile it cannot describe keeps the popup on the map it had.
        app::LogUtility::LogError(std::string("UIMapSavedPopupMediator, map refused: ") + error.what(),
                                  app::ToString(app::LogGroupType::Mediator));
        return;
    }
    View()->SetupView(details.Name);
    savedMap_ = std::move(map);
}

void UIMapSavedPopupMediator::OnActivationCompleted()
{
    UIFullScreenPopupMediator::OnActivationCompleted();
    IUIMapSavedPopupView& view = *View();
    // Each event has a fixed slot, so another activation overwrites the old subscriptions instead
    // of adding to them.
    events_[0] = view.PlayMap().Subscribe([this] { OnPlayMap(); });
    events_[1] = view.CreateAnother().Subscribe([this] { OnCreateAnother(); });
    events_[2] = view.GoHome().Subscribe([this] { OnGomeHome(); });
}

void UIMapSavedPopupMediator::OnDeactivationStarted()
{
    // The subscriptions go before the base class starts deactivating, so a click while the popup
    // closes does not start a second action.
    for (auto& subscription : events_) {
        subscription = {};
    }
    UIFullScreenPopupMediator::OnDeactivationStarted();
}

// Without a saved map, or one without tiles, there is nothing to play: the popup stays.
void UIMapSavedPopupMediator::OnPlayMap()
{
    if (!savedMap_ || savedMap_->Hexes.empty()) {
        Log("OnPlayMap: no saved map to play");
        return;
    }
    // The lobby gets a fresh model with the identity, name, player limit and tiles; the
    // description and victory points keep the model's defaults. The size is not copied from the
    // saved map but worked out from the tiles.
    MapModel map;
    map.MapGuidId = savedMap_->MapGuidId;
    map.MapId = savedMap_->MapId;
    map.Name = savedMap_->Name;
    map.MaxPlayers = savedMap_->MaxPlayers;
    map.Hexes = savedMap_->Hexes;
    // Both maxima start at 0, so negative positions cannot lower them. Tiles at (0, 2), (3, 1) and
    // (1, 4) give 3 columns and 4 rows, the largest x and y, which may come from different tiles.
    float columns = 0;
    float rows = 0;
    for (const auto& hex : map.Hexes) {
        columns = std::max(columns, hex.Position.x);
        rows = std::max(rows, hex.Position.y);
    }
    map.SizeX = BrimholtGameplay::Board::HexCreationExtension::Truncate(columns);
    map.SizeY = BrimholtGameplay::Board::HexCreationExtension::Truncate(rows);
    services_.createLobby(map);
}

void UIMapSavedPopupMediator::OnCommandReceived(const app::LobbyLoadedCmd&)
{
    // The callbacks hold their own copies of the view manager and the function, not `this`,
    // because they go on after this mediator's popup has been told to hide.
    auto viewManager = Context().viewManager;
    auto showLobbyPlayers = services_.showLobbyPlayers;
    viewManager->ShowView<app::views::IUILoadingOverlayMediator>([viewManager, showLobbyPlayers] {
        viewManager->HideAllStackedViews({});
        viewManager->HideView<IUIMapSavedPopupMediator>({}, false);
        viewManager->HideView<IUIMapEditorMediator>({}, false);
        viewManager->ShowView<app::views::IUIMainMenuMediator>();
        // The lobby page is opened from the overlay's hide callback, after the main menu was
        // requested, so that it comes on top of the menu.
        viewManager->HideView<app::views::IUILoadingOverlayMediator>(
            [viewManager, showLobbyPlayers] {
                if (showLobbyPlayers) {
                    showLobbyPlayers(*viewManager);
                }
            },
            false);
    });
}

void UIMapSavedPopupMediator::OnCreateAnother()
{
    auto viewManager = Context().viewManager;
    IUIMapSavedPopupView* view = View();
    viewManager->ShowView<app::views::IUILoadingOverlayMediator>([viewManager, view] {
        // The action is queued on the popup's own view and runs in its Update, so the popup must
        // not be hidden before then; that is why the hiding happens inside the action.
        view->RunNextFrame([viewManager] {
            viewManager->HideAllStackedViews({});
            viewManager->HideView<IUIMapSavedPopupMediator>({}, true);
            // The overlay is hidden only from the editor's show callback, so it covers the change
            // from one editor to the next.
            viewManager->ShowView<IUIMapEditorMediator>(
                [viewManager] { viewManager->HideView<app::views::IUILoadingOverlayMediator>({}, false); });
        });
    });
}

void UIMapSavedPopupMediator::OnGomeHome()
{
    LeaveMapEditorForMainMenu(Context().viewManager, services_.stateMachine);
}

} // namespace gui
