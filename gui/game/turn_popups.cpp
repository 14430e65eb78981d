/*
 * Fills the view table with four popups and ties one command to the last of them. Each row joins a
 * key, its view and its mediator with two factories: one builds the view's template from the
 * captured animations and, except for the menu, pictures; the other makes the mediator from the
 * container it is handed. The mediator factories capture nothing, so their services are looked up
 * when they run, not at registration.
 */
#include "gui/game/turn_popups.hpp"

#include "app/commands/game_commands.hpp"
#include "app/views/view_service.hpp"
#include "session/client/client_game_service.hpp"

#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_mediator.hpp"
#include "gui/game/burger_menu_popup/burger_menu_popup_mediator.hpp"
#include "gui/game/island_explorer_popup/island_explorer_popup_mediator.hpp"
#include "gui/game/raid_target_popup/raid_target_popup_mediator.hpp"

namespace gui {

// The template factories hold animations by reference, so it must outlive any call to them;
// pictures is copied into each factory that uses it.
void RegisterTurnPopups(ViewRegistry& registry, UIAnimationProvider& animations, PictureSource pictures)
{
    registry.Register<IUIBarbariansRaidPopupMediator, IUIBarbariansRaidPopupView, UIBarbariansRaidPopupMediator>(
        [&animations, pictures] { return UIBarbariansRaidPopupView::BuildTemplate(animations, pictures); },
        [](platform::di::Container& c) {
            std::shared_ptr<platform::async::Scheduler> scheduler;
            // Without a binding the pointer stays null and the mediator is made with a null
            // scheduler.
            if (c.HasBinding<platform::async::Scheduler>()) {
                scheduler = c.Resolve<platform::async::Scheduler>();
            }
            return std::make_shared<UIBarbariansRaidPopupMediator>(MediatorContext::From(c), std::move(scheduler));
        });
    registry.Register<IUIPlayerRaidSelectionMediator, IUIPlayerRaidSelectionView, UIPlayerRaidSelectionMediator>(
        [&animations, pictures] { return UIPlayerRaidSelectionView::BuildTemplate(animations, pictures); },
        [](platform::di::Container& c) {
            return std::make_shared<UIPlayerRaidSelectionMediator>(MediatorContext::From(c));
        });
    registry.Register<IUIBurgerMenuPopupMediator, IUIBurgerMenuPopupView, UIBurgerMenuPopupMediator>(
        [&animations] { return UIBurgerMenuPopupView::BuildTemplate(animations); },
        [](platform::di::Container& c) {
            // Both settings services are resolved without a HasBinding check, unlike the scheduler
            // above.
            return std::make_shared<UIBurgerMenuPopupMediator>(MediatorContext::From(c),
                                                               c.Resolve<app::ISettingsRepository>(),
                                                               c.Resolve<app::repositories::ISettingsTasksProvider>());
        });
    registry.Register<IUIIslandExplorerPopupMediator, IUIIslandExplorerPopupView, UIIslandExplorerPopupMediator>(
        [&animations, pictures] { return UIIslandExplorerPopupView::BuildTemplate(animations, pictures); },
        [](platform::di::Container& c) {
            return std::make_shared<UIIslandExplorerPopupMediator>(MediatorContext::From(c));
        });
    registry.Receive<app::IslandExploredCmd>([](const app::IslandExploredCmd& command, platform::di::Container& c) {
        if (command.PlayerId == c.Resolve<session::IClientGameService>()->MyPlayerId()) {
            // The id goes along as the payload the popup's key declares.
            c.Resolve<app::views::IViewService>()->ShowView<IUIIslandExplorerPopupMediator>({}, command.PlayerId);
        }
    });
}

} // namespace gui
