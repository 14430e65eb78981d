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
    std::optional<std::string> Description;
    std::int32_t MaxPlayers = 0;
    std::int32_t VictoryPoints = 0;
    std::vector<HexFile> Hexes;
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    BH_FIELDS(MapFileRecord, BH_F(MapGuidId), BH_F(MapId), BH_F(Name), BH_F(Description), BH_F(MaxPlayers),
              BH_F(VictoryPoints), BH_F(Hexes), BH_F(SizeX), BH_F(SizeY));
};

HexModel ToModel(const HexFile& file)
{
    HexModel hex;
    hex.Id = file.Id;
    // A number beyond a float's range would become infinite and could not be written back.
    if (!std::isfinite(file.Position.X) || !std::isfinite(file.Position.Y)) {
        throw Board::InvalidMapError("tile " + ToString(file.Id) + " lies at no finite position");
    }
    hex.Position = {file.Position.X, file.Position.Y};
    // No member at all is a new tile's six empty slots.
    if (!file.Neighbors.empty()) {
        if (file.Neighbors.size() != hex.Neighbors.size()) {
            throw Board::InvalidMapError("tile " + ToString(file.Id) + " has " + std::to_string(file.Neighbors.size()) +
                                         " neighbour slots instead of 6");
        }
        std::copy(file.Neighbors.begin(), file.Neighbors.end(), hex.Neighbors.begin());
    }
    hex.IsWater = file.IsWater;
    hex.TileConfigId = file.TileConfigId;
    hex.AssignedDiceNumber = file.AssignedDiceNumber;
    hex.RandomTile = file.RandomTile;
    hex.FogOfWar = file.FogOfWar;
    hex.RevealFogOfWar = file.RevealFogOfWar;
    hex.ShowPortPreview = file.ShowPortPreview;
    hex.PortConfigId = file.PortConfigId;
    hex.AssignedNeighbor = file.AssignedNeighbor;
    hex.HasRaid = file.HasRaid;
    hex.IsImmune = file.IsImmune;
    hex.IsDisabledOnInitial = file.IsDisabledOnInitial;
    return hex;
}

HexFile ToFile(const HexModel& hex)
{
    HexFile file;
    file.Id = hex.Id;
    file.Position = {hex.Position.x, hex.Position.y};
    file.Neighbors.assign(hex.Neighbors.begin(), hex.Neighbors.end());
    file.IsWater = hex.IsWater;
    file.TileConfigId = hex.TileConfigId;
    file.AssignedDiceNumber = hex.AssignedDiceNumber;
    file.RandomTile = hex.RandomTile;
    file.FogOfWar = hex.FogOfWar;
    file.RevealFogOfWar = hex.RevealFogOfWar;
    file.ShowPortPreview = hex.ShowPortPreview;
    file.PortConfigId = hex.PortConfigId;
    file.AssignedNeighbor = hex.AssignedNeighbor;
    file.HasRaid = hex.HasRaid;
    file.IsImmune = hex.IsImmune;
    file.IsDisabledOnInitial = hex.IsDisabledOnInitial;
    return file;
}

} // namespace

MapModel MapFile::Read(std::string_view text)
{
    const auto json = contract::ParseBoundedJson(text, {MaxBytes, MaxDepth});
    if (!json.is_object()) {
        throw contract::DecodeError(std::string("JSON: expected an object, found ") + json.type_name());
    }
    const auto file = contract::read_json_value<MapFileRecord>(json);
    MapModel map;
    map.MapGuidId = file.MapGuidId;
    map.MapId = file.MapId;
    map.Name = file.Name;
    map.Description = file.Description.value_or("");
    map.MaxPlayers = file.MaxPlayers;
    map.VictoryPoints = file.VictoryPoints;
    map.Hexes.reserve(file.Hexes.size());
    for (const auto& hex : file.Hexes) {
        map.Hexes.push_back(ToModel(hex));
    }
    map.SizeX = file.SizeX;
    map.SizeY = file.SizeY;
    Board::ValidateMap(map);
    return map;
}

std::string MapFile::Write(const MapModel& map)
{
    MapFileRecord file;
    file.MapGuidId = map.MapGuidId;
    file.MapId = map.MapId;
    file.Name = map.Name;
    if (!map.Description.empty()) {
        file.Description = map.Description;
    }
    file.MaxPlayers = map.MaxPlayers;
    file.VictoryPoints = map.VictoryPoints;
    file.Hexes.reserve(map.Hexes.size());
    for (const auto& hex : map.Hexes) {
        file.Hexes.push_back(ToFile(hex));
    }
    file.SizeX = map.SizeX;
    file.SizeY = map.SizeY;
    // A name typed on the device may hold bytes that are no UTF-8; they are replaced, never thrown.
    return contract::write_json_value(file).dump(2, ' ', false, contract::Json::error_handler_t::replace);
}

} // namespace BrimholtGameplay::Mapping
