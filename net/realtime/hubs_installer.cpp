/*
 * Registers factories for the realtime hub, its connection factory and the front that works on the
 * hub, then builds the hub and the front on request. InstallBindings only records how each object
 * is made; Create resolves them, which runs the factories and pulls in the services they need.
 * Install therefore has to come before Create.
 */
#include "net/realtime/hubs_installer.hpp"

#include <memory>

#include "app/bus/commands_provider.hpp"
#include "app/environment/build_environment.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/views/view_service.hpp"
#include "net/realtime/multiplayer_hub_controller.hpp"
#include "net/rest/token_renewal.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/hub/beast/beast_hub_connection_factory.hpp"
#include "platform/storage/protected_storage.hpp"

namespace net::realtime {

using platform::di::Container;

void HubsInstaller::InstallBindings(Container& container)
{
    // A connection factory bound earlier is kept, so a caller can put in its own by binding it
    // before this installer runs.
    if (!container.HasBinding<platform::hub::IHubConnectionFactory>()) {
        container.BindSingle<platform::hub::IHubConnectionFactory>([](Container& c) {
            return std::make_shared<platform::hub::BeastHubConnectionFactory>(
                c.Resolve<platform::async::Scheduler>()->Dispatcher());
        });
    }
    // The hub keeps references: what it refers to is made first, so the container releases it first.
    container.BindSingle<MultiplayerHub>([settings = settings_](Container& c) {
        auto commands = c.Resolve<app::ICommandsProvider>();
        auto environment = c.Resolve<app::BuildEnvironment>();
        auto tokens = c.Resolve<platform::storage::IProtectedStorage>();
        auto scheduler = c.Resolve<platform::async::Scheduler>();
        auto connections = c.Resolve<platform::hub::IHubConnectionFactory>();
        // The REST client binds the renewal; resolved here, it is made before the hub and outlives it.
        net::rest::ITokenRenewal* renewal =
            c.HasBinding<net::rest::ITokenRenewal>() ? c.Resolve<net::rest::ITokenRenewal>().get() : nullptr;
        // The hub takes plain references and a raw renewal pointer, so the shared pointers above
        // end with this lambda and the container's own hold must keep the services alive. The
        // settings are the lambda's copy, independent of the installer's lifetime.
        return std::make_shared<MultiplayerHub>(
            HubServices{*commands, *environment, *tokens, *connections, *scheduler, settings, renewal});
    });
    container.BindAlias<session::IMultiplayerHub, MultiplayerHub>();

    container.BindSingle<MultiplayerHubController>([](Container& c) {
        // Resolving the hub here makes it before the front, which keeps a bare reference to it.
        auto hub = c.Resolve<session::IMultiplayerHub>();
        auto views = c.Resolve<app::views::IViewService>();
        auto commands = c.Resolve<app::ICommandsProvider>();
        auto states = c.Resolve<app::states::IAppStateMachine>();
        auto scheduler = c.Resolve<platform::async::Scheduler>();
        return std::make_shared<MultiplayerHubController>(*hub, *views, *commands, *states, *scheduler);
    });
    container.BindAlias<app::multiplayer::IMultiplayerHubController, MultiplayerHubController>();
}

void HubsInstaller::Create(Container& container)
{
    // The results are dropped on purpose: the call is made for its effect, and the container keeps
    // the instances.
    container.Resolve<MultiplayerHub>();
    container.Resolve<MultiplayerHubController>();
}

} // namespace net::realtime
