/*
 * Turns the loaded game assets into the configuration record of the rules engine and refuses a
 * result the game could not be played with. The building step fills one section after another,
 * partly by hand and partly through the mapper, then runs two checks: one on the finished record,
 * one on the screen layouts, which exist only in the assets. Both stop at the first fault by
 * throwing InvalidRulesConfigurationError, so a caller never receives a record that failed.
 */
#include "app/config/rules_config_builder.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/config/config_ids.hpp"
#include "app/config/config_map_profile.hpp"
#include "app/config/meta_data_scriptable.hpp"
#include "app/mapper/mapper.hpp"

namespace app::config {

namespace {

using contract::Guid;

// Being noreturn, it lets Require dereference its optional after the check, and the searches below
// go on knowing that a match exists.
[[noreturn]] void Fail(const std::string& reason)
{
    throw InvalidRulesConfigurationError(reason);
}

// Treats an absent list as an empty one. The shared static vector gives the returned reference
// something lasting to point to; otherwise the reference leads into the argument, which must
// outlive it.
template <typename T> const std::vector<T>& Items(const std::optional<std::vector<T>>& list)
{
    static const std::vector<T> none;
    return list ? *list : none;
}

// Unlike Items, which accepts an absent list, this refuses an absent section and names it in the
// message.
template <typename Section> const Section& Require(const std::optional<Section>& section, std::string_view name)
{
    if (!section) {
        Fail(std::string(name) + " is missing");
    }
    return *section;
}

std::vector<contract::ResourceWithAmountConfigDto> MapAmounts(const std::vector<ResourceConfigWithAmount>& rows,
                                                              const IMapper& mapper)
{
    std::vector<contract::ResourceWithAmountConfigDto> result;
    result.reserve(rows.size());
    for (const auto& row : rows) {
        result.push_back(mapper.Map<contract::ResourceWithAmountConfigDto>(row));
    }
    return result;
}

// The screens that show a hand (the discard, the bank trade, the HUD) show only what their layout lists: a card
// they cannot show would still count toward the discard due and never be chosen. Every resource and commodity
// but the random one must be listed in each.
void ValidateHandLayouts(const MetaDataScriptable& meta)
{
    const auto& trading = meta.UITradingConfig;
    const auto& hud = meta.UIGameHudConfig;
    // A card may stand in either of the two lists, so a commodity placed on the first trading line
    // passes as well as one on the second.
    auto listed = [](const std::vector<Guid>& first, const std::vector<Guid>& second, const Guid& id) {
        return std::find(first.begin(), first.end(), id) != first.end() ||
               std::find(second.begin(), second.end(), id) != second.end();
    };
    for (const auto& r : meta.GameResourcesConfig.Configs) {
        if (r.IsRandom) {
            continue;
        }
        if (!listed(trading.GiveFirstLineCards, trading.GiveSecondLineCards, r.Id)) {
            Fail("the trading layout does not list " + r.InternalName);
        }
        if (!listed(hud.Resources, hud.Commodities, r.Id)) {
            Fail("the HUD does not list " + r.InternalName);
        }
    }
}

} // namespace

InvalidRulesConfigurationError::InvalidRulesConfigurationError(const std::string& reason)
    : std::runtime_error("Invalid rules configuration: " + reason)
{
}

// The mapper must already hold the pairs that ConfigMapProfile registers; the overload at the end
// of the file sets one up for callers that have none.
contract::BrimholtConfigDto BuildRulesConfig(const MetaDataScriptable& meta, const IMapper& mapper)
{
    contract::BrimholtConfigDto config;

    // Creates the section and its list in place and keeps a reference to fill. Even with no assets
    // the section is present, so a lack of entries is reported by the content checks and not as a
    // missing section.
    auto& resources = config.ResourcesConfig.emplace().Resources.emplace();
    for (const auto& r : meta.GameResourcesConfig.Configs) {
        // The values are positional and must follow the field order of the target record. The type
        // goes over as its number, Clay as 6 for example, which is the form the validation
        // compares.
        resources.push_back({r.Id, r.IsCommodity, r.IsRandom, static_cast<std::int32_t>(r.ResourceType)});
    }

    auto& tiles = config.TilesConfig.emplace().TileConfigs.emplace();
    for (const auto& tile : meta.TilesConfig.GetConfigs()) {
        tiles.push_back(mapper.Map<contract::TileConfigDto>(tile));
    }

    auto& buildings = config.BuildingPlacingsConfig.emplace().Buildings.emplace();
    for (const auto& b : meta.BuildingsConfig.Configs) {
        contract::BuildingPlacingConfigDto entry;
        entry.BuildingId = b.Id;
        entry.BuildingType = contract::CodeOf(b.BuildingType);
        entry.Resources = MapAmounts(b.Resources, mapper);
        buildings.push_back(std::move(entry));
    }

    auto& productions = config.TileProductionsConfig.emplace().Productions.emplace();
    // In the tiles' order; a tile without a production entry (the sea, the map editor's random tile) has none.
    for (const auto& tile : meta.TilesConfig.GetConfigs()) {
        // The tiles drive the loop, so a production entry whose id belongs to no configured tile
        // is not carried over.
        const auto* production = meta.TilesProductionConfig.GetConfig(tile.Id);
        if (production == nullptr) {
            continue;
        }
        contract::TileProductionConfigDto entry;
        entry.TileConfigId = tile.Id;
        entry.IsRandom = production->IsRandom;
        auto& rows = entry.Productions.emplace();
        // The map is ordered by building type, so the rows come out in ascending order, Village
        // (0) before City (1), whatever order the asset used.
        for (const auto& [buildingType, container] : production->ResourcesByBuildingType) {
            rows.push_back({contract::CodeOf(buildingType), MapAmounts(container.Resources, mapper)});
        }
        productions.push_back(std::move(entry));
    }

    auto& colors = config.PlayerConfig.emplace().Colors.emplace();
    for (const auto& c : meta.PlayerConfig.Colors) {
        colors.push_back({c.Id, c.Color});
    }

    config.CultureConfig = mapper.Map<contract::CultureConfigDto>(meta.CultureConfig);
    config.PortsConfig = mapper.Map<contract::PortsConfigDto>(meta.PortConfigsScriptable);

    auto& cards = config.DevCardsConfig.emplace().DevCardConfigs.emplace();
    for (const auto& card : meta.DevCardsConfig.Configs) {
        cards.push_back({card.Id, card.ActionType, card.CultureType, card.QuantityInDeck});
    }

    // The layouts are checked against the assets because the rules record has no place for them.
    ValidateRulesConfig(config);
    ValidateHandLayouts(meta);
    return config;
}

// The order of the checks decides which fault is reported when there are several. It takes a
// finished record, so it can also be run on one that was not built from assets.
void ValidateRulesConfig(const contract::BrimholtConfigDto& config)
{
    const auto& resources = Items(Require(config.ResourcesConfig, "ResourcesConfig").Resources);
    // Gathered first because the production, cost, culture and port checks all look ids up in it.
    std::unordered_set<Guid> resourceIds;
    for (const auto& r : resources) {
        resourceIds.insert(r.Id);
    }
    // The range covers ResourceType from Random (1) to Coin (9). Without a Clay entry the message
    // is "no resource of type 6". A type added to the enum is not demanded until this bound grows
    // with it.
    for (std::int32_t type = 1; type <= 9; ++type) {
        if (std::none_of(resources.begin(), resources.end(),
                         [&](const contract::ResourceConfigDto& r) { return r.ResourceType == type; })) {
            Fail("no resource of type " + std::to_string(type));
        }
    }
    // The where text opens the error message, so callers pass a phrase that reads on into "names
    // the resource".
    auto requireResources = [&](const std::vector<contract::ResourceWithAmountConfigDto>& rows,
                                const std::string& where) {
        for (const auto& row : rows) {
            if (!resourceIds.contains(row.ResourceId)) {
                Fail(where + " names the resource " + row.ResourceId.ToString() + ", which is not configured");
            }
        }
    };

    const auto& tiles = Items(Require(config.TilesConfig, "TilesConfig").TileConfigs);
    // These names must match exactly, letter case included, so renaming such a tile in the asset
    // is refused here. A tile without a name counts as no match.
    for (const std::string_view name : {"Forest", "Field", "Hills", "Mountain", "Sheep"}) {
        if (std::none_of(tiles.begin(), tiles.end(),
                         [&](const contract::TileConfigDto& t) { return t.Name && *t.Name == name; })) {
            Fail("no tile named \"" + std::string(name) + "\"");
        }
    }

    const auto& productions = Require(config.TileProductionsConfig, "TileProductionsConfig");
    for (const auto& tile : tiles) {
        if (tile.Id == ConfigIds::SeaTile || tile.Id == ConfigIds::RandomTile) {
            continue; // markers of the map editor, not terrains a tile keeps in a game
        }
        const auto& entries = Items(productions.Productions);
        const auto entry =
            std::find_if(entries.begin(), entries.end(),
                         [&](const contract::TileProductionConfigDto& p) { return p.TileConfigId == tile.Id; });
        // A tile without a name is reported by its id.
        const std::string name = tile.Name.value_or(tile.Id.ToString());
        if (entry == entries.end()) {
            Fail("no tile production for tile " + name);
        }
        // Only the presence of a row is demanded, so a row with an empty resource list passes.
        for (const auto type : {contract::BuildingType::Village, contract::BuildingType::City}) {
            const auto& rows = Items(entry->Productions);
            if (std::none_of(rows.begin(), rows.end(),
                             [&](const contract::BuildingProductionConfigDto& row) { return row.Type() == type; })) {
                Fail("the tile production of " + name + " has no row for building type " +
                     std::to_string(contract::CodeOf(type)));
            }
        }
    }
    // A separate pass over the entries themselves, so that an entry for a tile skipped above still
    // has its resources checked.
    for (const auto& entry : Items(productions.Productions)) {
        for (const auto& row : Items(entry.Productions)) {
            requireResources(Items(row.Resources), "the tile production of " + entry.TileConfigId.ToString());
        }
    }

    const auto& buildings = Items(Require(config.BuildingPlacingsConfig, "BuildingPlacingsConfig").Buildings);
    // Walks the enum's own table, so a building type added there needs a building entry without
    // any change here.
    for (const auto& entry : contract::kEnumTable<contract::BuildingType>) {
        // A named copy: clang does not let a lambda capture a structured binding.
        const auto type = entry.value;
        if (std::none_of(buildings.begin(), buildings.end(),
                         [&](const contract::BuildingPlacingConfigDto& b) { return b.Type() == type; })) {
            Fail("no building of type " + std::to_string(contract::CodeOf(type)));
        }
    }
    for (const auto& b : buildings) {
        requireResources(Items(b.Resources), "the cost of building " + b.BuildingId.ToString());
    }

    const auto& culture = Require(config.CultureConfig, "CultureConfig");
    // Each id is paired with its track name so that the message can say which track is at fault.
    for (const auto& [track, id] :
         {std::pair{"science", culture.ScienceUpgradeResource}, std::pair{"commerce", culture.CommerceUpgradeResource},
          std::pair{"politics", culture.PoliticsUpgradeResource}}) {
        if (!resourceIds.contains(id)) {
            Fail(std::string("the ") + track + " track is paid with " + id.ToString() + ", which is not configured");
        }
    }
    requireResources(Items(culture.MilitaryUpgradeResources), "the military upgrade");

    // A port of any kind names the random resource, which passes because type 1 was required
    // above. An empty port list passes too.
    for (const auto& port : Items(Require(config.PortsConfig, "PortsConfig").Ports)) {
        if (!resourceIds.contains(port.ResourceId)) {
            Fail("the port " + port.Id.ToString() + " trades " + port.ResourceId.ToString() +
                 ", which is not configured");
        }
    }

    const auto& cards = Items(Require(config.DevCardsConfig, "DevCardsConfig").DevCardConfigs);
    for (const auto culture_type : {contract::BrimholtCultureType::Science, contract::BrimholtCultureType::Commerce,
                                    contract::BrimholtCultureType::Politics}) {
        if (std::none_of(cards.begin(), cards.end(), [&](const contract::DevCardConfigDto& c) {
                // One card kind with a positive quantity is enough for a track; kinds listed with
                // a quantity of 0 do not count, as they put nothing in the deck.
                return c.CultureType == culture_type && c.QuantityInDeck > 0;
            })) {
            Fail("the " + std::string(contract::enum_name(culture_type)) + " deck is empty");
        }
    }
}

// Sets up a fresh mapper with the needed pairs on each call and passes on to the overload above,
// checks included.
contract::BrimholtConfigDto BuildRulesConfig(const MetaDataScriptable& meta)
{
    Mapper mapper;
    ConfigMapProfile(mapper);
    return BuildRulesConfig(meta, mapper);
}

} // namespace app::config
