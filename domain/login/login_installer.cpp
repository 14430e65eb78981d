/*
 * Registers the factories that build the sign-in's services and joins them through the container.
 * Several factories resolve services bound further down, for example the provider builder needs
 * the device facts and the identity sessions, so they count on running after the bindings are in
 * place. The engine console and the identity service are optional and are looked up with
 * HasBinding first; what the other factories resolve has to be bound.
 */
#include "domain/login/login_installer.hpp"

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "domain/login/authentication_provider_builder.hpp"
#include "domain/login/email_code_requester.hpp"
#include "domain/login/login_tasks.hpp"
#include "net/rest/ping_controller_interface.hpp"
#include "session/game/engine_console.hpp"

namespace domain {

using platform::di::Container;

namespace {

// The providers' few lines go to the engine's console where there is one.
ConsoleLine ConsoleOf(Container& c)
{
    // The choice is made once, when ConsoleOf is called: the returned function keeps the resolved
    // console, or logs under the Authorization group, and a console bound later does not change
    // it.
    if (c.HasBinding<session::IEngineConsole>()) {
        return [console = c.Resolve<session::IEngineConsole>()](const std::string& line, bool isError) {
            isError ? console->LogError(line) : console->Log(line);
        };
    }
    return [](const std::string& line, bool isError) {
        const auto group = app::ToString(app::LogGroupType::Authorization);
        isError ? app::LogUtility::LogError(line, group) : app::LogUtility::Log(line, group);
    };
}

} // namespace

void LoginInstaller::InstallBindings(Container& container)
{
    container.BindSingle<ILoginRepository>([](Container& c) {
        return std::make_shared<LoginRepository>(c.Resolve<app::ILocalStorageController>(),
                                                 c.Resolve<app::ISessionService>(), c.Resolve<app::ICommandsProvider>(),
                                                 c.Resolve<IUserRepository>());
    });
    container.BindSingle<ILoginService>([](Container& c) {
        return std::make_shared<LoginService>(c.Resolve<ILoginRepository>(), c.Resolve<IUserRepository>());
    });
    container.BindSingle<IAuthenticationProviderBuilder>([](Container& c) {
        AuthenticationProviderBuilder::Services services;
        // The builder receives plain pointers to the command factory and, below, the scheduler.
        // They give it no ownership, so both objects must outlive it and whatever uses them
        // through it.
        services.Commands = c.Resolve<net::rest::CommandFactory>().get();
        services.Emails = c.Resolve<IEmailVerficationService>();
        services.Device = c.Resolve<DeviceFacts>();
        // This has to be the same instance the logout works on: a Facebook registration stores its
        // login object in the sessions, and SignOutAll can end that session only if it finds the
        // object there.
        services.Sessions = c.Resolve<IdentitySessions>();
        services.Console = ConsoleOf(c);
        services.Scheduler = c.Resolve<platform::async::Scheduler>().get();
        return std::make_shared<AuthenticationProviderBuilder>(std::move(services));
    });
    container.BindSingle<IAuthenticator>([](Container& c) {
        AuthenticatorServices services;
        services.Commands = c.Resolve<app::ICommandsProvider>();
        services.Auth = c.Resolve<net::rest::AuthorizationServerCommandsProvider>();
        services.Users = c.Resolve<IUserRepository>();
        services.Logins = c.Resolve<ILoginService>();
        services.ProvidersBuilder = c.Resolve<IAuthenticationProviderBuilder>();
        services.Views = c.Resolve<app::views::IViewService>();
        services.Ping = c.Resolve<net::rest::IPingController>();
        services.Tokens = c.Resolve<net::rest::SessionTokenStore>();
        return std::make_shared<Authenticator>(std::move(services));
    });
    container.BindSingle<IEmailVerificationCodeRepository>([](Container& c) {
        return std::make_shared<EmailVerificationCodeRepositoryPreferences>(
            c.Resolve<platform::storage::IProtectedStorage>());
    });
    container.BindSingle<IEmailVerficationService>([](Container& c) {
        return std::make_shared<EmailVerficationService>(c.Resolve<IEmailVerificationCodeRepository>(),
                                                         c.Resolve<IUserRepository>());
    });
    // The commands provider is dereferenced on the spot, so Resolve must yield an instance; the
    // command factory in the next binding is under the same rule.
    container.BindSingle<LoginTasksProvider>([](Container& c) {
        return std::make_shared<LoginTasksProvider>(c.Resolve<app::ITaskService>(),
                                                    *c.Resolve<app::ICommandsProvider>());
    });
    container.BindSingle<LoginCommandProvider>(
        [](Container& c) { return std::make_shared<LoginCommandProvider>(*c.Resolve<net::rest::CommandFactory>()); });

    container.BindSingle<IEmailCodeRequester>([](Container& c) {
        return std::make_shared<EmailCodeRequester>(c.Resolve<net::rest::AuthorizationServerCommandsProvider>());
    });
    container.BindSingle<DeviceFacts>([](Container& c) {
        return std::make_shared<DeviceFacts>(c.Resolve<platform::storage::IProtectedStorage>(),
                                             c.Resolve<app::BuildEnvironment>());
    });
    container.BindSingleUnlessBound<platform::identity::IFacebookLogin>(
        [](Container&) { return std::make_shared<platform::identity::UnavailableFacebookLogin>(); });
    container.BindSingleUnlessBound<platform::identity::IGoogleSignIn>(
        [](Container&) { return std::make_shared<platform::identity::UnavailableGoogleSignIn>(); });
    // Without a bound identity service the sessions are still built, with a null Identity.
    // Facebook and Google then keep working through them, SignOutAll warns and goes on, and an
    // operation that needs the service has to check for it.
    container.BindSingle<IdentitySessions>([](Container& c) {
        auto identity = c.HasBinding<platform::identity::FirebaseService>()
                            ? c.Resolve<platform::identity::FirebaseService>()
                            : nullptr;
        // The storage is attached before the sessions are handed out, so code that reaches Auth
        // through them finds it in place. This happens once, when the sessions are made; an Auth
        // set after that gets no storage from here.
        if (identity && identity->Auth) {
            identity->Auth->AttachStorage(c.Resolve<platform::storage::IProtectedStorage>());
        }
        // Warnings of the sessions are written as ordinary lines, not as errors, because a logout
        // without the identity service still completes.
        return std::make_shared<IdentitySessions>(
            std::move(identity), c.Resolve<platform::identity::IFacebookLogin>(),
            c.Resolve<platform::identity::IGoogleSignIn>(),
            [console = ConsoleOf(c)](const std::string& line) { console(line, false); });
    });
}

} // namespace domain
