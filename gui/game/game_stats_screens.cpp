/*
 * Enters three statistics screens in the view table, each with one factory for its view template
 * and one for its mediator, the latter drawing its services from the container. Two command
 * receivers then open the summary and the in-game popup with the statistics the command carries;
 * the details table has no command here, as the summary's mediator opens it. The factories and
 * receivers are closures, so what they capture by reference must outlive their use by the
 * registry.
 */
#include "gui/game/game_stats_screens.hpp"

#include "app/commands/game_commands.hpp"
#include "app/views/lobby_reset.hpp"
#include "app/views/view_service.hpp"
#include "gui/game/game_completed_details_popup/ui_game_completed_details_popup_mediator.hpp"
#include "gui/game/game_completed_popup/ui_game_completed_popup_mediator.hpp"
#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_mediator.hpp"
#include "session/game/game_controller.hpp"

namespace gui {

// The question is answered at the time of each call, not when the function is made, so it reflects
// the connection the controller has then. Holding the controller weakly keeps this function from
// prolonging its life; once the controller is gone the answer is false.
std::function<bool()> IsLocalGameOf(std::weak_ptr<session::IGameController> controller)
{
    return [controller = std::move(controller)] {
        const auto game = controller.lock();
        return game != nullptr && game->Connection() == session::GameConnectionType::Local;
    };
}

void RegisterGameStatsScreens(ViewRegistry& registry, UIAnimationProvider& animations,
                              platform::tween::TweenManager& tweens, PictureSource pictureOf)
{
    // The empty function makes the summary's factory below fall back on the container's game
    // controller.
    RegisterGameStatsScreens(registry, animations, tweens, std::move(pictureOf), {});
}

void RegisterGameStatsScreens(ViewRegistry& registry, UIAnimationProvider& animations,
                              platform::tween::TweenManager& tweens, PictureSource pictureOf,
                              std::function<bool()> isLocalGame)
{
    // The animations and tweens are captured by reference and must stay alive as long as templates
    // can be built; the picture source is copied into each closure.
    registry.Register<IUIGameCompletedPopupMediator, IUIGameCompletedPopupView, UIGameCompletedPopupMediator>(
        [&animations, &tweens, pictureOf] {
            return UIGameCompletedPopupView::BuildTemplate(animations, tweens, pictureOf);
        },
        [isLocalGame = std::move(isLocalGame)](platform::di::Container& c) {
            // Works on a copy, since the captured function is const in this lambda and has to
            // serve later mediators as well. A function given by the caller wins, then the bound
            // controller; with neither it stays empty, and Rematch goes through the server.
            auto local = isLocalGame;
            if (!local && c.HasBinding<session::IGameController>()) {
                local = IsLocalGameOf(c.Resolve<session::IGameController>());
            }
            // Filled by position, so the order must match the members of GameCompletedServices.
            // The scheduler is passed as a plain pointer that does not keep it alive: it has to
            // outlast the mediator.
            GameCompletedServices services{c.Resolve<app::repositories::IUserRepository>(),
                                           c.Resolve<app::states::IAppStateMachine>(),
                                           c.Resolve<platform::async::Scheduler>().get(), std::move(local)};
            return std::make_shared<UIGameCompletedPopupMediator>(MediatorContext::From(c), std::move(services));
        });
    registry.Register<IUIGameCompletedDetailsPopupMediator, IUIGameCompletedDetailsPopupView,
                      UIGameCompletedDetailsPopupMediator>(
        [&animations, pictureOf] { return UIGameCompletedDetailsPopupView::BuildTemplate(animations, pictureOf); },
        [pictureOf](platform::di::Container& c) {
            GameCompletedDetailsServices services{c.Resolve<app::repositories::IUserRepository>(),
                                                  c.Resolve<session::IGameMetaDataService>(), pictureOf};
            return std::make_shared<UIGameCompletedDetailsPopupMediator>(MediatorContext::From(c), std::move(services));
        });
    registry.Register<IUIInGameStatsPopupMediator, IUIInGameStatsPopupView, UIInGameStatsPopupMediator>(
        [&animations, &tweens, pictureOf] {
            return UIInGameStatsPopupView::BuildTemplate(animations, tweens, pictureOf);
        },
        [](platform::di::Container& c) {
            // The lobby repository is optional here and handed on as null when unbound, whereas
            // the user repository is resolved without asking.
            InGameStatsServices services{c.Resolve<app::repositories::IUserRepository>(),
                                         c.HasBinding<app::repositories::ILobbyRepository>()
                                             ? c.Resolve<app::repositories::ILobbyRepository>()
                                             : nullptr};
            return std::make_shared<UIInGameStatsPopupMediator>(MediatorContext::From(c), std::move(services));
        });
    // The end of a game ends its lobby too; a second end leaves the summary as it is.
    registry.Receive<app::GameCompleteCmd>([](const app::GameCompleteCmd& command, platform::di::Container& c) {
        c.Resolve<app::views::ILobbyReset>()->ResetLobby();
        c.Resolve<app::views::IViewService>()->ShowView<IUIGameCompletedPopupMediator>({}, command.Stats);
    });
    // Only shows the popup: the game goes on, so the lobby is left alone.
    registry.Receive<app::GameStatsCmd>([](const app::GameStatsCmd& command, platform::di::Container& c) {
        c.Resolve<app::views::IViewService>()->ShowView<IUIInGameStatsPopupMediator>({}, command.Stats);
    });
}

} // namespace gui
