/*
 * Registers how the configuration's repository and service are built, each factory resolving its
 * dependencies from the container it is handed.
 */
#include "domain/meta/game_meta_config_installer.hpp"

#include "domain/meta/game_meta_config_repository.hpp"
#include "domain/meta/game_meta_config_service.hpp"

namespace domain {

using platform::di::Container;

// Order matters for the service: a substitute has to be bound before this runs, or the check below
// finds nothing and the standard one is registered. The repository is bound without such a check.
void GameMetaConfigInstaller::InstallBindings(Container& container)
{
    container.BindSingle<app::repositories::IGameMetaConfigRepository>([](Container& c) {
        return std::make_shared<GameMetaConfigRepository>(c.Resolve<app::ILocalStorageController>(),
                                                          c.Resolve<app::ISessionService>(),
                                                          c.Resolve<app::ICommandsProvider>());
    });
    // A composition root may answer for the back end itself (the start-up's tests script it).
    if (!container.HasBinding<IGameMetaConfigService>()) {
        container.BindSingle<IGameMetaConfigService>(
            [](Container& c) { return std::make_shared<GameMetaConfigService>(c.Resolve<app::ITaskService>()); });
    }
}

} // namespace domain
