#pragma once
// Binds the environment of the setup's default type as the one BuildEnvironment, with the platform's persistent
// data folder of the application filled in.
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/environment/build_environment.hpp"
#include "platform/di/container.hpp"

namespace app {

class BuildInstaller final : public platform::di::IInstaller
{
  public:
    BuildInstaller(BuildEnvironmentSetup setup, std::filesystem::path persistentDataPath)
        : setup_(std::move(setup)), persistentDataPath_(std::move(persistentDataPath))
    {
    }

    // Throws std::runtime_error when the setup has no environment of its default type: nothing can start.
    void InstallBindings(platform::di::Container& container) override
    {
        const auto* environment = setup_.GetBuildEnvironment();
        if (environment == nullptr) {
            throw std::runtime_error("No build environment of the default type " +
                                     ToString(setup_.DefaultBuildEnvironmentType));
        }
        auto bound = std::make_shared<BuildEnvironment>(*environment);
        bound->PersistentDataPath = persistentDataPath_;
        container.BindInstance<BuildEnvironment>(std::move(bound));
    }

  private:
    BuildEnvironmentSetup setup_;
    std::filesystem::path persistentDataPath_;
};

} // namespace app
