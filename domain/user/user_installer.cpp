/*
 * Registers the profile repository, the user repository and the session's view of the player in
 * the container. Each factory resolves its collaborators from the container it is handed, so
 * storage, session service and bus must be bound by the time an object is made.
 */
#include "domain/user/user_installer.hpp"

#include "domain/user/profile_repository.hpp"
#include "domain/user/signed_in_user_source.hpp"
#include "domain/user/user_profile_installer.hpp"
#include "domain/user/user_repository.hpp"

namespace domain {

using platform::di::Container;

void UserProfileInstaller::InstallBindings(Container& container)
{
    container.BindSingle<IProfileRepository>([](Container& c) {
        return std::make_shared<ProfileRepository>(c.Resolve<app::ILocalStorageController>(),
                                                   c.Resolve<app::ISessionService>(),
                                                   c.Resolve<app::ICommandsProvider>());
    });
}

void UserInstaller::InstallBindings(Container& container)
{
    container.BindSingle<UserRepository>([](Container& c) {
        return std::make_shared<UserRepository>(c.Resolve<app::ILocalStorageController>(),
                                                c.Resolve<app::ISessionService>(), c.Resolve<app::ICommandsProvider>());
    });
    // Both interfaces lead to the one UserRepository; binding each with its own factory would
    // create two. The session's source below resolves through the second alias and so reads the
    // same instance.
    container.BindAlias<IUserRepository, UserRepository>();
    container.BindAlias<app::repositories::IUserRepository, UserRepository>();
    container.BindSingle<session::ISignedInUserSource>([](Container& c) {
        return std::make_shared<SignedInUserSource>(c.Resolve<app::repositories::IUserRepository>());
    });
}

} // namespace domain
