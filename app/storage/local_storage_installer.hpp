#pragma once
// The save file, the session cache and the local storage controller, single instances for the application's
// lifetime. Needs BuildEnvironment, IProtectedStorage and ICommandsProvider bound before.
#include "app/storage/local_storage_controller.hpp"
#include "platform/di/container.hpp"

namespace app {

class LocalStorageInstaller final : public platform::di::IInstaller
{
public:
    void InstallBindings(platform::di::Container& container) override
    {
        using platform::di::Container;
        container.BindSingle<IGameDataSaveService>([](Container& c) {
            return std::make_shared<FileGameDataSaveService>(c.Resolve<BuildEnvironment>(),
                                                             c.Resolve<platform::storage::IProtectedStorage>());
        });
        container.BindSingle<ISessionService>([](Container&) { return std::make_shared<InMemorySessionService>(); });
        container.BindSingle<ILocalStorageController>([](Container& c) {
            return std::make_shared<LocalStorageController>(c.Resolve<ICommandsProvider>(),
                                                            c.Resolve<ISessionService>(),
                                                            c.Resolve<IGameDataSaveService>());
        });
    }
};

}  // namespace app
