#include "domain/domain_installer.hpp"

#include "domain/items/game_items_installer.hpp"
#include "domain/meta/game_meta_config_installer.hpp"
#include "domain/settings/settings_installer.hpp"
#include "net/realtime/hubs_installer.hpp"

namespace domain {

void DomainInstaller::InstallBindings(platform::di::Container& container)
{
    net::realtime::HubsInstaller hubs(hubSettings_);
    container.Install(hubs);
    SettingsInstaller settings;
    container.Install(settings);
    GameItemsInstaller items;
    container.Install(items);
    GameMetaConfigInstaller metaConfig;
    container.Install(metaConfig);
}

} // namespace domain
