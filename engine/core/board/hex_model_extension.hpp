// Tile edits used by the map editor, the old-map importer and the map preparation.
#pragma once

#include "engine/core/models/map/map_description.hpp"

#include <cstdint>

namespace BrimholtGameplay::Board {

struct HexModelExtension
{
    using HexModel = Models::Map::HexModel;

    // ClearHex, then water.
    static HexModel& SetWater(HexModel& hex);
    // Water, no number, terrain, port or facing; fog, random and initial block off. Reveal,
    // preview, raid and immunity stay.
    static HexModel& ClearHex(HexModel& hex);
    static void SetTile(HexModel& hex, const Guid& tileConfigId);
    static void SetRandomTile(HexModel& hex);
    // Land, not random, no terrain, port or facing; number, fog and initial block stay.
    static void ClearHexForTile(HexModel& hex);
    // Land, no number or terrain; random, fog and initial block off; port and facing stay.
    static HexModel& ClearHexForPort(HexModel& hex);
    // Land tiles only; any value.
    static void SetNumber(HexModel& hex, std::int32_t numberToSet);
    // Land tiles only: toggles.
    static void SetFogOfWar(HexModel& hex);
    static void SwitchDisable(HexModel& hex);
    static bool IsLandTile(const HexModel& hex) noexcept;
};

} // namespace BrimholtGameplay::Board
