// Map lookups every rule uses, the port facing, dice numbers and corner weights.
#pragma once

#include "engine/core/board/random_source.hpp"
#include "engine/core/models/map/game_map_model.hpp"
#include "engine/core/models/map/map_description.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace BrimholtGameplay::Board {

struct MapModelExtension
{
    using HexModel = Models::Map::HexModel;
    using MapModel = Models::Map::MapModel;

    // 1d0c742b-16a4-4abd-b0bd-375d0c673da1: the swamp never carries a number.
    static const Guid SwampTile;
    static constexpr std::array<std::int32_t, 10> AssignedDiceNumbers{2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    // Throws of two dice showing each sum 0..12, with 0 for 7.
    static constexpr std::array<std::int32_t, 13> Weights{0, 0, 1, 2, 3, 4, 5, 0, 5, 4, 3, 2, 1};

    // Throws std::invalid_argument "Hex with id: {0} not found!".
    static HexModel& GetHexById(MapModel& map, const Guid& id);
    static const HexModel& GetHexById(const MapModel& map, const Guid& id);
    // False for the empty id; an id naming no tile throws as GetHexById.
    static bool IsLandTile(const MapModel& map, const Guid& id);
    // The tiles of the non-empty neighbour ids, in direction order.
    static std::vector<HexModel*> GetNeighbors(MapModel& map, const HexModel& hex);
    // Exact match of both components; nullptr when none.
    static HexModel* HexByCoordinates(MapModel& map, const Vector2& position) noexcept;
    static const HexModel* HexByCoordinates(const MapModel& map, const Vector2& position) noexcept;
    // Makes the tile a port facing its next land neighbour; nothing without a land neighbour.
    static void SetPort(MapModel& map, HexModel& hex, const Guid& portConfigId);

    // Numbers every land tile that has none (0, 1 or 7), avoiding its neighbours' numbers;
    // the swamp ends without a number.
    static MapModel& AssignValues(MapModel& map, IRandomSource& random);
    static std::int32_t FindAppropriateValue(const HexModel& hex, MapModel& map, IRandomSource& random);
    // Sum of the number weights of the corner's tiles (empty ids skipped).
    static std::int32_t GetNodeWeight(const MapModel& map, const Models::Map::NodeModel& node);
    // Two dice from 1 to 6.
    static std::int32_t RandomValue(IRandomSource& random);

    // Weights[number]; a number outside 0..12 is refused as an invalid map.
    static std::int32_t WeightOf(std::int32_t diceNumber);
};

} // namespace BrimholtGameplay::Board
