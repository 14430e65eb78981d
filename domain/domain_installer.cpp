#include "domain/domain_installer.hpp"

#include "domain/login/login_installer.hpp"
#include "domain/settings/settings_installer.hpp"
#include "domain/user/profile_tasks_provider.hpp"
#include "domain/user/user_installer.hpp"
#include "domain/user/user_profile_installer.hpp"
#include "domain/user/user_tasks_provider.hpp"
#include "net/realtime/hubs_installer.hpp"

namespace domain {

using platform::di::Container;

void DomainInstaller::InstallBindings(Container& container)
{
    container.BindSingle<UserTasksProvider>(
        [](Container& c) { return std::make_shared<UserTasksProvider>(c.Resolve<app::ITaskService>()); });
    container.BindSingle<ProfileTasksProvider>([](Container& c) {
        return std::make_shared<ProfileTasksProvider>(c.Resolve<app::ITaskService>(),
                                                      *c.Resolve<app::ICommandsProvider>());
    });
    net::realtime::HubsInstaller hubs(hubSettings_);
    container.Install(hubs);
    LoginInstaller login;
    container.Install(login);
    UserProfileInstaller profile;
    container.Install(profile);
    UserInstaller user;
    container.Install(user);
    SettingsInstaller settings;
    container.Install(settings);
}

void DomainInstaller::Create(Container& container)
{
    net::realtime::HubsInstaller::Create(container);
    container.Resolve<ProfileTasksProvider>();
}

} // namespace domain
