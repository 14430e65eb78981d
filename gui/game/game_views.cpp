/*
 * Enters the HUD and the build popup in the view table and answers two commands of a running
 * match. Each view has a factory for its template and one that gathers the mediator's services
 * from the container when a mediator is made, so the bindings are needed by then. The install
 * settings are copied into the closures, while the registry and the animations are held by
 * reference and must outlive them.
 */
#include "gui/game/game_views.hpp"

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/views/view_service.hpp"
#include "gui/game/build_popup/ui_build_popup_mediator.hpp"
#include "gui/game/hud/ui_game_hud_mediator.hpp"
#include "gui/game/hud/ui_game_hud_view.hpp"

namespace gui {

void RegisterGameViews(ViewRegistry& registry, UIAnimationProvider& animations, GameViewsInstall install)
{
    registry.Register<IUIGameHudMediator, hud::IUIGameHudView, hud::UIGameHudMediator>(
        [&animations, install] {
            // templates is a plain pointer inside the copied settings, so the template registry
            // itself is not copied and must still exist when this runs.
            return hud::UIGameHudView::BuildTemplate(animations, install.templates, install.pictureOf);
        },
        [&registry, install](platform::di::Container& c) {
            hud::GameHudServices services;
            services.metaData = c.Resolve<session::IGameMetaDataService>();
            services.controller = c.Resolve<session::IGameController>();
            services.game = c.Resolve<session::IClientGameService>();
            // The one service that may be missing: without a binding, focus keeps its default. The
            // others are resolved unconditionally.
            if (c.HasBinding<camera::IGameplayFocusController>()) {
                services.focus = c.Resolve<camera::IGameplayFocusController>();
            }
            services.users = c.Resolve<app::repositories::IUserRepository>();
            services.lobby = c.Resolve<app::repositories::ILobbyRepository>();
            services.unreadCount = install.unreadCount;
            // Asks the live registry at each call, so views registered after this one are found
            // too. This is why the registry is captured by reference.
            services.isRegistered = [&registry](std::type_index key) { return registry.Has(key); };
            services.pictureOf = install.pictureOf;
            services.scheduler = c.Resolve<platform::async::Scheduler>().get();
            return std::make_shared<hud::UIGameHudMediator>(MediatorContext::From(c), std::move(services));
        });
    registry.Register<IUIBuildPopupMediator, build_popup::IUIBuildPopupView, build_popup::UIBuildPopupMediator>(
        [&animations, install] { return build_popup::UIBuildPopupView::BuildTemplate(animations, install.pictureOf); },
        [](platform::di::Container& c) {
            // Positional as well: the four services must stay in the order of the struct's
            // members.
            build_popup::BuildPopupServices services{
                c.Resolve<session::IGameController>(), c.Resolve<session::IGameMetaDataService>(),
                c.Resolve<session::IClientGameService>(), c.Resolve<BrimholtGameplay::ITradingLogic>()};
            return std::make_shared<build_popup::UIBuildPopupMediator>(MediatorContext::From(c), std::move(services));
        });
    // The end of my round closes every popup, their result handlers untold; a server that disables me ends my game.
    registry.Receive<app::MyPlayerRoundCompleteUICmd>(
        [](const app::MyPlayerRoundCompleteUICmd&, platform::di::Container& c) {
            c.Resolve<app::views::IViewService>()->HideAllStackedViews({});
        });
    registry.Receive<app::PlayerDisabledCmd>([](const app::PlayerDisabledCmd& command, platform::di::Container& c) {
        // The command can name another player, whose disabling must not end this game. For the
        // local player an exit command is published, and the leaving itself is left to whoever
        // receives that.
        if (command.PlayerId == c.Resolve<session::IClientGameService>()->MyPlayerId()) {
            c.Resolve<app::ICommandsProvider>()->PublishCommand(app::ExitGameCmd{});
        }
    });
}

} // namespace gui
