/*
 * Registers the REST client's object graph in the container, from transport and storage up to the
 * command providers. Each factory resolves what its object needs and mostly passes it on by
 * reference, so the objects rely on the container to keep their single instances alive. FrameLoop,
 * Scheduler and IProtectedStorage are not bound here and must be available when the factories that
 * use them run. The provider bindings come last and build on CommandFactory.
 */
#include "net/rest/server_installer.hpp"

#include <memory>

#include "app/bus/commands_provider.hpp"
#include "app/environment/build_environment.hpp"
#include "net/rest/api_commands_installer.hpp"
#include "net/rest/network_manager.hpp"
#include "net/rest/persistent_root.hpp"
#include "net/rest/ping_controller.hpp"
#include "net/rest/server_controller.hpp"
#include "net/rest/thread_dispatcher.hpp"
#include "net/rest/token_renewal.hpp"
#include "net/rest/url.hpp"
#include "net/rest/web_client.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/async/worker_pool.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/http/curl/curl_http_client.hpp"
#include "platform/storage/protected_storage.hpp"

namespace net::rest {

namespace {

using platform::di::Container;

// Plain HTTP is allowed only for Local and Development builds. With no BuildEnvironment bound the
// answer is false, so a composition root that forgets it gets the strict setting.
bool AllowsPlainHttp(Container& c)
{
    if (!c.HasBinding<app::BuildEnvironment>()) {
        return false;
    }
    const auto type = c.Resolve<app::BuildEnvironment>()->Type;
    return type == app::BuildEnvironmentType::Local || type == app::BuildEnvironmentType::Development;
}

} // namespace

void ServerInstaller::InstallBindings(Container& container)
{
    // The UnlessBound bindings let a composition root supply its own transport, worker pool or
    // clocks, which it has to bind before this installer runs. The options are copied into the
    // factory, so it does not depend on the installer still existing.
    container.BindSingleUnlessBound<platform::http::IHttpClient>(
        [options = transport_](Container&) { return std::make_shared<platform::http::CurlHttpClient>(options); });
    container.BindSingleUnlessBound<platform::async::WorkerPool>(
        [](Container&) { return std::make_shared<platform::async::WorkerPool>(2); });
    container.BindSingleUnlessBound<IWallClock>([](Container&) { return std::make_shared<SteadyWallClock>(); });
    container.BindSingleUnlessBound<ITimeGetter>([](Container&) { return std::make_shared<SystemTimeGetter>(); });
    container.BindSingle<Url>([](Container&) { return std::make_shared<Url>(); });
    // Code that asks for IServerUrl shares the Url that the commands build their addresses from,
    // so there is one address setting for both.
    container.BindAlias<IServerUrl, Url>();
    container.BindSingle<SessionTokenStore>([](Container& c) {
        return std::make_shared<SessionTokenStore>(*c.Resolve<platform::storage::IProtectedStorage>());
    });

    container.BindSingle<IPersistentRoot>([](Container& c) {
        return std::make_shared<PersistentRoot>(*c.Resolve<platform::frame::FrameLoop>(),
                                                *c.Resolve<platform::async::Scheduler>());
    });
    // The dispatcher comes from the same scheduler that the persistent root runs its routines on.
    container.BindSingle<ThreadDispatcher>([](Container& c) {
        return std::make_shared<ThreadDispatcher>(c.Resolve<platform::async::Scheduler>()->Dispatcher(),
                                                  *c.Resolve<IPersistentRoot>());
    });
    container.BindSingle<WebDebug>(
        [](Container& c) { return std::make_shared<WebDebug>(*c.Resolve<ThreadDispatcher>()); });
    container.BindSingle<WebClient>([](Container& c) {
        auto client = std::make_shared<WebClient>(*c.Resolve<platform::http::IHttpClient>(),
                                                  *c.Resolve<platform::async::WorkerPool>(),
                                                  *c.Resolve<SessionTokenStore>(), *c.Resolve<IWallClock>(),
                                                  *c.Resolve<WebDebug>(), WebClientOptions{AllowsPlainHttp(c)});
        // Attached to the persistent root before it is handed out, so whoever resolves the client
        // gets it already attached.
        client->Attach(*c.Resolve<IPersistentRoot>());
        return client;
    });
    container.BindSingle<INetworkManager>([](Container& c) {
        return std::make_shared<ServerNetworkManager>(*c.Resolve<WebClient>(), *c.Resolve<WebDebug>());
    });
    // Takes the command services directly instead of a CommandFactory: the factory below resolves
    // TokenRenewal, so asking for it here would make the two depend on each other in a circle.
    container.BindSingle<TokenRenewal>([](Container& c) {
        return std::make_shared<TokenRenewal>(
            CommandServices{*c.Resolve<WebClient>(), *c.Resolve<INetworkManager>(), *c.Resolve<Url>(),
                            *c.Resolve<WebDebug>()},
            *c.Resolve<SessionTokenStore>(), *c.Resolve<ITimeGetter>(),
            c.HasBinding<app::ICommandsProvider>() ? c.Resolve<app::ICommandsProvider>().get() : nullptr);
    });
    container.BindAlias<ITokenRenewal, TokenRenewal>();
    container.BindSingle<CommandFactory>([](Container& c) {
        return std::make_shared<CommandFactory>(CommandServices{*c.Resolve<WebClient>(), *c.Resolve<INetworkManager>(),
                                                                *c.Resolve<Url>(), *c.Resolve<WebDebug>()},
                                                c.Resolve<TokenRenewal>().get());
    });
    // Bound under its own type in every case, so PingController can still be resolved when another
    // IPingController answers the ping.
    container.BindSingle<PingController>([](Container& c) {
        return std::make_shared<PingController>(*c.Resolve<IPersistentRoot>(), *c.Resolve<CommandFactory>());
    });
    // A composition root may answer the health ping itself (tests script it).
    if (!container.HasBinding<IPingController>()) {
        container.BindAlias<IPingController, PingController>();
    }
    container.BindSingle<IServerController>([](Container& c) {
        return std::make_shared<ServerController>(*c.Resolve<app::ICommandsProvider>(), *c.Resolve<WebClient>());
    });
    ApiCommandsInstaller providers;
    providers.InstallBindings(container);
}

void ApiCommandsInstaller::InstallBindings(Container& container)
{
    // Besides the factory, this provider takes the token renewal and the thread dispatcher; the
    // other providers below need only the factory. It gets the renewal through ITokenRenewal, so
    // the alias has to be bound as well.
    container.BindSingle<AuthorizationServerCommandsProvider>([](Container& c) {
        return std::make_shared<AuthorizationServerCommandsProvider>(
            *c.Resolve<CommandFactory>(), *c.Resolve<ITokenRenewal>(), *c.Resolve<ThreadDispatcher>());
    });
    container.BindSingle<GameServerCommandsProvider>(
        [](Container& c) { return std::make_shared<GameServerCommandsProvider>(*c.Resolve<CommandFactory>()); });
    container.BindSingle<GameMetaConfigServerCommandsProvider>([](Container& c) {
        return std::make_shared<GameMetaConfigServerCommandsProvider>(*c.Resolve<CommandFactory>());
    });
    container.BindSingle<PlayerServerCommandsProvider>(
        [](Container& c) { return std::make_shared<PlayerServerCommandsProvider>(*c.Resolve<CommandFactory>()); });
    container.BindSingle<ProfileServerCommandsProvider>(
        [](Container& c) { return std::make_shared<ProfileServerCommandsProvider>(*c.Resolve<CommandFactory>()); });
    container.BindSingle<ItemServerCommandsProvider>(
        [](Container& c) { return std::make_shared<ItemServerCommandsProvider>(*c.Resolve<CommandFactory>()); });
}

} // namespace net::rest
