#pragma once
// Wires the domain into the container, each binding one instance for the life of the application, in the order
// the application's start-up relies on. The application repository and its tasks provider are bound by the
// application installer itself; the other repositories and providers join here as they land.
#include <filesystem>

#include "net/realtime/multiplayer_hub.hpp"
#include "platform/di/container.hpp"

namespace domain {

class DomainInstaller final : public platform::di::IInstaller
{
  public:
    // `assets` is the folder of the bundled maps; a root that gives none binds no maps repository.
    explicit DomainInstaller(net::realtime::HubSettings hubSettings = {}, std::filesystem::path assets = {})
        : hubSettings_(std::move(hubSettings)), assets_(std::move(assets))
    {
    }

    void InstallBindings(platform::di::Container& container) override;

    // Builds at once what must hear the bus from the start (the hub, its front and the profile refresh after each
    // sign-in); the container's owner calls it once everything is installed.
    static void Create(platform::di::Container& container);

  private:
    net::realtime::HubSettings hubSettings_;
    std::filesystem::path assets_;
};

} // namespace domain
