/*
 * Runs a chain of view callbacks: the overlay is shown, the old views are cleared and the menu
 * opened behind it, the overlay is hidden, and a reconnect may be offered. Both callbacks lock the
 * state anew, so the chain ends quietly where the state is gone.
 */
#include "main/states/main_menu_state.hpp"

#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"

namespace client {

using namespace app::views;

MainMenuState::MainMenuState(platform::di::Container& container)
    : viewService_(container.Resolve<IViewService>()),
      hubController_(container.Resolve<app::multiplayer::IMultiplayerHubController>())
{
}

void MainMenuState::OnEnter(std::shared_ptr<const app::states::IPayload>)
{
    const auto self = WeakSelf(this);
    viewService_->ShowView<IUILoadingOverlayMediator>([self] {
        const auto me = self.lock();
        if (!me) {
            return;
        }
        auto& views = *me->viewService_;
        views.HideAllStackedViews({});
        views.HideView<IUIGameScreenMediator>({}, true);
        views.ShowView<IUIMainMenuMediator>();
        views.HideView<IUILoadingOverlayMediator>(
            [self] {
                const auto hidden = self.lock();
                // Asked only after the overlay is hidden, so it cannot cover the offer; without a
                // game id the menu simply stays.
                if (hidden && hidden->hubController_->HasGameId()) {
                    hidden->hubController_->ShowGameReconnect();
                }
            },
            false);
    });
}

} // namespace client
