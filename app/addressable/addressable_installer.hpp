#pragma once
// Binds the loader, the service, the controller and the task provider, each as one shared instance. The loader
// reads below the assets folder given here; the preload task is made by the task service for each run.
#include "platform/di/container.hpp"

#include <filesystem>

namespace app::addressable {

class AddressableInstaller final : public platform::di::IInstaller
{
  public:
    explicit AddressableInstaller(std::filesystem::path assetsRoot) : assetsRoot_(std::move(assetsRoot)) {}

    // Needs the scheduler (for its dispatcher), the bus, the task service and the build environment bound.
    void InstallBindings(platform::di::Container& container) override;

  private:
    std::filesystem::path assetsRoot_;
};

} // namespace app::addressable
