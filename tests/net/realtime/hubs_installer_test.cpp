/*
 * Fills a dependency container with fake and file-backed services, then checks how the installer
 * wires the hub and its front into it. Install runs first, then Create, and everything afterwards
 * is resolved from that same container, so the assertions can tell one shared object from two
 * separate ones. Starting the front has to initialise the hub and leave exactly one realtime
 * subscriber on it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/bus/commands_provider.hpp"
#include "net/realtime/hubs_installer.hpp"
#include "net/realtime/multiplayer_hub.hpp"
#include "net/realtime/multiplayer_hub_controller.hpp"
#include "tests/net/realtime/front_rig.hpp"

namespace net::realtime {
namespace {

using platform::di::Container;

TEST(HubsInstaller, OneHubUnderEveryInterfaceTheGameControllerFindsItAndTheFrontIsBuiltWithIt)
{
    // The process id in the name keeps test processes that run at the same time out of each
    // other's token folder.
    const auto folder = std::filesystem::temp_directory_path() / ("bh_hubs_installer_" + std::to_string(::getpid()));
    Container container;
    container.BindSingle<app::ICommandsProvider>([](Container&) { return std::make_shared<app::CommandsProvider>(); });
    container.BindInstance<app::BuildEnvironment>(std::make_shared<app::BuildEnvironment>());
    container.BindSingle<platform::storage::IProtectedStorage>(
        [folder](Container&) { return std::make_shared<platform::storage::FileProtectedStorage>(folder / "tokens"); });
    container.BindSingle<platform::async::Scheduler>(
        [](Container&) { return std::make_shared<platform::async::Scheduler>(); });
    container.BindSingle<app::views::IViewService>(
        [](Container&) { return std::make_shared<bh_test::FakeViewService>(); });
    container.BindSingle<app::states::IAppStateMachine>(
        [](Container&) { return std::make_shared<bh_test::RecordingStateMachine>(); });
    HubsInstaller installer;
    container.Install(installer);
    HubsInstaller::Create(container);

    const auto hub = container.Resolve<MultiplayerHub>();
    // Both sides become the interface pointer before the cast to void, because a base subobject
    // may sit at a different address than the whole object. Equal addresses then prove a single
    // instance behind both bindings.
    EXPECT_EQ(static_cast<void*>(container.Resolve<session::IMultiplayerHub>().get()),
              static_cast<void*>(static_cast<session::IMultiplayerHub*>(hub.get())));
    EXPECT_EQ(hub->ConnectionAddress(), "/hubs/multiplayer");
    const auto front = container.Resolve<MultiplayerHubController>();
    EXPECT_EQ(static_cast<void*>(container.Resolve<app::multiplayer::IMultiplayerHubController>().get()),
              static_cast<void*>(static_cast<app::multiplayer::IMultiplayerHubController*>(front.get())));
    front->InitAsync();
    EXPECT_TRUE(hub->IsInitialized());
    EXPECT_EQ(hub->RealtimeSubscriberCount(), 1u);
    EXPECT_FALSE(front->HasGameId());
    // The checks above are all EXPECT, which do not return early, so a failed one still reaches
    // this cleanup.
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace net::realtime
