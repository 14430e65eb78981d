/*
 * Fills the view table with seven popups. Each registration names the popup's mediator interface,
 * its view interface and its mediator class, and passes two functions: one builds the view's
 * template, the other makes the mediator from the container. What a mediator needs is resolved
 * inside its function, so the services have to be bound by the time that function runs, not when
 * it is written into the table.
 */
#include "gui/meta/lobby_screens.hpp"

#include "gui/meta/chat_popup/ui_chat_popup_mediator.hpp"
#include "gui/meta/game_lobby_players_popup/ui_game_lobby_players_popup_mediator.hpp"
#include "gui/meta/game_lobby_select_map_popup/ui_game_lobby_select_map_popup_mediator.hpp"
#include "gui/meta/game_lobby_settings_popup/ui_game_lobby_settings_popup_mediator.hpp"
#include "gui/meta/join_games_popup/ui_join_games_popup_mediator.hpp"
#include "gui/meta/my_games_popup/ui_my_games_popup_mediator.hpp"
#include "gui/meta/new_game_popup/ui_new_game_popup_mediator.hpp"

namespace gui {

using platform::di::Container;

// The template functions hold animations by reference, so the provider must outlive every use of
// the registry's entries. The clipboard is a shared pointer that the players page's function holds
// a copy of, so the caller may let go of its own.
void RegisterLobbyScreens(ViewRegistry& registry, UIAnimationProvider& animations,
                          std::shared_ptr<platform::input::IClipboard> clipboard)
{
    registry.Register<IUINewGamePopupMediator, IUINewGamePopupView, UINewGamePopupMediator>(
        [&animations] { return UINewGamePopupView::BuildTemplate(animations); },
        [](Container& c) {
            // Every call makes a new mediator, with its context taken from the container passed
            // in. How ILobbyRepository is bound there decides whether the popups act on one and
            // the same lobby.
            return std::make_shared<UINewGamePopupMediator>(MediatorContext::From(c),
                                                            c.Resolve<domain::ILobbyRepository>());
        });
    registry.Register<IUIGameLobbyPlayersPopupMediator, IUIGameLobbyPlayersPopupView, UIGameLobbyPlayersPopupMediator>(
        [&animations] { return UIGameLobbyPlayersPopupView::BuildTemplate(animations); },
        [clipboard](Container& c) {
            // The services are given by position, so this order has to match the members of
            // GameLobbyPlayersServices. Inside braces they are also resolved from left to right.
            // The clipboard is the one entry that comes from the capture and not from the
            // container, and it is copied, so the function can be called again.
            GameLobbyPlayersServices services{c.Resolve<domain::ILobbyRepository>(),
                                              c.Resolve<domain::IGameMapTasks>(),
                                              c.Resolve<app::repositories::IUserRepository>(),
                                              c.Resolve<app::states::IAppStateMachine>(),
                                              c.Resolve<domain::IChatMessages>(),
                                              c.Resolve<platform::async::Scheduler>(),
                                              clipboard};
            return std::make_shared<UIGameLobbyPlayersPopupMediator>(MediatorContext::From(c), std::move(services));
        });
    registry.Register<IUIGameLobbySelectMapPopupMediator, IUIGameLobbySelectMapPopupView,
                      UIGameLobbySelectMapPopupMediator>(
        [&animations] { return UIGameLobbySelectMapPopupView::BuildTemplate(animations); },
        [](Container& c) {
            // This page needs the map tasks besides the lobby, so both must be bound before its
            // mediator can be made.
            return std::make_shared<UIGameLobbySelectMapPopupMediator>(
                MediatorContext::From(c), c.Resolve<domain::ILobbyRepository>(), c.Resolve<domain::IGameMapTasks>());
        });
    registry
        .Register<IUIGameLobbySettingsPopupMediator, IUIGameLobbySettingsPopupView, UIGameLobbySettingsPopupMediator>(
            [&animations] { return UIGameLobbySettingsPopupView::BuildTemplate(animations); },
            [](Container& c) {
                // The settings page works with the lobby repository alone, apart from the context
                // that every mediator here receives.
                return std::make_shared<UIGameLobbySettingsPopupMediator>(MediatorContext::From(c),
                                                                          c.Resolve<domain::ILobbyRepository>());
            });
    registry.Register<IUIJoinGamesPopupMediator, IUIJoinGamesPopupView, UIJoinGamesPopupMediator>(
        [&animations] { return UIJoinGamesPopupView::BuildTemplate(animations); },
        [](Container& c) {
            // The maps repository is optional: the binding is checked before it is resolved, and
            // without one the mediator is made with a null pointer. Code in the mediator that uses
            // the repository therefore has to allow for null, whereas the lobby repository and the
            // scheduler are resolved without such a check.
            return std::make_shared<UIJoinGamesPopupMediator>(
                MediatorContext::From(c), c.Resolve<domain::ILobbyRepository>(),
                c.Resolve<platform::async::Scheduler>(),
                c.HasBinding<domain::IMapsRepository>() ? c.Resolve<domain::IMapsRepository>() : nullptr);
        });
    registry.Register<IUIMyGamesPopupMediator, IUIMyGamesPopupView, UIMyGamesPopupMediator>(
        [&animations] { return UIMyGamesPopupView::BuildTemplate(animations); },
        [](Container& c) {
            // The only mediator here that is not given the lobby repository; it gets the
            // application state machine and the scheduler instead.
            return std::make_shared<UIMyGamesPopupMediator>(MediatorContext::From(c),
                                                            c.Resolve<app::states::IAppStateMachine>(),
                                                            c.Resolve<platform::async::Scheduler>());
        });
    registry.Register<IUIChatPopupMediator, IUIChatPopupView, UIChatPopupMediator>(
        [&animations] { return UIChatPopupView::BuildTemplate(animations); },
        [](Container& c) {
            // Filled by position like the players page's services, so a member added to
            // ChatPopupServices has to be added here in the same place. The local is then moved
            // into the mediator, which takes over these references.
            ChatPopupServices services{c.Resolve<domain::IChatMessages>(), c.Resolve<domain::ILobbyRepository>(),
                                       c.Resolve<app::multiplayer::IChatSender>(),
                                       c.Resolve<app::repositories::IUserRepository>()};
            return std::make_shared<UIChatPopupMediator>(MediatorContext::From(c), std::move(services));
        });
}

} // namespace gui
