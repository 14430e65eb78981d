/*
 * Registers the conversions that turn asset records into the records the rules engine reads.
 * Fields that serve display, such as sprites and images, are left behind. The culture and ports
 * conversions hand their rows back to the mapper, so the row pairs must be registered on that same
 * mapper by the time such a config is mapped.
 */
#include "app/config/config_map_profile.hpp"

#include <vector>

#include "app/config/config_assets.hpp"
#include "contract/config/brimholt_config_types.hpp"

namespace app::config {

void ConfigMapProfile(Mapper& mapper)
{
    mapper.CreateMap<TileConfig, contract::TileConfigDto>(
        [](const TileConfig& s, contract::TileConfigDto& t, const Mapper&) {
            t.Id = s.Id;
            t.Name = s.Name;
            t.IsDicePlacementAllowed = s.IsDicePlacementAllowed;
        });
    mapper.CreateMap<ResourceConfigWithAmount, contract::ResourceWithAmountConfigDto>(
        [](const ResourceConfigWithAmount& s, contract::ResourceWithAmountConfigDto& t, const Mapper&) {
            t.ResourceId = s.ResourceId;
            t.Amount = s.Amount;
        });
    mapper.CreateMap<CultureConfigScriptable, contract::CultureConfigDto>(
        [](const CultureConfigScriptable& s, contract::CultureConfigDto& t, const Mapper& m) {
            t.ScienceUpgradeResource = s.ScienceUpgradeResource;
            t.CommerceUpgradeResource = s.CommerceUpgradeResource;
            t.PoliticsUpgradeResource = s.PoliticsUpgradeResource;
            // Creating the list before the loop makes an asset without rows arrive as an empty
            // list and not as an absent one.
            t.MilitaryUpgradeResources.emplace();
            for (const auto& row : s.MilitaryUpgradeResources) {
                t.MilitaryUpgradeResources->push_back(m.Map<contract::ResourceWithAmountConfigDto>(row));
            }
        });
    // Name and Image stay in the asset; the rules side gets the id and the traded resource.
    mapper.CreateMap<PortConfig, contract::PortConfigDto>(
        [](const PortConfig& s, contract::PortConfigDto& t, const Mapper&) {
            t.Id = s.Id;
            t.ResourceId = s.ResourceId;
        });
    mapper.CreateMap<PortConfigsScriptable, contract::PortsConfigDto>(
        [](const PortConfigsScriptable& s, contract::PortsConfigDto& t, const Mapper& m) {
            t.Ports.emplace();
            for (const auto& port : s.Ports) {
                t.Ports->push_back(m.Map<contract::PortConfigDto>(port));
            }
        });
}

} // namespace app::config
