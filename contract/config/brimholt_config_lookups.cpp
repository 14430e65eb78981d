// The seven lookups: a walk from the first entry, first match wins, nothing cached.
#include <stdexcept>
#include <string>

#include "contract/config/brimholt_config_types.hpp"

namespace contract {
namespace {

// The message is built only when the walk fails: lookups run often on the rules' paths.
template <class Error, class Entry, class Matches, class Message>
const Entry& FindFirst(const std::optional<std::vector<Entry>>& list, Matches matches, Message message)
{
    // An absent list is treated like an empty one and ends in the throw.
    if (list) {
        for (const Entry& entry : *list) {
            if (matches(entry)) {
                // Refers to the entry inside the config's own list, so callers must not keep it
                // past a change to that list or the config's lifetime.
                return entry;
            }
        }
    }
    throw Error(message());
}

} // namespace

const ResourceConfigDto& ResourcesConfigDto::GetResourceById(const Guid& id) const
{
    // Only the error type is spelled out; the rest is deduced. The lambdas capture by reference,
    // which works because FindFirst runs them before it returns and keeps neither.
    return FindFirst<std::invalid_argument>(
        Resources, [&](const auto& e) { return e.Id == id; },
        [&] { return "Resource config not found with id: " + id.ToString(); });
}

const ResourceConfigDto& ResourcesConfigDto::GetResourceByType(std::int32_t type) const
{
    // If several entries share a type, the one listed earliest is returned, so the list's order
    // matters.
    return FindFirst<std::invalid_argument>(
        Resources, [&](const auto& e) { return e.ResourceType == type; },
        [&] { return "Resource config not found with type: " + std::to_string(type); });
}

const BuildingPlacingConfigDto& BuildingPlacingsConfigDto::GetBuildingById(const Guid& id) const
{
    return FindFirst<std::invalid_argument>(
        Buildings, [&](const auto& e) { return e.BuildingId == id; },
        [&] { return "Building config not found with id: " + id.ToString(); });
}

const BuildingPlacingConfigDto& BuildingPlacingsConfigDto::GetBuildingByType(contract::BuildingType type) const
{
    // Type() is a call on the entry, made again for each one visited; the message shows the
    // numeric code.
    return FindFirst<std::invalid_argument>(
        Buildings, [&](const auto& e) { return e.Type() == type; },
        [&] { return "Building config not found with type: " + std::to_string(CodeOf(type)); });
}

const TileProductionConfigDto& TileProductionsConfigDto::GetTileProductionById(const Guid& tileConfigId) const
{
    // Tile productions and ports throw out_of_range where the other lookups throw
    // invalid_argument. Both derive from std::logic_error, but a handler for one does not catch
    // the other.
    return FindFirst<std::out_of_range>(
        Productions, [&](const auto& e) { return e.TileConfigId == tileConfigId; },
        [&] { return "Tile production not found for tile: " + tileConfigId.ToString(); });
}

const PortConfigDto& PortsConfigDto::GetPortById(const Guid& id) const
{
    return FindFirst<std::out_of_range>(
        Ports, [&](const auto& e) { return e.Id == id; },
        [&] { return "Port config not found with id: " + id.ToString(); });
}

const DevCardConfigDto& DevCardsConfigDto::GetDevCardById(const Guid& id) const
{
    // A missing card is reported as invalid_argument, as for resources and buildings.
    return FindFirst<std::invalid_argument>(
        DevCardConfigs, [&](const auto& e) { return e.Id == id; },
        [&] { return "Dev card config not found with id: " + id.ToString(); });
}

} // namespace contract
