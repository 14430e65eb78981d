/*
 * Turns map JSON into the engine's map model and back, going through private records that mirror
 * the file's layout. Reading parses under fixed limits, decodes the records, copies them into the
 * model and validates the finished map last. Writing takes the same steps in reverse but does not
 * validate. One member list for tiles and one for maps serve both directions, and members whose
 * types differ between the two sides are converted by hand beside them.
 */
#include "engine/core/mapping/map_file.hpp"

#include "contract/codec/bounded_json.hpp"
#include "contract/codec/json.hpp"
#include "engine/core/board/board_errors.hpp"
#include "engine/core/board/map_validation.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace BrimholtGameplay::Mapping {

namespace {

using Models::Map::HexModel;
using Models::Map::MapModel;

// The file's own records, member for member; positions are written with capital letters, which
// the contract's tile position does not do.
struct PositionFile
{
    float X = 0.0f;
    float Y = 0.0f;
    BH_RECORD(PositionFile, BH_F(X), BH_F(Y));
};

struct HexFile
{
    Guid Id;
    PositionFile Position;
    // A list of free length, so a wrong number of slots survives decoding and ToModel can refuse
    // it with the tile's id.
    std::vector<Guid> Neighbors;
    bool IsWater = false;
    Guid TileConfigId;
    std::int32_t AssignedDiceNumber = 0;
    bool RandomTile = false;
    bool FogOfWar = false;
    bool RevealFogOfWar = false;
    bool ShowPortPreview = false;
    Guid PortConfigId;
    Guid AssignedNeighbor;
    bool HasRaid = false;
    bool IsImmune = false;
    bool IsDisabledOnInitial = false;

    // Derived from PortConfigId alone, so a written file cannot hold a port flag that disagrees
    // with the id.
    bool HasPort() const { return PortConfigId != Guid{}; }
    BH_FIELDS(HexFile, BH_F(Id), BH_F(Position), BH_F(Neighbors), BH_F(IsWater), BH_F(TileConfigId),
              BH_F(AssignedDiceNumber), BH_F(RandomTile), BH_F(FogOfWar), BH_F(RevealFogOfWar), BH_F(ShowPortPreview),
              BH_F(PortConfigId), BH_F(AssignedNeighbor), BH_F(HasRaid), BH_F(IsImmune), BH_COMPUTED(HasPort, HasPort),
              BH_F(IsDisabledOnInitial));
};

struct MapFileRecord
{
    Guid MapGuidId;
    std::int64_t MapId = 0;
    std::string Name;
    // Optional so that null can stand for no description; the model holds a plain string, where
    // that is the empty text.
    std::optional<std::string> Description;
    std::int32_t MaxPlayers = 0;
    std::int32_t VictoryPoints = 0;
    std::vector<HexFile> Hexes;
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    BH_FIELDS(MapFileRecord, BH_F(MapGuidId), BH_F(MapId), BH_F(Name), BH_F(Description), BH_F(MaxPlayers),
              BH_F(VictoryPoints), BH_F(Hexes), BH_F(SizeX), BH_F(SizeY));
};

// The members the model and the file share, each listed once as link(model member, file member).
template <class Hex, class File, class Link> void HexMembers(Hex& hex, File& file, Link link)
{
    // Position and Neighbors are left out because their types differ; ToModel and ToFile carry
    // them over. A new plain member needs a link here besides its entry in HexFile, or it keeps
    // its default in both directions without any error.
    link(hex.Id, file.Id);
    link(hex.IsWater, file.IsWater);
    link(hex.TileConfigId, file.TileConfigId);
    link(hex.AssignedDiceNumber, file.AssignedDiceNumber);
    link(hex.RandomTile, file.RandomTile);
    link(hex.FogOfWar, file.FogOfWar);
    link(hex.RevealFogOfWar, file.RevealFogOfWar);
    link(hex.ShowPortPreview, file.ShowPortPreview);
    link(hex.PortConfigId, file.PortConfigId);
    link(hex.AssignedNeighbor, file.AssignedNeighbor);
    link(hex.HasRaid, file.HasRaid);
    link(hex.IsImmune, file.IsImmune);
    link(hex.IsDisabledOnInitial, file.IsDisabledOnInitial);
}

// Description and Hexes are left out, since one is optional in the file and the other needs each
// tile converted; Read and Write handle both.
template <class Map, class File, class Link> void MapMembers(Map& map, File& file, Link link)
{
    link(map.MapGuidId, file.MapGuidId);
    link(map.MapId, file.MapId);
    link(map.Name, file.Name);
    link(map.MaxPlayers, file.MaxPlayers);
    link(map.VictoryPoints, file.VictoryPoints);
    link(map.SizeX, file.SizeX);
    link(map.SizeY, file.SizeY);
}

// The source is const in every use, so handing a member list the wrong direction fails to compile
// instead of overwriting the input.
constexpr auto ToModelSide = [](auto& model, const auto& file) { model = file; };
constexpr auto ToFileSide = [](const auto& model, auto& file) { file = model; };

HexModel ToModel(const HexFile& file)
{
    HexModel hex;
    HexMembers(hex, file, ToModelSide);
    // A number beyond a float's range would become infinite and could not be written back.
    if (!std::isfinite(file.Position.X) || !std::isfinite(file.Position.Y)) {
        throw Board::InvalidMapError("tile " + ToString(file.Id) + " lies at no finite position");
    }
    hex.Position = {file.Position.X, file.Position.Y};
    // No member at all is a new tile's six empty slots.
    if (!file.Neighbors.empty()) {
        // This also keeps the copy below inside the model's slots: seven ids would run past the
        // end, and five would leave the last slot at its default.
        if (file.Neighbors.size() != hex.Neighbors.size()) {
            throw Board::InvalidMapError("tile " + ToString(file.Id) + " has " + std::to_string(file.Neighbors.size()) +
                                         " neighbour slots instead of 6");
        }
        std::copy(file.Neighbors.begin(), file.Neighbors.end(), hex.Neighbors.begin());
    }
    return hex;
}

HexFile ToFile(const HexModel& hex)
{
    HexFile file;
    HexMembers(hex, file, ToFileSide);
    file.Position = {hex.Position.x, hex.Position.y};
    // Every slot is written, empty ones too, so a tile read back has its full six and skips the
    // empty-list case.
    file.Neighbors.assign(hex.Neighbors.begin(), hex.Neighbors.end());
    return file;
}

} // namespace

MapModel MapFile::Read(std::string_view text)
{
    const auto json = contract::ParseBoundedJson(text, {MaxBytes, MaxDepth});
    // An array or a bare number is valid JSON too, so the top level is checked before decoding.
    if (!json.is_object()) {
        throw contract::DecodeError(std::string("JSON: expected an object, found ") + json.type_name());
    }
    const auto file = contract::read_json_value<MapFileRecord>(json);
    MapModel map;
    MapMembers(map, file, ToModelSide);
    map.Description = file.Description.value_or("");
    map.Hexes.reserve(file.Hexes.size());
    for (const auto& hex : file.Hexes) {
        map.Hexes.push_back(ToModel(hex));
    }
    // Needs the tiles in place, so it runs last; if it throws, the caller gets no map at all.
    Board::ValidateMap(map);
    return map;
}

std::string MapFile::Write(const MapModel& map)
{
    MapFileRecord file;
    MapMembers(map, file, ToFileSide);
    if (!map.Description.empty()) {
        file.Description = map.Description;
    }
    file.Hexes.reserve(map.Hexes.size());
    for (const auto& hex : map.Hexes) {
        file.Hexes.push_back(ToFile(hex));
    }
    // A name typed on the device may hold bytes that are no UTF-8; they are replaced, never thrown.
    return contract::write_json_value(file).dump(2, ' ', false, contract::Json::error_handler_t::replace);
}

} // namespace BrimholtGameplay::Mapping
