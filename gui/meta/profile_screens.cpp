/*
 * Connects the profile popups to the view registry and gathers the services their mediators work
 * with. Each registration pairs a factory for the view's node template with a factory for the
 * mediator, and both run later than the registration itself. The mediator factories share one
 * services function, either the caller's or ProfileServicesFrom, and call it with the container
 * they are handed.
 */
#include "gui/meta/profile_screens.hpp"

#include "domain/game/game_tasks_provider.hpp"
#include "domain/items/game_item_tasks_provider.hpp"
#include "domain/login/login_tasks.hpp"
#include "domain/user/profile_tasks_provider.hpp"
#include "domain/user/user_tasks_provider.hpp"
#include "gui/meta/account_deletion_popup/ui_account_deletion_popup_mediator.hpp"
#include "gui/meta/guest_player_profile_popup/ui_guest_player_profile_popup_mediator.hpp"
#include "gui/meta/my_player_profile_popup/ui_my_player_profile_popup_mediator.hpp"
#include "gui/meta/other_player_profile_popup/ui_other_player_profile_popup_mediator.hpp"
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_popup_mediator.hpp"
#include "gui/meta/player_profile_maps_popup/ui_player_profile_maps_popup_mediator.hpp"
#include "gui/meta/profile_item_avatar_popup/ui_profile_item_avatar_popup_mediator.hpp"

namespace gui {

using platform::di::Container;

// Repositories and services are handed over as resolved, while the task providers are wrapped in
// callbacks, so a mediator can start a task without knowing the provider's type. Everything is
// resolved here at once, so each binding must exist even if the popup in question uses only a few
// of them.
ProfileServices ProfileServicesFrom(Container& c)
{
    ProfileServices services;
    services.users = c.Resolve<app::repositories::IUserRepository>();
    services.metaData = c.Resolve<session::IGameMetaDataService>();
    services.mapTasks = c.Resolve<domain::IGameMapTasks>();
    services.lobby = c.Resolve<domain::ILobbyRepository>();
    services.stateMachine = c.Resolve<app::states::IAppStateMachine>();
    auto profile = c.Resolve<domain::ProfileTasksProvider>();
    // The callbacks capture the provider by value, because they are called after this function and
    // its local variable are gone.
    services.changeUsername = [profile](const std::string& name) { profile->ChangeUsername(name); };
    services.updateCity = [profile](const std::string& city) { profile->UpdateCity(city); };
    services.updateColor = [profile](const contract::Guid& color) { profile->UpdateColor(color); };
    services.logout = [login = c.Resolve<domain::LoginTasksProvider>()] { login->Logout(); };
    auto account = c.Resolve<domain::UserTasksProvider>();
    services.deletePlayer = [account] { account->DeletePlayer(); };
    services.cancelAccountDeletion = [account] { account->CancelAccountDeletion(); };
    services.getGamesHistory = [games = c.Resolve<domain::GameTasksProvider>()] { games->GetPlayerGamesHistory(); };
    // An avatar is chosen as a game item: the avatar's id goes unchanged to SelectGameItem.
    services.selectAvatar = [items = c.Resolve<domain::GameItemTasksProvider>()](const contract::Guid& avatar) {
        items->SelectGameItem(avatar);
    };
    return services;
}

void RegisterProfileScreens(ViewRegistry& registry, UIAnimationProvider& animations, ProfileScreensSetup setup)
{
    std::function<ProfileServices(Container&)> services = setup.services;
    // An empty function means the caller wants the container's own services; calling it unset
    // inside a factory would throw std::bad_function_call.
    if (!services) {
        services = ProfileServicesFrom;
    }
    // The factories below keep their own copies of the picture source and the services function,
    // as they outlive this call. The animation provider is captured by reference instead, so it
    // must live as long as any template may still be built.
    const PictureSource pictures = setup.pictures;
    registry.Register<IUIMyPlayerProfilePopupMediator, IUIMyPlayerProfilePopupView, UIMyPlayerProfilePopupMediator>(
        [&animations, pictures] { return UIMyPlayerProfilePopupView::BuildTemplate(animations, pictures); },
        [services](Container& c) {
            // The services are gathered anew for each mediator, so nothing is resolved from the
            // container during registration.
            return std::make_shared<UIMyPlayerProfilePopupMediator>(MediatorContext::From(c), services(c));
        });
    registry.Register<IUIGuestPlayerProfilePopupMediator, IUIGuestPlayerProfilePopupView,
                      UIGuestPlayerProfilePopupMediator>(
        [&animations, pictures] { return UIGuestPlayerProfilePopupView::BuildTemplate(animations, pictures); },
        [services](Container& c) {
            return std::make_shared<UIGuestPlayerProfilePopupMediator>(MediatorContext::From(c), services(c));
        });
    registry.Register<IUIOtherPlayerProfilePopupMediator, IUIOtherPlayerProfilePopupView,
                      UIOtherPlayerProfilePopupMediator>(
        [&animations, pictures] { return UIOtherPlayerProfilePopupView::BuildTemplate(animations, pictures); },
        [services](Container& c) {
            // This mediator receives the meta data alone, yet the whole set is still gathered to
            // get it, so the default function needs all its bindings here too.
            return std::make_shared<UIOtherPlayerProfilePopupMediator>(MediatorContext::From(c), services(c).metaData);
        });
    registry.Register<IUIPlayerProfileHistoryPopupMediator, IUIPlayerProfileHistoryPopupView,
                      UIPlayerProfileHistoryPopupMediator>(
        [&animations, pictures] { return UIPlayerProfileHistoryPopupView::BuildTemplate(animations, pictures); },
        [services](Container& c) {
            return std::make_shared<UIPlayerProfileHistoryPopupMediator>(MediatorContext::From(c), services(c));
        });
    // The template takes no picture source, so only the animations are captured.
    registry
        .Register<IUIPlayerProfileMapsPopupMediator, IUIPlayerProfileMapsPopupView, UIPlayerProfileMapsPopupMediator>(
            [&animations] { return UIPlayerProfileMapsPopupView::BuildTemplate(animations); },
            [services](Container& c) {
                return std::make_shared<UIPlayerProfileMapsPopupMediator>(MediatorContext::From(c), services(c));
            });
    // Built without pictures as well, but its mediator gets the full set of services.
    registry.Register<IUIAccountDeletionPopupMediator, IUIAccountDeletionPopupView, UIAccountDeletionPopupMediator>(
        [&animations] { return UIAccountDeletionPopupView::BuildTemplate(animations); },
        [services](Container& c) {
            return std::make_shared<UIAccountDeletionPopupMediator>(MediatorContext::From(c), services(c));
        });
    // The picture source serves both the cells and the large picture of the marked avatar.
    registry
        .Register<IUIProfileItemAvatarPopupMediator, IUIProfileItemAvatarPopupView, UIProfileItemAvatarPopupMediator>(
            [&animations, pictures] { return UIProfileItemAvatarPopupView::BuildTemplate(animations, pictures); },
            [services](Container& c) {
                // The picker's mediator uses users, metaData and selectAvatar without checking
                // them, so a services function supplied by the caller has to fill these three.
                return std::make_shared<UIProfileItemAvatarPopupMediator>(MediatorContext::From(c), services(c));
            });
}

} // namespace gui
