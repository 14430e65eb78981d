// The hub front's offer to go back into the live game the back end named in its session notice.
#include <exception>

#include "app/logging/log_utility.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "net/realtime/multiplayer_hub_controller.hpp"
#include "session/game/game_state_payload.hpp"

namespace net::realtime {

using platform::async::Routine;

void MultiplayerHubController::ShowGameReconnect()
{
    app::views::UIPopupModel model;
    model.Title = "Reconnect.";
    model.Message = "Would you like to reconnect to last game?";
    model.CompletionType = app::views::UIPopupCompletionType::Close | app::views::UIPopupCompletionType::Confirm |
                           app::views::UIPopupCompletionType::Cancel;
    std::weak_ptr<int> alive = alive_;
    model.ResultHandler = [this, alive](bool isConfirmed) {
        if (!alive.expired()) {
            OnPlayerSessionConfirm(isConfirmed);
        }
    };
    viewManager_.ShowView<app::views::IUIPopupMediator>({}, std::move(model));
}

void MultiplayerHubController::OnPlayerSessionConfirm(bool isConfirmed)
{
    std::weak_ptr<int> alive = alive_;
    if (isConfirmed) {
        viewManager_.ShowView<app::views::IUILoadingOverlayMediator>([this, alive] {
            if (!alive.expired()) {
                Run(AcceptOffer());
            }
        });
        return;
    }
    // A failed leave keeps the id, so the offer comes again at the next main menu.
    Run(AwaitThen(LeaveGameAsync(), [this, alive](std::exception_ptr failure) {
        if (!failure && !alive.expired()) {
            gameId_.reset();
        }
    }));
}

Routine MultiplayerHubController::AcceptOffer()
{
    co_await scheduler_.NextFrame();
    viewManager_.HideAllStackedViews({});
    viewManager_.HideView<app::views::IUIGameScreenMediator>({}, true);
    viewManager_.HideView<app::views::IUIMainMenuMediator>({}, true);
    co_await scheduler_.NextFrame();
    if (!gameId_) {
        // An earlier answer has used the id meanwhile: there is no game to connect to, so back to the menu.
        app::LogUtility::LogWarning("Reconnect accepted without a live game id.", "");
        appStateMachine_.Enter<app::states::IMainMenuState>();
        co_return;
    }
    appStateMachine_.Enter<app::states::IGameState>(
        std::make_shared<session::GameStatePayload>(session::GameConnectionType::Server));
    bool connected = false;
    try {
        co_await ConnectToGameAsync(*gameId_);
        connected = true;
    } catch (const std::exception&) {
        // Logged by the request; back to the menu, and the id stays for the next offer.
    }
    if (connected) {
        gameId_.reset();
    } else {
        appStateMachine_.Enter<app::states::IMainMenuState>();
    }
}

} // namespace net::realtime
