/*
 * Binds the item repository behind its interface and the tasks provider that starts selections.
 */
#include "domain/items/game_items_installer.hpp"

#include "domain/items/game_item_tasks_provider.hpp"

namespace domain {

using platform::di::Container;

void GameItemsInstaller::InstallBindings(Container& container)
{
    // SelectGameItemTask resolves this interface when it is built, so selecting an item fails to
    // find its repository without this binding.
    container.BindSingle<IGameItemRepository>([](Container& c) {
        return std::make_shared<GameItemRepository>(
            c.Resolve<app::ILocalStorageController>(), c.Resolve<app::ISessionService>(),
            c.Resolve<app::ICommandsProvider>(), c.Resolve<session::IEngineConsole>());
    });
    container.BindSingle<GameItemTasksProvider>(
        [](Container& c) { return std::make_shared<GameItemTasksProvider>(c.Resolve<app::ITaskService>()); });
}

} // namespace domain
