// The static description of a board: its tiles and the map around them.
#pragma once

#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/value_types.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace BrimholtGameplay::Models::Map {

inline constexpr std::size_t HexNeighborCount = 6;

struct HexModel
{
    Guid Id{};
    Vector2 Position{};
    // Indexed by HexDirection; the empty id where no tile lies in that direction.
    std::array<Guid, HexNeighborCount> Neighbors{};
    bool IsWater = false;
    Guid TileConfigId{};
    std::int32_t AssignedDiceNumber = 0;
    bool RandomTile = false;
    bool FogOfWar = false;
    bool RevealFogOfWar = false;
    bool ShowPortPreview = false;
    Guid PortConfigId{};
    Guid AssignedNeighbor{};
    bool HasRaid = false;
    bool IsImmune = false;
    bool IsDisabledOnInitial = false;

    HexModel() = default;
    // A new water tile at (column, row) with a fresh id and no neighbours.
    HexModel(float column, float row);

    bool HasPort() const noexcept { return PortConfigId != Guid{}; }
};

struct MapModel
{
    Guid MapGuidId{};
    std::int64_t MapId = 0;
    std::string Name;
    std::string Description;
    std::int32_t MaxPlayers = 0;
    std::int32_t VictoryPoints = 0;
    // Row-major in a generated grid.
    std::vector<HexModel> Hexes;
    std::int32_t SizeX = 0;
    std::int32_t SizeY = 0;
};

} // namespace BrimholtGameplay::Models::Map
