/*
 * Registers the settings repository under its interface and the tasks provider under its concrete
 * class, with factories that resolve what they need from the container passed in.
 */
#include "domain/settings/settings_installer.hpp"

#include "domain/settings/settings_repository.hpp"
#include "domain/settings/settings_tasks_provider.hpp"

namespace domain {

using platform::di::Container;

void SettingsInstaller::InstallBindings(Container& container)
{
    container.BindSingle<app::ISettingsRepository>([](Container& c) {
        return std::make_shared<SettingsRepository>(c.Resolve<app::ILocalStorageController>(),
                                                    c.Resolve<app::ISessionService>(),
                                                    c.Resolve<app::ICommandsProvider>());
    });
    container.BindSingle<SettingsTasksProvider>(
        [](Container& c) { return std::make_shared<SettingsTasksProvider>(c.Resolve<app::ITaskService>()); });
    // An alias instead of a second binding, so code asking for the interface and code asking for
    // the class share one provider.
    container.BindAlias<app::repositories::ISettingsTasksProvider, SettingsTasksProvider>();
}

} // namespace domain
