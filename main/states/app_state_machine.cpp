/*
 * Binds the state keys to the classes made for them and handles the wish to quit, which passes
 * through a popup before the frame loop is stopped. The view service and the frame loop are
 * resolved from the container at the moment of use, not held as members.
 */
#include "main/states/app_state_machine.hpp"

#include "app/states/state_keys.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "app/views/view_service.hpp"
#include "main/states/app_initialize_state.hpp"
#include "main/states/game_state.hpp"
#include "main/states/main_menu_state.hpp"
#include "main/states/register_state.hpp"
#include "platform/frame/frame_loop.hpp"

namespace client {

using namespace app::states;
using app::views::UIPopupCompletionType;

void AppStateMachine::SetConfigurations()
{
    // A key can be added once; a repeated one throws out of Initialize.
    Add<IInitializeState, InitializeState>();
    Add<IMainMenuState, MainMenuState>();
    Add<IRegisterState, RegisterState>();
    Add<IGameState, GameState>();
}

void AppStateMachine::Quit()
{
    app::views::UIPopupModel model;
    model.Title = "Exit the application.";
    model.Message = "Are you sure you want to exit the application?";
    model.CompletionType =
        UIPopupCompletionType::Close | UIPopupCompletionType::Confirm | UIPopupCompletionType::Cancel;
    // The machine lives as long as the container, which outlives every popup.
    model.ResultHandler = [this](bool confirmed) { OnConfirmExit(confirmed); };
    container_.Resolve<app::views::IViewService>()->ShowView<app::views::IUIPopupMediator>({}, std::move(model));
}

void AppStateMachine::OnConfirmExit(bool confirmed)
{
    // Without a confirmation nothing happens and the current state carries on.
    if (confirmed) {
        container_.Resolve<platform::frame::FrameLoop>()->Quit();
    }
}

} // namespace client
