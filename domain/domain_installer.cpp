#include "domain/domain_installer.hpp"

#include "domain/chat/chat_repository.hpp"
#include "domain/game/game_tasks_provider.hpp"
#include "domain/lobby/lobby_repository.hpp"
#include "domain/lobby/lobby_tasks_provider.hpp"
#include "domain/items/game_items_installer.hpp"
#include "domain/meta/game_meta_config_installer.hpp"
#include "domain/settings/settings_installer.hpp"
#include "net/realtime/hubs_installer.hpp"

namespace domain {

void DomainInstaller::InstallBindings(platform::di::Container& container)
{
    net::realtime::HubsInstaller hubs(hubSettings_);
    container.Install(hubs);
    SettingsInstaller settings;
    container.Install(settings);
    // The start-up's lobby interface joins this repository once the local game's options are chosen on screen.
    container.BindSingle<LobbyTasksProvider>([](platform::di::Container& c) {
        return std::make_shared<LobbyTasksProvider>(c.Resolve<app::ITaskService>());
    });
    container.BindSingle<LobbyRepository>([](platform::di::Container& c) {
        return std::make_shared<LobbyRepository>(c.Resolve<net::realtime::IMultiplayerHubController>(),
                                                 c.Resolve<app::ICommandsProvider>(), c.Resolve<LobbyTasksProvider>(),
                                                 c.Resolve<app::ILocalStorageController>());
    });
    if (!container.HasBinding<app::repositories::IChatRepository>()) {
        container.BindSingle<ChatRepository>([](platform::di::Container& c) {
            return std::make_shared<ChatRepository>(c.Resolve<net::realtime::IMultiplayerHubController>(),
                                                    c.Resolve<app::ICommandsProvider>(),
                                                    c.Resolve<app::ILocalStorageController>());
        });
        container.BindAlias<app::repositories::IChatRepository, ChatRepository>();
    }
    container.BindSingle<GameTasksProvider>(
        [](platform::di::Container& c) { return std::make_shared<GameTasksProvider>(c.Resolve<app::ITaskService>()); });
    GameItemsInstaller items;
    container.Install(items);
    GameMetaConfigInstaller metaConfig;
    container.Install(metaConfig);
}

} // namespace domain
