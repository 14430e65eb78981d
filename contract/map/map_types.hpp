#pragma once
// Enumerations the map screens use to ask for maps.
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

enum class MapType : std::int32_t { Undefined = 0, Preset = 1, Custom = 2 };
BH_ENUM_NAMES(MapType, Undefined, Preset, Custom)

// Tags a map-details request inside the client so the reply reaches the screen that asked; never sent.
enum class MapGettingType : std::int32_t { Preview = 0 };
BH_ENUM_NAMES(MapGettingType, Preview)

// My lists the player's own maps; the others list the preset maps.
enum class MapSearchCategory : std::int32_t { Official = 0, My = 1, Favorites = 2, All = 3 };
BH_ENUM_NAMES(MapSearchCategory, Official, My, Favorites, All)

enum class MapSearchSortingType : std::int32_t {
    Newest = 0,
    MostGames = 1,
    Alphabetical = 2,
    Oldest = 3,
    LeastGames = 4,
};
BH_ENUM_NAMES(MapSearchSortingType, Newest, MostGames, Alphabetical, Oldest, LeastGames)

} // namespace contract
