#pragma once
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

// The kinds of piece on the board. The configuration records and the events carry a kind as its number.
enum class BuildingType : std::int32_t {
    Village = 0,
    City = 1,
    CityWall = 2,
    Road = 3,
    Bridge = 4,
    Metropolis = 5,
};
BH_ENUM_NAMES(BuildingType, Village, City, CityWall, Road, Bridge, Metropolis)

constexpr std::int32_t CodeOf(BuildingType type)
{
    return static_cast<std::int32_t>(type);
}

// A number read from a record; one outside the list stays as it is and matches no kind.
constexpr BuildingType AsBuildingType(std::int32_t code)
{
    return static_cast<BuildingType>(code);
}

} // namespace contract
