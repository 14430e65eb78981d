// Builds the map editor's empty rectangular grid of water tiles.
#pragma once

#include "engine/core/board/grid_types.hpp"
#include "engine/core/models/map/map_description.hpp"

#include <cstdint>

namespace BrimholtGameplay::Board {

// The largest grid the engine builds or accepts, in columns and in rows.
inline constexpr std::int32_t MaxGridSide = 64;

class IGridFactory
{
  public:
    virtual ~IGridFactory() = default;
    // Corrects the settings in place (each side at least 1); a side over MaxGridSide is
    // refused with InvalidMapError.
    virtual Models::Map::MapModel Generate(GridGenerationSettings& settings) = 0;
};

class GridFactory final : public IGridFactory
{
  public:
    Models::Map::MapModel Generate(GridGenerationSettings& settings) override;

    static void ValidateSettings(GridGenerationSettings& settings) noexcept;
};

} // namespace BrimholtGameplay::Board
