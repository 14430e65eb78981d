#pragma once
// Binds the client's hub as itself and as session::IMultiplayerHub (which the game installer hands to the game
// controller) and the hub front as itself and as app::multiplayer::IMultiplayerHubController, each one instance. The
// container's owner builds both at once after installing (Hubs::Create), so the hub hears the first sign-in.
#include "net/realtime/multiplayer_hub.hpp"
#include "platform/di/container.hpp"

namespace net::realtime {

class HubsInstaller final : public platform::di::IInstaller
{
  public:
    explicit HubsInstaller(HubSettings settings = {}) : settings_(std::move(settings)) {}

    // Needs app::ICommandsProvider, app::BuildEnvironment, platform::storage::IProtectedStorage,
    // platform::async::Scheduler, app::views::IViewService and app::states::IAppStateMachine.
    void InstallBindings(platform::di::Container& container) override;

    // Makes the hub and the front, as the container is built.
    static void Create(platform::di::Container& container);

  private:
    HubSettings settings_;
};

} // namespace net::realtime
