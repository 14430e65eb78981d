#pragma once
// A game map as the back end stores it and as the rules engine receives it (GameMapDetailsDto), a map as an entry
// of a map list, and a map made in the map editor to be saved. JSON only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/codec/record.hpp"
#include "contract/map/map_types.hpp"
#include "contract/value/date_time.hpp"
#include "contract/value/guid.hpp"
#include "contract/value/vector2.hpp"

namespace contract {

// One tile of a map. Neighbors holds six ids in HexDirection order, the empty GUID where there is no neighbour.
// IsFirstBuildingAllowed and IsPort are carried only; nothing of this system reads them.
struct HexConfigDto
{
    Guid Id;
    Vector2 Position; // column and row on the map grid
    std::vector<Guid> Neighbors;
    bool IsWater = false;
    Guid TileConfigId; // a terrain, or the reserved id of a terrain drawn at random
    bool IsFirstBuildingAllowed = false;
    std::int32_t AssignedDiceNumber = 0; // 2 to 6 or 8 to 12; 0 for none
    bool RandomTile = false;
    bool FogOfWar = false;
    bool RevealFogOfWar = false;
    bool ShowPortPreview = false; // a place where a port may stand
    bool IsPort = false;
    Guid PortConfigId;     // empty for no port
    Guid AssignedNeighbor; // the neighbour the port faces
    bool IsDisabledOnInitial = false;
    BH_RECORD(HexConfigDto, BH_F(Id), BH_F(Position), BH_F(Neighbors), BH_F(IsWater), BH_F(TileConfigId),
              BH_F(IsFirstBuildingAllowed), BH_F(AssignedDiceNumber), BH_F(RandomTile), BH_F(FogOfWar),
              BH_F(RevealFogOfWar), BH_F(ShowPortPreview), BH_F(IsPort), BH_F(PortConfigId), BH_F(AssignedNeighbor),
              BH_F(IsDisabledOnInitial));
};

struct GameMapDetailsDto
{
    std::int64_t MapId = 0; // the numeric id that map-details requests and game options use
    Guid MapGuidId;         // becomes the game's map id
    std::string Name;
    contract::MapType MapType = contract::MapType::Undefined;
    std::int32_t VictoryPoints = 0;
    std::string Description;
    std::int32_t MaxPlayers = 0;
    std::string AvatarUrl;
    std::vector<HexConfigDto> Hexes;
    DateTime CreatedAt;
    std::int32_t GamesCount = 0;
    std::int32_t SizeX = 0; // columns
    std::int32_t SizeY = 0; // rows
    std::optional<std::int64_t> PlayerId;
    BH_RECORD(GameMapDetailsDto, BH_F(MapId), BH_F(MapGuidId), BH_F(Name), BH_F(MapType), BH_F(VictoryPoints),
              BH_F(Description), BH_F(MaxPlayers), BH_F(AvatarUrl), BH_F(Hexes), BH_F(CreatedAt), BH_F(GamesCount),
              BH_F(SizeX), BH_F(SizeY), BH_F(PlayerId));
};

struct GameMapListItemDto
{
    std::int64_t MapId = 0;
    Guid MapGuidId;
    std::string Name;
    std::string AvatarUrl;
    DateTime CreatedAt;
    std::int32_t GamesCount = 0;
    std::int32_t MaxPlayers = 0;
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    BH_RECORD(GameMapListItemDto, BH_F(MapId), BH_F(MapGuidId), BH_F(Name), BH_F(AvatarUrl), BH_F(CreatedAt),
              BH_F(GamesCount), BH_F(MaxPlayers), BH_F(SizeX), BH_F(SizeY));
};

// A map the player sends to be saved; the back end gives the ids and answers with a GameMapDetailsDto. The map
// editor leaves Description and AvatarUrl unset, and they travel as null rather than as empty texts the back end
// might check as an address.
struct PlayerCreatedGameMapDto
{
    std::string Name;
    std::int32_t VictoryPoints = 0;
    std::optional<std::string> Description;
    std::int32_t MaxPlayers = 0;
    std::optional<std::string> AvatarUrl;
    std::vector<HexConfigDto> Hexes;
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
    BH_RECORD(PlayerCreatedGameMapDto, BH_F(Name), BH_F(VictoryPoints), BH_F(Description), BH_F(MaxPlayers),
              BH_F(AvatarUrl), BH_F(Hexes), BH_F(SizeX), BH_F(SizeY));
};

// Kept in the contract, though no request or reply of this system carries them.
struct MapConfigDto
{
    Guid Id;
    std::string Name;
    std::vector<HexConfigDto> Hexes;
    BH_RECORD(MapConfigDto, BH_F(Id), BH_F(Name), BH_F(Hexes));
};

struct MapsConfigDto
{
    std::vector<MapConfigDto> Maps;
    BH_RECORD(MapsConfigDto, BH_F(Maps));
};

} // namespace contract
