// What a board shows: the map and, on the game board, its corners.
#pragma once

#include "engine/core/models/map/game_map_model.hpp"
#include "engine/core/models/map/map_description.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace gui::board {

struct UIGameScreenData
{
    std::shared_ptr<BrimholtGameplay::Models::Map::MapModel> Map;
    std::optional<std::vector<std::shared_ptr<BrimholtGameplay::Models::Map::NodeModel>>> Nodes;
};

} // namespace gui::board
