#include "domain/maps/map_installer.hpp"

#include "app/environment/build_environment.hpp"
#include "domain/maps/maps_repository.hpp"

namespace domain {

using platform::di::Container;

void MapInstaller::InstallBindings(Container& container)
{
    container.BindSingle<IMapsRepository>([assets = assets_](Container& c) {
        return std::make_shared<MapsRepository>(assets, c.Resolve<app::BuildEnvironment>()->GetDataPath());
    });
}

} // namespace domain
