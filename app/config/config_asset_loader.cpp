/*
 * Loads the game's configuration assets from a text store into one MetaDataScriptable and throws
 * ConfigAssetError at the first entry that breaks a rule. Each asset goes through ReadAsset, which
 * reads the text, refuses repeated members and decodes it; list keys, enum values and cross
 * references are then checked where the asset has them. Assets refer to one another by id, so
 * LoadMetaData fixes the order: resources and tiles come first, and productions, buildings, ports
 * and the UI tables are checked against what is already in place. The Checker shares that
 * half-filled record by reference, and a caller gets either the whole record or an exception.
 */
#include "app/config/config_asset_loader.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "app/config/config_ids.hpp"
#include "contract/codec/decode_error.hpp"
#include "contract/codec/json.hpp"
#include "platform/assets/text_asset_store.hpp"

namespace app::config {

namespace {

namespace Addr = ConfigAssetAddresses;
using contract::BrimholtCultureType;

// The file form of the production table: a list, so that a repeated tile is seen rather than lost.
struct ProductionRowFile
{
    contract::BuildingType BuildingType = contract::BuildingType::Village;
    std::vector<ResourceConfigWithAmount> Resources;
    BH_RECORD(ProductionRowFile, BH_F(BuildingType), BH_F(Resources));
};

// Rows stays a list for the same reason as the outer table: ReadProductions can then see a
// building type given twice and name the row.
struct ProductionFile
{
    Guid TileId;
    bool IsRandom = false;
    std::vector<ProductionRowFile> Rows;
    BH_RECORD(ProductionFile, BH_F(TileId), BH_F(IsRandom), BH_F(Rows));
};

// The root object of the productions asset. It lives just long enough for ReadProductions to turn
// it into the keyed table.
struct ProductionsFile
{
    std::vector<ProductionFile> Productions;
    BH_RECORD(ProductionsFile, BH_F(Productions));
};

// The single exit for a broken rule. Being noreturn, it lets callers use a pointer straight after
// a null check that calls it, and lets ReadAsset end in a catch block without a return value.
[[noreturn]] void Fail(std::string_view file, const std::string& entry, const std::string& reason)
{
    throw ConfigAssetError(std::string(file), entry, reason);
}

// nlohmann keeps the last of two equal member names; a repeated member is an authoring slip, so refuse it.
void RefuseDuplicateMembers(std::string_view file, const std::string& text)
{
    // A stack with one set of member names per open object, innermost last. Equal names in
    // different objects are therefore fine: {"a":{"Id":1},"b":{"Id":2}} passes, while
    // {"Id":1,"Id":2} fails on the second Id.
    std::vector<std::set<std::string>> objects;
    try {
        // The parse is run for its callback, which sees both equal names before the library merges
        // them; the resulting value is not used.
        const auto parsed = nlohmann::json::parse(text, [&](int, nlohmann::json::parse_event_t event,
                                                            nlohmann::json& value) {
            switch (event) {
            case nlohmann::json::parse_event_t::object_start:
                objects.emplace_back();
                break;
            case nlohmann::json::parse_event_t::object_end:
                if (!objects.empty()) {
                    objects.pop_back();
                }
                break;
            case nlohmann::json::parse_event_t::key:
                // insert reports false when the name is already in the set of the object being
                // read. The exception Fail throws here is not a nlohmann exception, so it passes
                // the catch below and keeps its own entry text.
                if (!objects.empty() && !objects.back().insert(value.get<std::string>()).second) {
                    Fail(file, "member \"" + value.get<std::string>() + "\"", "the member is repeated in one object");
                }
                break;
            default:
                break;
            }
            // True tells the parser to keep the value; the callback watches and filters nothing
            // out.
            return true;
        });
        (void)parsed;
    } catch (const nlohmann::json::exception& error) {
        Fail(file, "text", std::string("not valid JSON: ") + error.what());
    }
}

// Turns one asset into a T, or fails with an entry word that tells the stage: "file" when the
// store cannot read it, "text" or a member name when the JSON itself is bad, "value" when it does
// not decode into T.
template <typename T> T ReadAsset(const platform::assets::TextAssetStore& store, std::string_view file)
{
    std::string text;
    try {
        text = store.Read(file);
    } catch (const platform::assets::TextAssetError& error) {
        Fail(file, "file", error.what());
    }
    // Must come before decoding, since the decoded record no longer shows that a member was given
    // twice.
    RefuseDuplicateMembers(file, text);
    try {
        return contract::read_json<T>(text);
    } catch (const contract::DecodeError& error) {
        Fail(file, "value", error.what());
    }
}

// Builds the place named in an error, with a zero-based index: list "Tiles", index 3 and name
// "Hills" give "Tiles[3] (Hills)", and an empty name gives "Tiles[3]".
std::string Entry(std::string_view list, std::size_t index, std::string_view name = {})
{
    std::string entry = std::string(list) + "[" + std::to_string(index) + "]";
    if (!name.empty()) {
        entry += " (" + std::string(name) + ")";
    }
    return entry;
}

// Refuses a repeated key, and an empty id or text key, among the entries of one list.
template <typename Item, typename Key, typename Name>
void RequireUniqueKeys(std::string_view file, std::string_view list, const std::vector<Item>& items,
                       std::string_view what, Key key, Name name)
{
    // decltype does not evaluate its operand, so front() is never called here and an empty list is
    // accepted.
    std::set<decltype(key(items.front()))> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto k = key(items[i]);
        // k is declared const, hence the const types in the comparison. Keys of other types, such
        // as the enum codes passed as int32, skip the emptiness test, so a code of zero is not
        // refused here.
        if constexpr (std::is_same_v<decltype(k), const Guid> || std::is_same_v<decltype(k), const std::string>) {
            if (k == decltype(k){}) {
                Fail(file, Entry(list, i, name(items[i])), std::string("the ") + std::string(what) + " is empty");
            }
        }
        // The later of two equal entries is the one reported: keys A, B, A fail at index 2.
        if (!seen.insert(k).second) {
            Fail(file, Entry(list, i, name(items[i])),
                 std::string("the ") + std::string(what) + " is held by an earlier entry as well");
        }
    }
}

// For lists whose entries are reported by index alone; the empty name makes Entry leave out the
// brackets.
template <typename Item, typename Key>
void RequireUniqueKeys(std::string_view file, std::string_view list, const std::vector<Item>& items,
                       std::string_view what, Key key)
{
    RequireUniqueKeys(file, list, items, what, key, [](const Item&) { return std::string_view{}; });
}

// Reference checks shared by the asset checks. It holds a reference and copies nothing, so it sees
// tables filled after it was built, must not outlive the record, and gives useful answers only
// once the resource and tile tables are loaded.
class Checker
{
  public:
    explicit Checker(const MetaDataScriptable& meta) : meta_(meta) {}

    // Throws unless the id is in the resource table, so after it returns a caller may look the
    // same id up and use the result without a null test.
    void Resource(std::string_view file, const std::string& entry, const Guid& id) const
    {
        if (meta_.GameResourcesConfig.GetConfigById(id) == nullptr) {
            Fail(file, entry, "resource " + id.ToString() + " is not in " + std::string(Addr::Resources));
        }
    }
    void Resources(std::string_view file, const std::string& entry, const std::vector<Guid>& ids) const
    {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Resource(file, entry + "[" + std::to_string(i) + "]", ids[i]);
        }
    }
    // Checks cost or yield rows: each resource must be known and each amount zero or more. A
    // repeated resource is not refused. The row is added to the place, as in "Buildings[0]
    // (Road).Resources[1]".
    void Amounts(std::string_view file, const std::string& entry,
                 const std::vector<ResourceConfigWithAmount>& rows) const
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string at = entry + ".Resources[" + std::to_string(i) + "]";
            Resource(file, at, rows[i].ResourceId);
            if (rows[i].Amount < 0) {
                Fail(file, at, "the amount is negative");
            }
        }
    }
    void Tile(std::string_view file, const std::string& entry, const Guid& id) const
    {
        if (meta_.TilesConfig.GetConfig(id) == nullptr) {
            Fail(file, entry, "tile " + id.ToString() + " is not in " + std::string(Addr::Tiles));
        }
    }
    // Unlike the other methods this one does not throw; null means no loaded resource has the
    // type, and the caller decides what that means.
    const ResourceConfig* ResourceOfType(ResourceType type) const
    {
        return meta_.GameResourcesConfig.GetConfigByType(type);
    }

  private:
    const MetaDataScriptable& meta_;
};

// The commodity types as the code knows them, against which CheckResources holds the IsCommodity
// flag in the asset.
bool IsCommodityType(ResourceType type)
{
    return type == ResourceType::Cloth || type == ResourceType::Paper || type == ResourceType::Coin;
}

void CheckResources(const ResourceConfigsScriptable& resources)
{
    const auto file = Addr::Resources;
    const auto& list = resources.Configs;
    auto name = [](const ResourceConfig& r) { return std::string_view(r.InternalName); };
    RequireUniqueKeys(
        file, "Resources", list, "id", [](const ResourceConfig& r) { return r.Id; }, name);
    // Types must be unique as well as ids because resources are also looked up by type, and that
    // lookup has to lead to one entry.
    RequireUniqueKeys(
        file, "Resources", list, "resource type",
        [](const ResourceConfig& r) { return static_cast<std::int32_t>(r.ResourceType); }, name);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& r = list[i];
        // An empty name marks a number that is no declared enumerator. Testing it first means the
        // flag checks below compare against a real type.
        if (contract::enum_name(r.ResourceType).empty()) {
            Fail(file, Entry("Resources", i, r.InternalName),
                 "resource type " + std::to_string(static_cast<std::int32_t>(r.ResourceType)) +
                     " is not a resource type");
        }
        // The flag repeats what the type already says, so both directions are refused: a Random
        // entry without the flag, and a Wood entry with it.
        if (r.IsRandom != (r.ResourceType == ResourceType::Random)) {
            Fail(file, Entry("Resources", i, r.InternalName), "IsRandom disagrees with the resource type");
        }
        if (r.IsCommodity != IsCommodityType(r.ResourceType)) {
            Fail(file, Entry("Resources", i, r.InternalName), "IsCommodity disagrees with the resource type");
        }
    }
}

// The tiles whose ids maps, the map editor and the rules rely on, by the name each must carry.
const std::vector<std::pair<Guid, std::string_view>>& KnownTiles()
{
    static const std::vector<std::pair<Guid, std::string_view>> tiles{
        {ConfigIds::ForestTile, "Forest"},     {ConfigIds::FieldTile, "Field"}, {ConfigIds::HillsTile, "Hills"},
        {ConfigIds::MountainTile, "Mountain"}, {ConfigIds::SheepTile, "Sheep"}, {ConfigIds::GoldTile, "Gold"},
        {ConfigIds::SwampTile, "Swamp"},       {ConfigIds::SeaTile, "Sea"},     {ConfigIds::RandomTile, "Random"},
    };
    return tiles;
}

// Ids and names must both be unique, and the known tiles must pair the two exactly. The loop walks
// the tiles that are listed, so it tests pairing and not whether a known tile is present.
void CheckTiles(const TileConfigsScriptable& tiles)
{
    const auto file = Addr::Tiles;
    auto name = [](const TileConfig& t) { return std::string_view(t.Name); };
    RequireUniqueKeys(
        file, "Tiles", tiles.Tiles, "id", [](const TileConfig& t) { return t.Id; }, name);
    RequireUniqueKeys(
        file, "Tiles", tiles.Tiles, "name", [](const TileConfig& t) { return t.Name; }, name);
    for (std::size_t i = 0; i < tiles.Tiles.size(); ++i) {
        const auto& tile = tiles.Tiles[i];
        for (const auto& [id, knownName] : KnownTiles()) {
            // True when exactly one side matches. A tile with the forest id but the name "Woods"
            // fails, and so does a tile named "Forest" under another id; a tile matching neither
            // is left alone.
            if ((tile.Id == id) != (tile.Name == knownName)) {
                Fail(file, Entry("Tiles", i, tile.Name),
                     "the tile named \"" + std::string(knownName) + "\" must have the id " + id.ToString());
            }
        }
    }
}

// Each terrain's own resource comes first in its village row: the rules find a resource's terrain by it.
ResourceType OwnResource(const Guid& tileId)
{
    if (tileId == ConfigIds::ForestTile)
        return ResourceType::Wood;
    if (tileId == ConfigIds::FieldTile)
        return ResourceType::Wheat;
    if (tileId == ConfigIds::HillsTile)
        return ResourceType::Clay;
    if (tileId == ConfigIds::MountainTile)
        return ResourceType::Ore;
    if (tileId == ConfigIds::SheepTile)
        return ResourceType::Wool;
    if (tileId == ConfigIds::GoldTile)
        return ResourceType::Random;
    // The zero value stands for "no own resource" and covers sea, swamp, the random tile and ids
    // not known here; ReadProductions then skips the village row rule.
    return ResourceType{};
}

// Turns the file's lists into a table keyed by tile and building type, refusing on the way
// whatever the keys would hide. It reads tiles and resources from meta, so both must be loaded;
// the production table in meta is assigned from the result and is not read here.
ProductionConfigScriptable ReadProductions(const ProductionsFile& file, const Checker& check,
                                           const MetaDataScriptable& meta)
{
    const auto name = Addr::TileProductions;
    ProductionConfigScriptable table;
    for (std::size_t i = 0; i < file.Productions.size(); ++i) {
        const auto& entry = file.Productions[i];
        // Looked up before the check so that the error text can carry the tile's name. For an
        // unknown id the pointer is null, the place has no name, and check.Tile throws on the next
        // step.
        const auto* tile = meta.TilesConfig.GetConfig(entry.TileId);
        const std::string at = Entry("Productions", i, tile != nullptr ? std::string_view(tile->Name) : "");
        check.Tile(name, at, entry.TileId);
        ProductionConfig production;
        production.IsRandom = entry.IsRandom;
        for (std::size_t r = 0; r < entry.Rows.size(); ++r) {
            const auto& row = entry.Rows[r];
            const std::string rowAt = at + ".Rows[" + std::to_string(r) + "]";
            if (contract::enum_name(row.BuildingType).empty()) {
                Fail(name, rowAt,
                     "building type " + std::to_string(contract::CodeOf(row.BuildingType)) + " is not a building type");
            }
            check.Amounts(name, rowAt, row.Resources);
            // emplace leaves the first row in place and returns false for a second one with the
            // same building type, which is how the repeat is noticed.
            if (!production.ResourcesByBuildingType.emplace(row.BuildingType, ResourceConfigContainer{row.Resources})
                     .second) {
                Fail(name, rowAt, "the building type is held by an earlier row as well");
            }
        }
        const ResourceType own = OwnResource(entry.TileId);
        // For a forest the first resource of the village row must be of type Wood. Order within
        // the row matters: Wood listed second is refused, even though the same resources are
        // produced.
        if (own != ResourceType{}) {
            const auto village = production.ResourcesByBuildingType.find(BuildingType::Village);
            // Null covers a missing village row and one without resources, so both fail with the
            // same message as a wrong first resource. The id itself was already found by
            // check.Amounts.
            const ResourceConfig* first =
                village == production.ResourcesByBuildingType.end() || village->second.Resources.empty()
                    ? nullptr
                    : meta.GameResourcesConfig.GetConfigById(village->second.Resources.front().ResourceId);
            if (first == nullptr || first->ResourceType != own) {
                Fail(name, at, "the village row must start with " + std::string(contract::enum_name(own)));
            }
        }
        // Gold is the tile OwnResource maps to Random, so its entry must set IsRandom, while a
        // forest or hills entry must not.
        if (entry.IsRandom != (own == ResourceType::Random)) {
            Fail(name, at, "IsRandom disagrees with the tile");
        }
        // Add returns false for a tile already in the table. The production has been moved from by
        // then, so the error uses the place text alone.
        if (!table.Add(entry.TileId, std::move(production))) {
            Fail(name, at, "the tile is held by an earlier entry as well");
        }
    }
    return table;
}

// Action types are unique across cards, so one type leads to one card. Needs no other asset, which
// is why it takes no Checker.
void CheckDevCards(const DevCardConfigsScriptable& cards)
{
    const auto file = Addr::DevCards;
    auto name = [](const DevCardConfig& c) { return std::string_view(c.InternalName); };
    RequireUniqueKeys(
        file, "Cards", cards.Configs, "id", [](const DevCardConfig& c) { return c.Id; }, name);
    RequireUniqueKeys(
        file, "Cards", cards.Configs, "action type",
        [](const DevCardConfig& c) { return static_cast<std::int32_t>(c.ActionType); }, name);
    for (std::size_t i = 0; i < cards.Configs.size(); ++i) {
        const auto& card = cards.Configs[i];
        const auto actionName = contract::enum_name(card.ActionType);
        if (actionName.empty()) {
            Fail(file, Entry("Cards", i, card.InternalName),
                 "action type " + std::to_string(static_cast<std::int32_t>(card.ActionType)) + " is not a card action");
        }
        // ActionName is an optional, readable copy of the action type: empty is accepted, and any
        // other text must equal the enumerator's name, letter case included.
        if (!card.ActionName.empty() && card.ActionName != actionName) {
            Fail(file, Entry("Cards", i, card.InternalName),
                 "ActionName \"" + card.ActionName + "\" disagrees with the action type " + std::string(actionName));
        }
        if (contract::enum_name(card.CultureType).empty()) {
            Fail(file, Entry("Cards", i, card.InternalName),
                 "culture type " + std::to_string(static_cast<std::int32_t>(card.CultureType)) +
                     " is not a culture track");
        }
        // Zero is allowed, so a card can be configured without any copy in the deck.
        if (card.QuantityInDeck < 0) {
            Fail(file, Entry("Cards", i, card.InternalName), "the quantity in the deck is negative");
        }
    }
}

// Needs the player colours loaded, because each style refers to a colour by id. A building without
// styles is refused, but nothing here asks that a building has a style for all colours.
void CheckBuildings(const BuildingConfigsScriptable& buildings, const PlayerConfigScriptable& colors,
                    const Checker& check)
{
    const auto file = Addr::Buildings;
    auto name = [](const BuildingConfig& b) { return std::string_view(b.InternalName); };
    RequireUniqueKeys(
        file, "Buildings", buildings.Configs, "id", [](const BuildingConfig& b) { return b.Id; }, name);
    RequireUniqueKeys(
        file, "Buildings", buildings.Configs, "building type",
        [](const BuildingConfig& b) { return contract::CodeOf(b.BuildingType); }, name);
    for (std::size_t i = 0; i < buildings.Configs.size(); ++i) {
        const auto& building = buildings.Configs[i];
        const std::string at = Entry("Buildings", i, building.InternalName);
        if (contract::enum_name(building.BuildingType).empty()) {
            Fail(file, at,
                 "building type " + std::to_string(contract::CodeOf(building.BuildingType)) +
                     " is not a building type");
        }
        check.Amounts(file, at, building.Resources);
        if (building.Styles.empty()) {
            Fail(file, at, "the building has no style");
        }
        for (std::size_t s = 0; s < building.Styles.size(); ++s) {
            const Guid& color = building.Styles[s].ColorId;
            // With an empty colour list any_of returns false, so the first style of the first
            // building is reported.
            const bool known = std::any_of(colors.Colors.begin(), colors.Colors.end(),
                                           [&](const PlayerColorConfig& c) { return c.Id == color; });
            if (!known) {
                Fail(file, at + ".Styles[" + std::to_string(s) + "]",
                     "colour " + color.ToString() + " is not in " + std::string(Addr::PlayerColors));
            }
        }
    }
}

// Accepts # followed by 6 or 8 hex digits in either case: "#1a2B3c" has size 7 and passes, "#fff"
// has size 4 and fails. The size test comes first, so text[0] is not read from an empty string.
bool IsHtmlColor(const std::string& text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    // isxdigit is undefined for negative values other than EOF, and a plain char may be negative
    // for non-ASCII bytes, hence the cast.
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Ties the known port ids to the resource they trade. Ports with other ids are accepted as long as
// their resource exists.
void CheckPorts(const PortConfigsScriptable& ports, const Checker& check)
{
    const auto file = Addr::Ports;
    auto name = [](const PortConfig& p) { return std::string_view(p.Name); };
    RequireUniqueKeys(
        file, "Ports", ports.Ports, "id", [](const PortConfig& p) { return p.Id; }, name);
    const std::vector<std::pair<Guid, ResourceType>> known{
        {ConfigIds::WoodPort, ResourceType::Wood},  {ConfigIds::ClayPort, ResourceType::Clay},
        {ConfigIds::SheepPort, ResourceType::Wool}, {ConfigIds::WheatPort, ResourceType::Wheat},
        {ConfigIds::OrePort, ResourceType::Ore},    {ConfigIds::RandomPort, ResourceType::Random},
    };
    for (std::size_t i = 0; i < ports.Ports.size(); ++i) {
        const auto& port = ports.Ports[i];
        const std::string at = Entry("Ports", i, port.Name);
        check.Resource(file, at, port.ResourceId);
        for (const auto& [id, type] : known) {
            const auto* expected = check.ResourceOfType(type);
            // Compares resource ids, not types. If the table has no resource of the expected type,
            // expected is null and a port with this id is refused too; without the null test the
            // comparison would dereference it.
            if (port.Id == id && (expected == nullptr || expected->Id != port.ResourceId)) {
                Fail(file, at, "the port " + id.ToString() + " must trade " + std::string(contract::enum_name(type)));
            }
        }
    }
    // Of the known ports, the random one is the one that must be present; the others may be left
    // out of the asset.
    if (!std::any_of(ports.Ports.begin(), ports.Ports.end(),
                     [](const PortConfig& p) { return p.Id == ConfigIds::RandomPort; })) {
        Fail(file, "Ports", "the port of random kind " + ConfigIds::RandomPort.ToString() + " is missing");
    }
}

} // namespace

// The base class is initialised before the members, so the message is built from file and entry
// while they are intact, and the moves into the members come after.
ConfigAssetError::ConfigAssetError(std::string file, std::string entry, const std::string& reason)
    : std::runtime_error("Invalid configuration asset " + file + ", " + entry + ": " + reason), file_(std::move(file)),
      entry_(std::move(entry))
{
}

// Fills the record asset by asset. When adding one, place it after the assets it refers to, and
// check it straight after reading so that later steps can rely on it.
MetaDataScriptable LoadMetaData(const platform::assets::TextAssetStore& store)
{
    MetaDataScriptable meta;
    meta.GameResourcesConfig = ReadAsset<ResourceConfigsScriptable>(store, Addr::Resources);
    CheckResources(meta.GameResourcesConfig);
    meta.TilesConfig = ReadAsset<TileConfigsScriptable>(store, Addr::Tiles);
    CheckTiles(meta.TilesConfig);
    meta.PlayerConfig = ReadAsset<PlayerConfigScriptable>(store, Addr::PlayerColors);
    // The list has no separate name to show, so the colour check below uses the colour text itself
    // as the entry's name in the error.
    RequireUniqueKeys(Addr::PlayerColors, "Colors", meta.PlayerConfig.Colors, "id",
                      [](const PlayerColorConfig& c) { return c.Id; });
    for (std::size_t i = 0; i < meta.PlayerConfig.Colors.size(); ++i) {
        if (!IsHtmlColor(meta.PlayerConfig.Colors[i].Color)) {
            Fail(Addr::PlayerColors, Entry("Colors", i, meta.PlayerConfig.Colors[i].Color),
                 "the colour is not an HTML colour (#rrggbb or #rrggbbaa)");
        }
    }
    // Built once resources and tiles are in place. It refers to the local meta, so the assignments
    // below are visible to it without rebuilding.
    const Checker check(meta);

    meta.TilesProductionConfig = ReadProductions(ReadAsset<ProductionsFile>(store, Addr::TileProductions), check, meta);

    meta.UIProductionChartConfig = ReadAsset<UiProductionChartConfig>(store, Addr::ProductionChart);
    for (std::size_t i = 0; i < meta.UIProductionChartConfig.Tiles.size(); ++i) {
        const Guid& tile = meta.UIProductionChartConfig.Tiles[i];
        const std::string at = "Tiles[" + std::to_string(i) + "]";
        check.Tile(Addr::ProductionChart, at, tile);
        // Must follow the production table. Null means the tile exists but has no production
        // entry, and that is reported like a missing village or city row.
        const auto* production = meta.TilesProductionConfig.GetConfig(tile);
        if (production == nullptr || !production->ResourcesByBuildingType.contains(BuildingType::Village) ||
            !production->ResourcesByBuildingType.contains(BuildingType::City)) {
            Fail(Addr::ProductionChart, at,
                 "the tile needs village and city rows in " + std::string(Addr::TileProductions));
        }
    }

    meta.UITradingConfig = ReadAsset<UiTradingConfig>(store, Addr::Trading);
    // The trading lines are lists of resource ids; their order and repeats are not checked, just
    // that each id is known.
    check.Resources(Addr::Trading, "ReceiveFirstLineCards", meta.UITradingConfig.ReceiveFirstLineCards);
    check.Resources(Addr::Trading, "ReceiveSecondLineCards", meta.UITradingConfig.ReceiveSecondLineCards);
    check.Resources(Addr::Trading, "GiveFirstLineCards", meta.UITradingConfig.GiveFirstLineCards);
    check.Resources(Addr::Trading, "GiveSecondLineCards", meta.UITradingConfig.GiveSecondLineCards);

    meta.DevCardsConfig = ReadAsset<DevCardConfigsScriptable>(store, Addr::DevCards);
    CheckDevCards(meta.DevCardsConfig);

    meta.BuildingsConfig = ReadAsset<BuildingConfigsScriptable>(store, Addr::Buildings);
    CheckBuildings(meta.BuildingsConfig, meta.PlayerConfig, check);

    meta.UIGameHudConfig = ReadAsset<UIGameHudConfig>(store, Addr::GameHud);
    check.Resources(Addr::GameHud, "Resources", meta.UIGameHudConfig.Resources);
    check.Resources(Addr::GameHud, "Commodities", meta.UIGameHudConfig.Commodities);

    meta.CultureConfig = ReadAsset<CultureConfigScriptable>(store, Addr::Culture);
    // The pairs attach the member's name to its id, so an error points at the exact member of the
    // culture asset.
    for (const auto& [member, id] :
         {std::pair{"ScienceUpgradeResource", meta.CultureConfig.ScienceUpgradeResource},
          std::pair{"CommerceUpgradeResource", meta.CultureConfig.CommerceUpgradeResource},
          std::pair{"PoliticsUpgradeResource", meta.CultureConfig.PoliticsUpgradeResource}}) {
        check.Resource(Addr::Culture, member, id);
        // The pointer is used without a test because check.Resource just above throws for an
        // unknown id. Swapping the two would dereference null.
        if (!meta.GameResourcesConfig.GetConfigById(id)->IsCommodity) {
            Fail(Addr::Culture, member, "a culture track is paid with a commodity");
        }
    }
    // The military costs are a list with amounts and, unlike the three upgrade resources above,
    // need not be commodities.
    check.Amounts(Addr::Culture, "MilitaryUpgradeResources", meta.CultureConfig.MilitaryUpgradeResources);

    meta.PortConfigsScriptable = ReadAsset<PortConfigsScriptable>(store, Addr::Ports);
    CheckPorts(meta.PortConfigsScriptable, check);

    meta.TileTextColorsConfigScriptable = ReadAsset<TileTextColorsConfigScriptable>(store, Addr::TileTextColors);
    // One colour entry per tile number, so looking a number up cannot give two answers.
    RequireUniqueKeys(Addr::TileTextColors, "Colors", meta.TileTextColorsConfigScriptable.Colors, "tile number",
                      [](const TileColorMapEntry& c) { return c.TileNumber; });

    meta.AvatarConfigsScriptable = ReadAsset<AvatarConfigsScriptable>(store, Addr::Avatars);
    RequireUniqueKeys(
        Addr::Avatars, "Avatars", meta.AvatarConfigsScriptable.Avatars, "id",
        [](const AvatarConfig& a) { return a.Id; }, [](const AvatarConfig& a) { return std::string_view(a.Name); });

    meta.AchievementsConfigScriptable = ReadAsset<AchievementsConfigScriptable>(store, Addr::Achievements);
    RequireUniqueKeys(Addr::Achievements, "Achievements", meta.AchievementsConfigScriptable.Achievements, "id",
                      [](const AchievementConfig& a) { return a.Id; });
    // These two ids are fixed in code, so the asset must hold them exactly as spelled; other
    // achievements may be added or removed freely.
    for (const std::string_view id : {"PlayerLongestRouteChangedEvent", "PortAuthorityChangedEvent"}) {
        if (meta.AchievementsConfigScriptable.GetConfigById(id) == nullptr) {
            Fail(Addr::Achievements, "Achievements", "the HUD needs the achievement \"" + std::string(id) + "\"");
        }
    }
    return meta;
}

} // namespace app::config
