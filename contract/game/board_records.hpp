#pragma once
// Board records of a running game: tiles, maps, corners, edges and the pieces on them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/enums/brimholt_culture_type.hpp"
#include "contract/game/game_types.hpp"
#include "contract/value/flat_map.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/nullable.hpp"
#include "contract/value/vector2.hpp"

namespace contract {

// A tile. Its MessagePack header says 14 while 15 values follow: the position is two bare float32 values.
struct HexDto
{
    Guid Id;
    Vector2 Position;                      // column X, row Y
    Nullable<std::vector<Guid>> Neighbors; // six places, in HexDirection order
    bool IsWater = false;
    Guid TileConfigId;
    std::int32_t AssignedDiceNumber = 0; // 0: produces on no number
    bool RandomTile = false;
    bool FogOfWar = false;
    bool RevealFogOfWar = false;
    bool ShowPortPreview = false;
    bool IsPort = false;
    Guid PortConfigId;
    Guid AssignedNeighbor; // the neighbour a port faces
    bool IsDisabledOnInitial = false;

    BH_RECORD(HexDto, BH_F(Id), BH_F(Position), BH_F(Neighbors), BH_F(IsWater), BH_F(TileConfigId),
              BH_F(AssignedDiceNumber), BH_F(RandomTile), BH_F(FogOfWar), BH_F(RevealFogOfWar), BH_F(ShowPortPreview),
              BH_F(IsPort), BH_F(PortConfigId), BH_F(AssignedNeighbor), BH_F(IsDisabledOnInitial));
};

struct MapDto
{
    Guid Id;
    Nullable<std::string> Name;
    Nullable<std::vector<HexDto>> Hexes;
    std::int32_t MaxPlayers = 0;
    std::int32_t SizeX = 0; // columns
    std::int32_t SizeY = 0; // rows

    BH_RECORD(MapDto, BH_F(Id), BH_F(Name), BH_F(Hexes), BH_F(MaxPlayers), BH_F(SizeX), BH_F(SizeY));
};

// A corner: for each tile touching it, which corner of that tile it is and the tile's id.
struct NodeCoordinateDto
{
    Nullable<FlatMap<NodeDirectionType, Guid>> AttachedHexes;

    BH_RECORD(NodeCoordinateDto, BH_F(AttachedHexes));
};

// An edge; the order of its two ends carries no meaning.
struct RoadCoordinateDto
{
    Nullable<NodeCoordinateDto> Node1;
    Nullable<NodeCoordinateDto> Node2;

    BH_RECORD(RoadCoordinateDto, BH_F(Node1), BH_F(Node2));
};

// The common part of a placed piece. The kind of piece is not carried: it follows from the building configuration.
struct BaseBuildingDto
{
    Guid Id;
    Guid ConfigId;
    Guid OwnerId;

    BH_RECORD(BaseBuildingDto, BH_F(Id), BH_F(ConfigId), BH_F(OwnerId));
};

// A village, city, city wall or metropolis on a corner. Position 3 is always nil on the wire.
struct BuildingDto : BaseBuildingDto
{
    Nullable<NodeCoordinateDto> NodeCoordinate;

    BH_RECORD_DERIVED(BuildingDto, BaseBuildingDto, BH_GAP(), BH_F(NodeCoordinate));
};

// A road or bridge on an edge. Position 3 is always nil on the wire.
struct RoadDto : BaseBuildingDto
{
    Nullable<RoadCoordinateDto> RoadCoordinateModel;

    BH_RECORD_DERIVED(RoadDto, BaseBuildingDto, BH_GAP(), BH_F(RoadCoordinateModel));
};

// Where a piece of either kind stands for the base type; no record of the stream declares one.
using BaseBuildingDtoUnion =
    Union<"SharedModule.DTOs.Brimholt.BaseBuildingDto", UnionCase<0, BuildingDto>, UnionCase<1, RoadDto>>;

struct PortDto
{
    Guid Id;
    Guid ConfigId; // port configuration
    Guid OwnerId;  // holder
    Guid HexId;

    BH_RECORD(PortDto, BH_F(Id), BH_F(ConfigId), BH_F(OwnerId), BH_F(HexId));
};

struct RaidDto
{
    Guid HexId;             // the raided tile
    Guid SenderId;          // raiding player
    Guid ReceiverId;        // raided player
    Guid ReceiveResourceId; // the resource taken

    BH_RECORD(RaidDto, BH_F(HexId), BH_F(SenderId), BH_F(ReceiverId), BH_F(ReceiveResourceId));
};

struct MetropolisDto
{
    Guid PlayerId;
    Guid BuildingId; // the city that carries it
    BrimholtCultureType CultureType{};

    BH_RECORD(MetropolisDto, BH_F(PlayerId), BH_F(BuildingId), BH_F(CultureType));
};

} // namespace contract
