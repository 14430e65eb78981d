/*
 * Chooses at binding time between two sets of bindings, so the build environment must already be
 * bound when the installer runs. The blocked path binds one inert controller and returns; the
 * other binds factories for the options and for a controller that shares the same options
 * instance. Nothing here calls Initialize, so resolving the controller does not start it.
 */
#include "testers/tweak_installer.hpp"

#include "net/rest/server_controller.hpp"
#include "session/game/multiplayer_hub_interface.hpp"
#include "testers/tweak_controller.hpp"

namespace testers {

namespace {

using platform::di::Container;

// Lets callers resolve and initialise a controller in a blocked build without a null check; it
// reports itself uninitialised even after Initialize.
class DisabledTweakController final : public ITweakController
{
  public:
    bool IsInitialized() const override { return false; }
    void Initialize() override {}
};

} // namespace

void TweakInstaller::InstallBindings(Container& container)
{
    if (!CheatsAllowed(*container.Resolve<app::BuildEnvironment>())) {
        container.BindSingle<ITweakController>([](Container&) { return std::make_shared<DisabledTweakController>(); });
        return;
    }
    container.BindSingle<TweakOptions>([](Container& c) {
        const auto console = c.Resolve<platform::console::DebugConsole>();
        auto options = std::make_shared<TweakOptions>(*console);
        // The entries hold a raw pointer to the options, so that instance must outlive the
        // console's use of them.
        console->SetOptions(options->Entries());
        return options;
    });
    container.BindSingle<ITweakController>([](Container& c) {
        TweakServices services;
        services.BuildEnvironment = c.Resolve<app::BuildEnvironment>();
        services.ViewService = c.Resolve<app::views::IViewService>();
        services.ServerController = c.Resolve<net::rest::IServerController>();
        services.GameMetaDataService = c.Resolve<session::IGameMetaDataService>();
        services.CommandsProvider = c.Resolve<app::ICommandsProvider>();
        services.GameController = c.Resolve<session::IGameController>();
        services.ClientGameService = c.Resolve<session::IClientGameService>();
        services.AppStateMachine = c.Resolve<app::states::IAppStateMachine>();
        // An absent hub leaves the pointer null, so code using it has to check.
        if (c.HasBinding<session::IMultiplayerHub>()) {
            services.MultiplayerHub = c.Resolve<session::IMultiplayerHub>();
        }
        services.Console = c.Resolve<platform::console::DebugConsole>();
        services.Options = c.Resolve<TweakOptions>();
        services.Scheduler = c.Resolve<platform::async::Scheduler>();
        return std::make_shared<TweakController>(std::move(services));
    });
}

} // namespace testers
