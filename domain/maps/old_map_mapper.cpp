/*
 * Carries an old map from text to a validated map model. The text is size-checked, repaired,
 * parsed under limits and read into an OldMapSaveModel; MapModelFromOldSaveModel then lays out a
 * full rectangle of water hexes, puts the tiles on it, links the neighbours, drops the surplus
 * hexes and only then points the ports. Harbours wait as Facing records, keyed by hex id, until
 * the links they need exist and are cleaned up. The caller's model is assigned at the very end.
 */
#include "domain/maps/old_map_mapper.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "contract/codec/bounded_json.hpp"
#include "domain/maps/old_json_prepare.hpp"
#include "engine/core/board/hex_creation_extension.hpp"
#include "engine/core/board/hex_model_extension.hpp"
#include "engine/core/board/map_validation.hpp"
#include "platform/storage/atomic_file.hpp"

namespace contract {

void JsonCodec<domain::old_maps::OldMapTimestamp>::Read(const Json& in, domain::old_maps::OldMapTimestamp& v)
{
    // Read into a local so that a failure in one member discards both: Seconds 5 with an
    // undecodable Nanoseconds gives 0 and 0, not 5 and 0. An absent member just keeps its 0.
    domain::old_maps::OldMapTimestamp read;
    try {
        if (in.is_object()) {
            if (const Json* seconds = detail::JsonFindMember(in, "Seconds")) {
                JsonCodec<std::int64_t>::Read(*seconds, read.Seconds);
            }
            if (const Json* nanoseconds = detail::JsonFindMember(in, "Nanoseconds")) {
                JsonCodec<std::int32_t>::Read(*nanoseconds, read.Nanoseconds);
            }
        }
    } catch (const detail::JsonFailure&) {
        read = {};
    }
    v = read;
}

} // namespace contract

namespace domain {

namespace old_maps {

std::chrono::sys_time<OldMapTimestamp::Ticks> OldMapTimestamp::ToDateTime() const
{
    using namespace std::chrono;
    // 0001-01-01 and 9999-12-31T23:59:59 in seconds after the epoch.
    constexpr std::int64_t first = -62135596800;
    constexpr std::int64_t last = 253402300799;
    // Has to come before the conversion: a second is 10,000,000 ticks, so the largest allowed
    // value gives about 2.5e18, which fits in 64 bits, while an unchecked one could overflow.
    if (Seconds < first || Seconds > last) {
        throw std::out_of_range("The time " + std::to_string(Seconds) +
                                " s after 1970 lies outside the years 1 to 9999");
    }
    // The integer division drops what is smaller than a tick: 150 ns adds 1 tick, 99 ns adds none.
    return sys_time<Ticks>(duration_cast<Ticks>(seconds(Seconds)) + Ticks(Nanoseconds / 100));
}

} // namespace old_maps

namespace {

using BrimholtGameplay::Board::HexCreationExtension;
using BrimholtGameplay::Board::HexModelExtension;
using Guid = contract::Guid;
using HexModel = OldMapMapper::HexModel;
using old_maps::Tile;

// Five rows of 11 and four of 10 make the 95 tiles of LegacyTileCount. CheckShape holds rows to
// MaxRows, also 9, so the import stays within this bound.
constexpr std::int32_t LegacyRows = 9;

// Holds the addresses of the ids defined further down, so an id's value is read when a lookup
// result is used, not when the table is built. Names match exactly: "FIELD" is found, "Field" is
// not.
const std::array<std::pair<std::string_view, const Guid*>, 8>& TerrainTable()
{
    static const std::array<std::pair<std::string_view, const Guid*>, 8> table{{
        {"FIELD", &OldMapMapper::FieldTileConfigId},
        {"FOREST", &OldMapMapper::ForestTileConfigId},
        {"GOLD", &OldMapMapper::GoldTileConfigId},
        {"HILLS", &OldMapMapper::HillsTileConfigId},
        {"MOUNTAIN", &OldMapMapper::MountainTileConfigId},
        {"SHEEP", &OldMapMapper::SheepTileConfigId},
        {"SWAMP", &OldMapMapper::SwampTileConfigId},
        {"RANDOM", &OldMapMapper::RandomTileConfigId},
    }};
    return table;
}

const std::array<std::pair<std::string_view, const Guid*>, 6>& CurrencyTable()
{
    static const std::array<std::pair<std::string_view, const Guid*>, 6> table{{
        {"wood", &OldMapMapper::WoodPortConfigId},
        {"clay", &OldMapMapper::ClayPortConfigId},
        {"wool", &OldMapMapper::SheepPortConfigId},
        {"wheat", &OldMapMapper::WheatPortConfigId},
        {"ore", &OldMapMapper::OrePortConfigId},
        {"random", &OldMapMapper::RandomPortConfigId},
    }};
    return table;
}

// The neighbour slots by HexDirection.
constexpr std::array<std::string_view, 6> Directions{"topRight",   "right", "bottomRight",
                                                     "bottomLeft", "left",  "topLeft"};

template <std::size_t N>
const Guid* Find(const std::array<std::pair<std::string_view, const Guid*>, N>& table, std::string_view name)
{
    const auto it = std::find_if(table.begin(), table.end(), [name](const auto& row) { return row.first == name; });
    return it == table.end() ? nullptr : it->second;
}

// Because it never returns, callers can dereference a looked-up pointer or an optional straight
// after their check.
[[noreturn]] void Refuse(const std::string& message)
{
    app::LogUtility::LogError(message, app::ToString(app::LogGroupType::Logic));
    throw std::invalid_argument(message);
}

// A harbour's hex and the direction it faces, set once the neighbours are linked.
struct Facing
{
    // An id and not an index, since DeleteEveryLastOnEverySecond shifts hexes within the vector
    // before the facing is used.
    Guid HexId;
    std::string Direction;
};

// Checked before any tile is made.
void CheckShape(const old_maps::OldMapSaveModel& old)
{
    // Zero passes and yields no hexes. The lower bounds keep a negative count from turning into a
    // huge size in CreateHexModels; the upper ones cap the grid at 9 * 64 = 576 hexes.
    if (old.rows < 0 || old.rows > OldMapMapper::MaxRows) {
        Refuse("The old map's rows (" + std::to_string(old.rows) + ") lie outside 0 to " +
               std::to_string(OldMapMapper::MaxRows));
    }
    if (old.columns < 0 || old.columns > OldMapMapper::MaxColumns) {
        Refuse("The old map's columns (" + std::to_string(old.columns) + ") lie outside 0 to " +
               std::to_string(OldMapMapper::MaxColumns));
    }
    if (!old.tiles) {
        Refuse("The old map has no tiles");
    }
    // All 95 are required even when rows is smaller, as GetRowFromOldMap makes the same demand;
    // tiles beyond them are ignored.
    if (old.tiles->size() < OldMapMapper::LegacyTileCount) {
        Refuse("The old map has " + std::to_string(old.tiles->size()) + " tiles, fewer than " +
               std::to_string(OldMapMapper::LegacyTileCount));
    }
}

// For each column c, each row r: a water hex at X = r, Y = c; so the list runs by Y, then X.
std::vector<HexModel> CreateHexModels(std::int32_t rowsInMap, std::int32_t columnsInMap)
{
    std::vector<HexModel> hexes;
    hexes.reserve(static_cast<std::size_t>(rowsInMap) * static_cast<std::size_t>(columnsInMap));
    for (std::int32_t c = 0; c < columnsInMap; ++c) {
        for (std::int32_t r = 0; r < rowsInMap; ++r) {
            hexes.emplace_back(static_cast<float>(r), static_cast<float>(c));
        }
    }
    return hexes;
}

// Legacy row r fills the hexes of X = r, Y ascending; hexes past the row's tiles stay water. The hexes keep their
// order, which is already by Y, then X.
std::vector<Facing> ProcessTiles(std::span<const Tile> tilesFromOldMap, std::vector<HexModel>& mapHexes,
                                 std::int32_t rowsInOldMap, std::int32_t columnsInOldMap)
{
    std::vector<Facing> facings;
    for (std::int32_t r = 0; r < rowsInOldMap; ++r) {
        const auto row = OldMapMapper::GetRowFromOldMap(tilesFromOldMap, r);
        // The shorter side ends the loop: with 11 columns an odd row has only 10 tiles, so its hex
        // at Y = 10 stays as created; with 8 columns the tiles from index 8 on are dropped.
        for (std::int32_t i = 0; i < columnsInOldMap && static_cast<std::size_t>(i) < row.size(); ++i) {
            // Mirrors the fill order of CreateHexModels, with i as Y and r as X. With 9 rows, tile
            // 2 of legacy row 3 lands at 2 * 9 + 3 = 21, the hex at X = 3, Y = 2. The two must
            // change together.
            auto& hex = mapHexes[static_cast<std::size_t>(i) * static_cast<std::size_t>(rowsInOldMap) +
                                 static_cast<std::size_t>(r)];
            const auto& tile = row[static_cast<std::size_t>(i)];
            if (OldMapMapper::UpdateFromTile(hex, tile)) {
                facings.push_back({hex.Id, tile.harbour->direction});
            }
        }
    }
    return facings;
}

// On every even row (Y) the hex of the largest X goes. The positions are the whole numbers CreateHexModels gave.
void DeleteEveryLastOnEverySecond(std::vector<HexModel>& hexes)
{
    const auto yOf = [](const HexModel& hex) { return static_cast<std::int32_t>(hex.Position.y); };
    const auto xOf = [](const HexModel& hex) { return static_cast<std::int32_t>(hex.Position.x); };
    std::vector<std::int32_t> evenRows;
    for (const auto& hex : hexes) {
        // Each Y is kept once; a repeated one would take a second hex off the same row.
        if (yOf(hex) % 2 == 0 && std::find(evenRows.begin(), evenRows.end(), yOf(hex)) == evenRows.end()) {
            evenRows.push_back(yOf(hex));
        }
    }
    std::sort(evenRows.begin(), evenRows.end());
    for (const auto y : evenRows) {
        std::int32_t lastX = 0;
        for (const auto& hex : hexes) {
            if (yOf(hex) == y) {
                lastX = std::max(lastX, xOf(hex));
            }
        }
        // A match always exists, as y was taken from a hex in the list and X is never negative;
        // erasing end() would be undefined. With 9 rows, Y = 0, 2, 4 and so on lose X = 8 and keep
        // 8 hexes, while odd Y keep 9.
        hexes.erase(std::find_if(hexes.begin(), hexes.end(),
                                 [&](const HexModel& hex) { return yOf(hex) == y && xOf(hex) == lastX; }));
    }
}

// Links to removed hexes become empty.
void Verify(std::vector<HexModel>& hexes)
{
    std::unordered_set<Guid> ids;
    for (const auto& hex : hexes) {
        ids.insert(hex.Id);
    }
    for (auto& hex : hexes) {
        for (auto& neighbor : hex.Neighbors) {
            if (!ids.contains(neighbor)) {
                neighbor = Guid{};
            }
        }
    }
}

void FacePorts(std::vector<HexModel>& hexes, const std::vector<Facing>& facings)
{
    // The pointers hold because nothing is added to or removed from hexes while this map is in
    // use.
    std::unordered_map<Guid, HexModel*> byId;
    for (auto& hex : hexes) {
        byId.emplace(hex.Id, &hex);
    }
    for (const auto& facing : facings) {
        const auto hex = byId.find(facing.HexId);
        if (hex == byId.end()) {
            continue; // dropped with the last tile of its row
        }
        // The position in Directions is also the index in Neighbors: "left" is 4 and reads
        // Neighbors[4]. An unlisted direction is not refused; it leaves the port with an empty
        // neighbour, as does a link that Verify cleared.
        const auto slot = std::find(Directions.begin(), Directions.end(), facing.Direction);
        hex->second->AssignedNeighbor =
            slot == Directions.end() ? Guid{}
                                     : hex->second->Neighbors[static_cast<std::size_t>(slot - Directions.begin())];
    }
}

} // namespace

// These values go into the imported hexes, through TerrainTable for tiles and CurrencyTable for
// ports, so changing one makes later imports refer to a different configuration.
const Guid OldMapMapper::FieldTileConfigId = Guid::Parse("0b1665c0-7d2d-48be-a077-51cb1211729d");
const Guid OldMapMapper::ForestTileConfigId = Guid::Parse("61292a30-4d78-4180-8236-68afc26e2a27");
const Guid OldMapMapper::GoldTileConfigId = Guid::Parse("0c56b1db-4bc8-4944-8d5d-552c0c0e2212");
const Guid OldMapMapper::HillsTileConfigId = Guid::Parse("fce591a4-ca91-4c58-b68e-7671ffaeaa8a");
const Guid OldMapMapper::MountainTileConfigId = Guid::Parse("89f999f0-6dce-4f1b-aad8-58d954fe5e46");
const Guid OldMapMapper::SheepTileConfigId = Guid::Parse("b93a5120-1322-4245-b9ac-e4d101626054");
const Guid OldMapMapper::SwampTileConfigId = Guid::Parse("1d0c742b-16a4-4abd-b0bd-375d0c673da1");
const Guid OldMapMapper::RandomTileConfigId = Guid::Parse("08401ad3-f93a-40f2-ae1d-acfd40a075de");

const Guid OldMapMapper::WoodPortConfigId = Guid::Parse("30076ae5-96cb-4e8b-85b6-8795ea8fe173");
const Guid OldMapMapper::ClayPortConfigId = Guid::Parse("12fba5fb-1e5e-4e12-8bbf-376c76950fa6");
const Guid OldMapMapper::SheepPortConfigId = Guid::Parse("82187661-852e-4703-819e-d18413937a3a");
const Guid OldMapMapper::WheatPortConfigId = Guid::Parse("cc359f4b-2654-4f82-8295-3944cac6ffa8");
const Guid OldMapMapper::OrePortConfigId = Guid::Parse("e60d9baf-5933-42de-ac3e-e5c9d14049f1");
const Guid OldMapMapper::RandomPortConfigId = Guid::Parse("5b77c111-4215-4ce9-bd24-e2853ad78df1");

OldMapMapper::MapModel OldMapMapper::LoadOldMap(const std::filesystem::path& filePath)
{
    // Opened for reading only: a failed import leaves the file as it was.
    std::error_code error;
    // This form reports failure through error instead of throwing. If the size cannot be had, as
    // for a missing file, the test is skipped and the read below decides.
    const auto size = std::filesystem::file_size(filePath, error);
    if (!error && size > MaxFileBytes) {
        throw std::invalid_argument("The old map file " + filePath.string() + " is larger than " +
                                    std::to_string(MaxFileBytes) + " bytes");
    }
    const auto content = platform::storage::ReadWholeFile(filePath);
    if (!content) {
        throw std::runtime_error("The old map file " + filePath.string() + " does not exist");
    }
    return LoadOldMapText(*content);
}

OldMapMapper::MapModel OldMapMapper::LoadOldMapText(std::string_view content)
{
    if (content.size() > MaxFileBytes) {
        throw std::invalid_argument("The old map is larger than " + std::to_string(MaxFileBytes) + " bytes");
    }
    // FixJson has to run first: its field passes skip a name that follows a quote, so names quoted
    // beforehand would keep their values unrepaired.
    const auto repaired = OldJsonPrepare::QuoteMemberNames(OldJsonPrepare::FixJson(content));
    // Every repair at most triples a character (an empty terrain item becomes two quotes and a comma stays).
    const auto json = contract::ParseBoundedJson(repaired, {4 * MaxFileBytes, MaxDepth});
    if (!json.is_object()) {
        throw contract::DecodeError(std::string("JSON: expected an object, found ") + json.type_name());
    }
    const auto old = contract::read_json_value<old_maps::OldMapSaveModel>(json);
    MapModel map;
    MapModelFromOldSaveModel(map, old);
    return map;
}

void OldMapMapper::MapModelFromOldSaveModel(MapModel& mapModel, const old_maps::OldMapSaveModel& oldMapSaveModel)
{
    CheckShape(oldMapSaveModel);
    const std::int32_t rows = oldMapSaveModel.rows;
    const std::int32_t columns = oldMapSaveModel.columns;
    auto hexes = CreateHexModels(rows, columns);
    const auto facings = ProcessTiles(*oldMapSaveModel.tiles, hexes, rows, columns);
    // Takes columns before rows, the reverse of CreateHexModels. Linking works on the complete
    // rectangle; the deletion then leaves ids of removed hexes in Neighbors, and Verify empties
    // them before FacePorts copies from those slots. With the last two swapped, a port could keep
    // the id of a hex that is gone.
    HexCreationExtension::LinkNeighbors(hexes, columns, rows);
    DeleteEveryLastOnEverySecond(hexes);
    Verify(hexes);
    FacePorts(hexes, facings);

    MapModel map;
    map.Hexes = std::move(hexes);
    map.Name = oldMapSaveModel.name;
    map.Description = oldMapSaveModel.description;
    map.VictoryPoints = oldMapSaveModel.victoryScore;
    map.MaxPlayers = oldMapSaveModel.numberOfPlayers;
    BrimholtGameplay::Board::ValidateMap(map);
    // Assigned last, so a refusal or a failed validation leaves the caller's model as it was.
    mapModel = std::move(map);
}

std::span<const Tile> OldMapMapper::GetRowFromOldMap(std::span<const Tile> tilesFromOldMap, std::int32_t row)
{
    if (row < 0 || row >= LegacyRows) {
        Refuse("The old map has no row " + std::to_string(row));
    }
    if (tilesFromOldMap.size() < LegacyTileCount) {
        Refuse("The old map has " + std::to_string(tilesFromOldMap.size()) + " tiles, fewer than " +
               std::to_string(LegacyTileCount));
    }
    const auto k = static_cast<std::size_t>(row);
    // Before row k lie (k + 1) / 2 rows of 11 and k / 2 rows of 10: for k = 3 that is 22 + 10 =
    // 32. Row 8 starts at 84 and ends at 95, the full legacy list.
    const std::size_t start = 11 * ((k + 1) / 2) + 10 * (k / 2);
    return tilesFromOldMap.subspan(start, k % 2 == 0 ? 11 : 10);
}

bool OldMapMapper::UpdateFromTile(HexModel& hex, const Tile& tile)
{
    // Only a single terrain counts. None or several fall through to the tests below, so a tile
    // with two terrains, no mystery and no harbour becomes water.
    if (tile.terrain.size() == 1) {
        const auto* tileConfig = Find(TerrainTable(), tile.terrain.front());
        if (tileConfig == nullptr) {
            Refuse("Unknown terrain in the old map: " + tile.terrain.front());
        }
        HexModelExtension::SetTile(hex, *tileConfig);
        if (tile.value != 0) {
            HexModelExtension::SetNumber(hex, tile.value);
        }
        return false;
    }
    if (tile.mystery) {
        HexModelExtension::SetRandomTile(hex);
        return false;
    }
    if (tile.harbour) {
        HexModelExtension::ClearHexForPort(hex);
        std::string currency = tile.harbour->currency;
        // Spaces go from a copy, so "wo od" still finds "wood" while the refusal can quote the
        // text as it stood.
        std::erase(currency, ' ');
        const auto* portConfig = Find(CurrencyTable(), currency);
        if (portConfig == nullptr) {
            Refuse("Unknown harbour currency in the old map: " + tile.harbour->currency);
        }
        hex.PortConfigId = *portConfig;
        // Makes ProcessTiles record a Facing; the direction cannot be resolved here because the
        // neighbours are not linked yet.
        return true;
    }
    HexModelExtension::SetWater(hex);
    return false;
}

} // namespace domain
