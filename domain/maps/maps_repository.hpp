#pragma once
// The bundled maps under the assets folder "maps", read anew on every call (nothing is cached), and the maps saved
// on the device under "Resources/Maps" in the data folder. Any thread: it keeps no state.
#include <filesystem>

#include "domain/maps/maps_interface.hpp"
#include "platform/assets/text_asset_store.hpp"

namespace domain {

class MapsRepository final : public IMapsRepository
{
  public:
    MapsRepository(std::filesystem::path assets, std::filesystem::path dataFolder);

    std::vector<std::string> GetMaps() override;
    void SaveMap(const BrimholtGameplay::Models::MapModel& map) override;
    std::optional<BrimholtGameplay::Models::MapModel> GetMapByName(const std::string& name) override;

    // The folder SaveMap writes to.
    std::filesystem::path SavedMapsFolder() const { return dataFolder_ / "Resources" / "Maps"; }

  private:
    platform::assets::TextAssetStore assets_;
    std::filesystem::path dataFolder_;
};

} // namespace domain
