/*
 * Assembles the application's services by running one installer after another on the same
 * container. The factories bound here resolve their dependencies when they run, so they may name
 * services that are bound further down. Steps that ask the container directly, such as the
 * HasBinding checks and the build environment lookup, see only what is bound already and so depend
 * on the order. The last step creates domain services, which needs the bindings before it.
 */
#include "main/installers/application_installer.hpp"

#include "app/actors/common_installer.hpp"
#include "app/addressable/addressable_installer.hpp"
#include "app/bus/commands_installer.hpp"
#include "app/config/config_map_profile.hpp"
#include "app/mapper/mapper_installer.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/storage/game_item_map_profile.hpp"
#include "app/storage/local_storage_installer.hpp"
#include "app/storage/local_storage_map_profile.hpp"
#include "app/storage/user_map_profile.hpp"
#include "domain/domain_installer.hpp"
#include "gui/game/dev_card_flow/dev_card_service_installer.hpp"
#include "main/application_repository.hpp"
#include "main/stand_ins.hpp"
#include "main/states/app_state_machine.hpp"
#include "main/tasks/application_tasks_provider.hpp"
#include "net/rest/server_installer.hpp"
#include "session/client/client_game_service_types.hpp"
#include "session/game/engine_map_profile.hpp"
#include "session/game_installer.hpp"
#include "session/local/local_engine_factory.hpp"
#include "testers/tweak_controller.hpp"
#include "testers/tweak_installer.hpp"

namespace client {

using platform::di::Container;

namespace {

void InstallStateMachine(Container& container)
{
    container.BindSingle<app::states::IAppStateMachine>(
        [](Container& c) { return std::make_shared<AppStateMachine>(c); });
}

void InstallDomain(Container& container, const std::filesystem::path& assets)
{
    domain::DomainInstaller domain({}, assets);
    container.Install(domain);
    BindDomainStandIns(container);
    // Local storage is bound only after this function returns, so the repository must be made by a
    // factory and not resolved here.
    container.BindSingle<IApplicationRepository>([](Container& c) {
        return std::make_shared<ApplicationRepository>(c.Resolve<app::ILocalStorageController>(),
                                                       c.Resolve<app::ISessionService>(),
                                                       c.Resolve<app::ICommandsProvider>());
    });
    container.BindSingle<ApplicationTasksProvider>(
        [](Container& c) { return std::make_shared<ApplicationTasksProvider>(c.Resolve<app::ITaskService>()); });
}

void InstallGame(Container& container)
{
    // Resolved at once, not in a factory: the build environment must be bound before this
    // installer runs. Whether cheats are enabled is therefore settled at installation.
    const auto environment = container.Resolve<app::BuildEnvironment>();
    session::LocalGameSetup setup;
    setup.MakeEngine = [] { return session::MakeLocalEngine(); };
    // The container outlives every game.
    setup.MyPlayerId = [&container] {
        // The user is looked up at each call, so a player stored after installation is found.
        // Without a user, or with one that has no global id, the result is a default Guid.
        const auto user = container.Resolve<app::repositories::IUserRepository>()->GetUser();
        return user && user->GlobalUserId ? *user->GlobalUserId : contract::Guid{};
    };
    setup.CheatsEnabled = testers::CheatsAllowed(*environment);
    session::GameInstaller game(std::move(setup));
    container.Install(game);
    session::DevCardServiceInstaller devCards;
    container.Install(devCards);
}

} // namespace

void ApplicationInstaller::InstallBindings(Container& container)
{
    InstallStateMachine(container);
    app::CommandsInstaller commands;
    container.Install(commands);
    // A mapper bound earlier is kept as it is and does not receive these profiles, so it must
    // bring the mappings the services need.
    if (!container.HasBinding<app::IMapper>()) {
        app::MapperInstaller mapper({app::LocalStorageMapProfile, app::config::ConfigMapProfile, app::UserMapProfile,
                                     app::GameItemMapProfile, session::BrimholtMappingProfile});
        container.Install(mapper);
    }
    app::CommonInstaller common;
    container.Install(common);
    InstallDomain(container, assets_);
    // Without a storage controller the full storage installer runs. If one is bound already, as a
    // test may do, only a missing session service is added; with both present nothing is
    // installed.
    if (!container.HasBinding<app::ILocalStorageController>()) {
        app::LocalStorageInstaller storage;
        container.Install(storage);
    } else if (!container.HasBinding<app::ISessionService>()) {
        app::SessionInstaller session;
        container.Install(session);
    }
    net::rest::ServerInstaller server;
    container.Install(server);
    if (!container.HasBinding<testers::ITweakController>()) {
        testers::TweakInstaller tweaks;
        container.Install(tweaks);
    }
    InstallGame(container);
    app::addressable::AddressableInstaller addressable(assets_);
    container.Install(addressable);
    if (controller_ != nullptr) {
        // The container shares the controller without owning it: the empty deleter keeps it from
        // deleting an object that is a member of ClientRoot.
        container.BindInstance<IApplicationController>(
            std::shared_ptr<IApplicationController>(controller_, [](IApplicationController*) {}));
    }
    BindSceneStandIns(container);
    // The hub and the profile tasks listen for the first sign-in, so they exist before anything signs in.
    domain::DomainInstaller::Create(container);
}

} // namespace client
