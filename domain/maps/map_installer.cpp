#include "domain/maps/map_installer.hpp"

#include "app/environment/build_environment.hpp"
#include "domain/maps/maps_repository.hpp"

namespace domain {

using platform::di::Container;

void MapInstaller::InstallBindings(Container& container)
{
    // A root that brought its own maps (a test's) keeps them.
    container.BindSingleUnlessBound<IMapsRepository>([assets = assets_](Container& c) {
        return std::make_shared<MapsRepository>(assets, c.Resolve<app::BuildEnvironment>()->GetDataPath());
    });
}

} // namespace domain
