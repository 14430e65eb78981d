/*
 * Connects the map editor and the map saved popup to the view registry. Each gets a function that
 * builds its view template and one that makes its mediator, with services taken from the container
 * unless the setup supplies its own. A received save-success command opens the popup with the
 * saved map's details as payload.
 */
#include "gui/meta/map_editor_screens.hpp"

#include "app/commands/ui_commands.hpp"
#include "app/views/view_service.hpp"
#include "domain/game/game_tasks_provider.hpp"
#include "domain/lobby/lobby_repository.hpp"
#include "gui/board/board_templates.hpp"
#include "gui/keys/game_lobby_players_popup_key.hpp"
#include "gui/meta/profile/own_map_lobby.hpp"

namespace gui {

using BrimholtGameplay::Models::MapModel;
using platform::di::Container;

namespace {

MapEditorServices EditorServicesFrom(Container& c)
{
    MapEditorServices services;
    services.maps = c.Resolve<domain::IMapsRepository>();
    services.metaData = c.Resolve<session::IGameMetaDataService>();
    // The tasks provider is resolved once, when the lambda is made, and kept in it, so a later
    // save does not go back to the container.
    services.saveMap = [tasks = c.Resolve<domain::GameTasksProvider>()](const MapModel& map) { tasks->SaveMap(map); };
    services.stateMachine = c.Resolve<app::states::IAppStateMachine>();
    return services;
}

MapSavedPopupServices PopupServicesFrom(Container& c, std::function<void(IUIViewManager&)> showLobbyPlayers)
{
    MapSavedPopupServices services;
    services.stateMachine = c.Resolve<app::states::IAppStateMachine>();
    // The repository is held by the lambda itself; the popup's mediator sees only a function that
    // takes a map.
    services.createLobby = [lobby = c.Resolve<domain::LobbyRepository>()](const MapModel& map) {
        CreateOwnMapLobby(*lobby, map);
    };
    services.showLobbyPlayers = std::move(showLobbyPlayers);
    return services;
}

} // namespace

std::shared_ptr<const MapEditorLook> MakeMapEditorLook(const board::BoardLook& boardLook,
                                                       std::shared_ptr<const app::config::MetaDataScriptable> metaData,
                                                       board::SpriteResolver sprites, std::function<double()> realTime)
{
    auto look = std::make_shared<MapEditorLook>();
    look->metaData = std::move(metaData);
    look->sprites = std::move(sprites);
    look->layout = boardLook.layout;
    look->seaSprite = boardLook.sprites.sea;
    look->randomSprite = boardLook.sprites.randomTile;
    look->fogSprite = boardLook.sprites.fog;
    look->realTime = std::move(realTime);
    return look;
}

void ShowSavedMapLobby(IUIViewManager& manager)
{
    UIGameLobbyPlayersPopupPayload payload;
    payload.CanChangeMap = false;
    payload.IsRanked = false;
    manager.ShowView<IUIGameLobbyPlayersPopupMediator>({}, payload);
}

// `setup` is taken by value so that defaults can be filled in here. `animations` is captured by
// reference and must outlive the registered template functions.
void RegisterMapEditorScreens(ViewRegistry& registry, UIAnimationProvider& animations, MapEditorScreensSetup setup)
{
    // This default must be settled before the popup services below, whose fallback copies it. A
    // caller that gives its own popupServices has to put showLobbyPlayers into them itself, as the
    // value here is then not used.
    if (!setup.showLobbyPlayers) {
        setup.showLobbyPlayers = ShowSavedMapLobby;
    }
    std::function<MapEditorServices(Container&)> editorServices = setup.editorServices;
    if (!editorServices) {
        editorServices = EditorServicesFrom;
    }
    std::function<MapSavedPopupServices(Container&)> popupServices = setup.popupServices;
    if (!popupServices) {
        popupServices = [show = setup.showLobbyPlayers](Container& c) { return PopupServicesFrom(c, show); };
    }
    // `templates` is a plain pointer, dereferenced when the editor's template is built and not at
    // registration. It must be set, outlive the registry's use of it and hold the EditorHex
    // template by then.
    registry.Register<IUIMapEditorMediator, IUIMapEditorView, UIMapEditorMediator>(
        [&animations, look = setup.look, templates = setup.boardTemplates] {
            return UIMapEditorView::BuildTemplate(animations, look,
                                                  templates->Instantiate(board::BoardTemplates::EditorHex));
        },
        [editorServices](Container& c) {
            // The services are made anew for each mediator, so what they need must be in the
            // container when a mediator is created, not yet when the screens are registered.
            return std::make_shared<UIMapEditorMediator>(MediatorContext::From(c), editorServices(c));
        });
    registry.Register<IUIMapSavedPopupMediator, IUIMapSavedPopupView, UIMapSavedPopupMediator>(
        [&animations] { return UIMapSavedPopupView::BuildTemplate(animations); },
        [popupServices](Container& c) {
            return std::make_shared<UIMapSavedPopupMediator>(MediatorContext::From(c), popupServices(c));
        });
    registry.Receive<app::SaveMapSuccessCmd>([](const app::SaveMapSuccessCmd& command, platform::di::Container& c) {
        c.Resolve<app::views::IViewService>()->ShowView<IUIMapSavedPopupMediator>({}, command.MapDetails);
    });
}

} // namespace gui
