/*
 * Starts a tile as water; what the constructor does not set keeps its in-class default.
 */
#include "engine/core/models/map/map_description.hpp"

namespace BrimholtGameplay::Models::Map {

HexModel::HexModel(float column, float row) : Id(NewGuid()), Position{column, row}, IsWater(true) {}

} // namespace BrimholtGameplay::Models::Map
