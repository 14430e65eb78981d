#pragma once
// The way home from the map editor: behind the loading overlay every popup closes, the editor hides and the main
// menu is entered afresh.
#include <memory>

#include "app/states/app_state_machine_interface.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/keys/map_editor_key.hpp"

namespace gui {

inline void LeaveMapEditorForMainMenu(std::shared_ptr<IUIViewManager> viewManager,
                                      std::shared_ptr<app::states::IAppStateMachine> stateMachine)
{
    viewManager->ShowView<app::views::IUILoadingOverlayMediator>([viewManager, stateMachine] {
        viewManager->HideAllStackedViews({});
        viewManager->HideView<IUIMapEditorMediator>({}, true);
        stateMachine->Enter<app::states::IMainMenuState>();
    });
}

} // namespace gui
