/*
 * Edits single hexes in place; giving a hex a new kind first clears the fields that would clash
 * with it. SetTile and SetRandomTile both go through ClearHexForTile, which keeps the dice number,
 * so terrain can be swapped under it. SetNumber and SetFogOfWar act on land hexes alone, so
 * terrain has to be set before them.
 */
#include "engine/core/board/hex_model_extension.hpp"

namespace BrimholtGameplay::Board {

using Models::Map::HexModel;

HexModel& HexModelExtension::SetWater(HexModel& hex)
{
    ClearHex(hex);
    hex.IsWater = true;
    return hex;
}

HexModel& HexModelExtension::ClearHex(HexModel& hex)
{
    hex.IsWater = true;
    hex.AssignedDiceNumber = 0;
    hex.RandomTile = false;
    hex.FogOfWar = false;
    hex.IsDisabledOnInitial = false;
    hex.TileConfigId = Guid{};
    hex.PortConfigId = Guid{};
    hex.AssignedNeighbor = Guid{};
    return hex;
}

void HexModelExtension::SetTile(HexModel& hex, const Guid& tileConfigId)
{
    ClearHexForTile(hex);
    hex.TileConfigId = tileConfigId;
}

void HexModelExtension::SetRandomTile(HexModel& hex)
{
    ClearHexForTile(hex);
    hex.RandomTile = true;
}

void HexModelExtension::ClearHexForTile(HexModel& hex)
{
    hex.IsWater = false;
    hex.RandomTile = false;
    hex.TileConfigId = Guid{};
    hex.PortConfigId = Guid{};
    hex.AssignedNeighbor = Guid{};
}

HexModel& HexModelExtension::ClearHexForPort(HexModel& hex)
{
    hex.IsWater = false;
    hex.AssignedDiceNumber = 0;
    hex.RandomTile = false;
    hex.FogOfWar = false;
    hex.IsDisabledOnInitial = false;
    hex.TileConfigId = Guid{};
    return hex;
}

void HexModelExtension::SetNumber(HexModel& hex, std::int32_t numberToSet)
{
    // On a hex with neither terrain nor the random flag, the call changes nothing and reports
    // nothing.
    if (IsLandTile(hex)) {
        hex.AssignedDiceNumber = numberToSet;
    }
}

void HexModelExtension::SetFogOfWar(HexModel& hex)
{
    if (IsLandTile(hex)) {
        hex.FogOfWar = !hex.FogOfWar;
    }
}

void HexModelExtension::SwitchDisable(HexModel& hex)
{
    hex.IsDisabledOnInitial = !hex.IsDisabledOnInitial;
}

bool HexModelExtension::IsLandTile(const HexModel& hex) noexcept
{
    // IsWater plays no part: ClearHexForPort leaves it false, yet a port hex is not land because
    // its terrain and random flag are both cleared.
    return hex.RandomTile || hex.TileConfigId != Guid{};
}

} // namespace BrimholtGameplay::Board
