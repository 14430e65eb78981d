#pragma once
#include <filesystem>

#include "platform/di/container.hpp"

namespace domain {

// The maps repository over the given assets folder and the build environment's data folder, one instance.
class MapInstaller final : public platform::di::IInstaller
{
  public:
    explicit MapInstaller(std::filesystem::path assets) : assets_(std::move(assets)) {}

    void InstallBindings(platform::di::Container& container) override;

  private:
    std::filesystem::path assets_;
};

} // namespace domain
