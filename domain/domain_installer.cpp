/*
 * Fills the container with the domain's providers, repositories and sub-installers, then builds
 * the few objects that must exist from the start. InstallBindings registers factories that resolve
 * their dependencies from the container they are handed, so those objects are tied together only
 * when something is resolved. The app's lobby repository, lobby reset and chat repository are
 * bound here only if nothing bound them earlier, which lets another implementation take their
 * place. Create comes after every installation, because its resolves reach across bindings.
 */
#include "domain/domain_installer.hpp"

#include "app/views/lobby_reset.hpp"

#include "domain/chat/chat_repository.hpp"
#include "domain/chat/hub_chat_sender.hpp"
#include "domain/game/game_tasks_provider.hpp"
#include "domain/items/game_items_installer.hpp"
#include "domain/lobby/lobby_repository.hpp"
#include "domain/lobby/lobby_tasks_provider.hpp"
#include "domain/login/login_installer.hpp"
#include "domain/login/login_tasks.hpp"
#include "domain/maps/map_installer.hpp"
#include "domain/meta/game_meta_config_installer.hpp"
#include "domain/settings/settings_installer.hpp"
#include "domain/user/profile_tasks_provider.hpp"
#include "domain/user/user_installer.hpp"
#include "domain/user/user_profile_installer.hpp"
#include "domain/user/user_tasks_provider.hpp"
#include "net/realtime/hubs_installer.hpp"

namespace domain {

namespace {

// Holds the container in place of the lobby repository, which breaks the construction cycle. The
// reference does not own, so the container must outlive this object.
class DeferredLobbyReset final : public app::views::ILobbyReset
{
  public:
    explicit DeferredLobbyReset(platform::di::Container& container) : container_(container) {}
    // Resolving inside the call, not in the constructor, is what puts off building
    // LobbyRepository; moving it up would bring the cycle back.
    void ResetLobby() override { container_.Resolve<LobbyRepository>()->ResetLobby(); }

  private:
    platform::di::Container& container_;
};

} // namespace

using platform::di::Container;

void DomainInstaller::InstallBindings(Container& container)
{
    container.BindSingle<UserTasksProvider>(
        [](Container& c) { return std::make_shared<UserTasksProvider>(c.Resolve<app::ITaskService>()); });
    container.BindSingle<ProfileTasksProvider>([](Container& c) {
        return std::make_shared<ProfileTasksProvider>(c.Resolve<app::ITaskService>(),
                                                      *c.Resolve<app::ICommandsProvider>());
    });
    if (!assets_.empty()) {
        MapInstaller maps(assets_);
        container.Install(maps);
    }
    net::realtime::HubsInstaller hubs(hubSettings_);
    container.Install(hubs);
    LoginInstaller login;
    container.Install(login);
    UserProfileInstaller profile;
    container.Install(profile);
    UserInstaller user;
    container.Install(user);
    SettingsInstaller settings;
    container.Install(settings);
    container.BindSingle<LobbyTasksProvider>([](platform::di::Container& c) {
        return std::make_shared<LobbyTasksProvider>(c.Resolve<app::ITaskService>());
    });
    container.BindSingle<LobbyRepository>([](platform::di::Container& c) {
        return std::make_shared<LobbyRepository>(c.Resolve<app::multiplayer::IMultiplayerHubController>(),
                                                 c.Resolve<app::ICommandsProvider>(), c.Resolve<LobbyTasksProvider>(),
                                                 c.Resolve<app::ILocalStorageController>());
    });
    container.BindAlias<ILobbyRepository, LobbyRepository>();
    // The start-up, the game state and the screens' lobby reset all mean the lobby the player is in. The view
    // service holds the reset and the hub's controller holds the view service, so the reset finds the repository
    // when it is first used.
    if (!container.HasBinding<app::repositories::ILobbyRepository>()) {
        container.BindAlias<app::repositories::ILobbyRepository, LobbyRepository>();
    }
    // A reset bound before this installer runs is kept, so the order in which the installers run
    // decides which one the screens get.
    if (!container.HasBinding<app::views::ILobbyReset>()) {
        container.BindSingle<app::views::ILobbyReset>(
            [](platform::di::Container& c) { return std::make_shared<DeferredLobbyReset>(c); });
    }
    container.BindSingle<app::multiplayer::IChatSender>([](platform::di::Container& c) {
        return std::make_shared<HubChatSender>(c.Resolve<app::multiplayer::IMultiplayerHubController>());
    });
    // The test on IChatRepository decides for all three bindings in this block: if it is already
    // bound, neither ChatRepository nor IChatMessages is registered here, and whoever bound it
    // must supply IChatMessages too if something asks for it.
    if (!container.HasBinding<app::repositories::IChatRepository>()) {
        container.BindSingle<ChatRepository>([](platform::di::Container& c) {
            return std::make_shared<ChatRepository>(c.Resolve<app::multiplayer::IMultiplayerHubController>(),
                                                    c.Resolve<app::ICommandsProvider>(),
                                                    c.Resolve<app::ILocalStorageController>());
        });
        container.BindAlias<app::repositories::IChatRepository, ChatRepository>();
        // Both aliases lead to the one ChatRepository, so the lines read through IChatMessages are
        // the ones its Initialize subscribed for.
        container.BindAlias<IChatMessages, ChatRepository>();
    }
    container.BindSingle<GameTasksProvider>(
        [](platform::di::Container& c) { return std::make_shared<GameTasksProvider>(c.Resolve<app::ITaskService>()); });
    // The lobby's pages depend on this narrow interface only; the history calls and SaveMap need
    // the concrete provider.
    container.BindAlias<IGameMapTasks, GameTasksProvider>();
    GameItemsInstaller items;
    container.Install(items);
    GameMetaConfigInstaller metaConfig;
    container.Install(metaConfig);
}

// These resolves are made for the effect of construction. The returned pointers are dropped, and
// the single bindings keep the instances.
void DomainInstaller::Create(Container& container)
{
    net::realtime::HubsInstaller::Create(container);
    container.Resolve<ProfileTasksProvider>();
    container.Resolve<LoginTasksProvider>(); // hears that the back end has ended the session
}

} // namespace domain
