#pragma once
// The save file, the session cache and the local storage controller, single instances for the application's
// lifetime. Needs BuildEnvironment and ICommandsProvider bound before; binds the protected storage of secrets
// (the desktop keyring when a Secret Service runs, else a file readable only by its owner in the data folder)
// unless the composition root bound one; what goes wrong in it is a warning of the local storage's log group.
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "platform/di/container.hpp"
#include "platform/storage/keyring/keyring_storage.hpp"
#include "platform/storage/protected_storage.hpp"

namespace app {

class SaveInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override
    {
        using platform::di::Container;
        if (!container.HasBinding<platform::storage::IProtectedStorage>()) {
            container.BindSingle<platform::storage::IProtectedStorage>([](Container& c) {
                const auto folder = c.Resolve<BuildEnvironment>()->GetDataPath();
                return platform::storage::OpenProtectedStorage(
                    folder / "credentials.json", nullptr, [](const std::string& warning) {
                        LogUtility::LogWarning(warning, ToString(LogGroupType::LocalStorage));
                    });
            });
        }
        container.BindSingle<IGameDataSaveService>([](Container& c) {
            return std::make_shared<FileGameDataSaveService>(c.Resolve<BuildEnvironment>(),
                                                             c.Resolve<platform::storage::IProtectedStorage>());
        });
    }
};

class SessionInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.BindSingle<ISessionService>(
            [](platform::di::Container&) { return std::make_shared<InMemorySessionService>(); });
    }
};

class LocalStorageInstaller final : public platform::di::IInstaller
{
  public:
    void InstallBindings(platform::di::Container& container) override
    {
        SaveInstaller save;
        container.Install(save);
        SessionInstaller session;
        container.Install(session);
        container.BindSingle<ILocalStorageController>([](platform::di::Container& c) {
            return std::make_shared<LocalStorageController>(
                c.Resolve<ICommandsProvider>(), c.Resolve<ISessionService>(), c.Resolve<IGameDataSaveService>());
        });
    }
};

} // namespace app
