/*
 * Binds the asset loading chain from the bottom up: the service is built on the loader, and the
 * controller on the service and the bus. Each factory resolves what it needs when the container
 * calls it.
 */
#include "app/addressable/addressable_installer.hpp"

#include "app/addressable/addressable_preload_task.hpp"
#include "platform/async/scheduler.hpp"

namespace app::addressable {

void AddressableInstaller::InstallBindings(platform::di::Container& container)
{
    // Copies the folder into the factory instead of capturing the installer, which may be a
    // short-lived local, as TaskInstaller is in CommonInstaller.
    container.BindSingle<platform::assets::AddressLoader>([root = assetsRoot_](platform::di::Container& c) {
        return std::make_shared<platform::assets::AddressLoader>(root,
                                                                 c.Resolve<platform::async::Scheduler>()->Dispatcher());
    });
    container.BindSingle<IAddressableService>([](platform::di::Container& c) {
        return std::make_shared<AddressableService>(c.Resolve<platform::assets::AddressLoader>());
    });
    container.BindSingle<IAddressableController>([](platform::di::Container& c) {
        return std::make_shared<AddressableController>(c.Resolve<ICommandsProvider>(),
                                                       c.Resolve<IAddressableService>());
    });
    container.BindSingle<AddressableTaskProvider>([](platform::di::Container& c) {
        return std::make_shared<AddressableTaskProvider>(c.Resolve<ITaskService>());
    });
}

} // namespace app::addressable
