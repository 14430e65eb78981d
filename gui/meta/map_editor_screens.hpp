#pragma once
// The map editor's and the map saved popup's rows of the view table, registered from the composition root; the
// popup opens when a map is saved. The
// editor's board is made from the board's editor hex template, which `boardTemplates` must hold
// (board::RegisterBoardTemplates); the mediators take the maps repository, the game meta-data service, the game
// tasks, the lobby repository and the state machine from the container.
#include <functional>
#include <memory>

#include "gui/board/board_templates.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/meta/map_editor/ui_map_editor_mediator.hpp"
#include "gui/meta/map_saved_popup/ui_map_saved_popup_mediator.hpp"
#include "platform/ui/template_registry.hpp"

namespace gui {

struct MapEditorScreensSetup
{
    std::shared_ptr<const MapEditorLook> look;
    platform::ui::TemplateRegistry* boardTemplates = nullptr;
    // Shows the page of the lobby made on the saved map; ShowSavedMapLobby when none is given.
    std::function<void(IUIViewManager&)> showLobbyPlayers;
    // What the mediators work with; by default the domain's maps repository, game tasks and lobby repository, the
    // game meta-data service and the state machine, from the container.
    std::function<MapEditorServices(platform::di::Container&)> editorServices;
    std::function<MapSavedPopupServices(platform::di::Container&)> popupServices;
};

// The editor's look from the board's designer values and sprites, the configuration assets and the real time since
// start.
std::shared_ptr<const MapEditorLook> MakeMapEditorLook(const board::BoardLook& boardLook,
                                                       std::shared_ptr<const app::config::MetaDataScriptable> metaData,
                                                       board::SpriteResolver sprites, std::function<double()> realTime);

// The lobby players page without a map change, in the normal game mode.
void ShowSavedMapLobby(IUIViewManager& manager);

void RegisterMapEditorScreens(ViewRegistry& registry, UIAnimationProvider& animations, MapEditorScreensSetup setup);

} // namespace gui
