#pragma once

// The types named by the rule service interfaces, declared ahead so that an interface header pulls in no
// model or record definitions; a caller that uses a result includes the model headers itself.
//
// Conventions shared by every rule service:
// - The game record travels as StatePtr. An operation changes the record it is given in place and answers
//   that same pointer; storing it (StateUpdatedTrigger) hands the very object to the manager, so changes
//   made after the store belong to the stored record.
// - A player record of the state is passed by reference; "a player or none" is a non-owning pointer into
//   the state's Players.
// - Pieces that live in two lists at once (the state's and their owner's) travel as shared pointers;
//   arguments that are only read (a requested corner or edge) as const references.
// - Every call runs to its end before it returns: the original's awaited operations are plain calls.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/models/contract_types.hpp"

namespace contract {
struct BrimholtConfigDto;
struct ResourceTradingDto;
struct ResourceMultiTradingDto;
} // namespace contract

namespace BrimholtGameplay::Models {
class BrimholtStateModel;
class GamePlayerModel;
class BrimholtStateOperation;
struct PlayerGameItemModel;
struct RaidModel;
enum class BrimholtStateType : std::int32_t;
} // namespace BrimholtGameplay::Models

namespace BrimholtGameplay::Models::Resources {
struct ResourceWithAmountModel;
struct ResourcesWithAmountModel;
class ResourceWithAmountEnumerable;
} // namespace BrimholtGameplay::Models::Resources

namespace BrimholtGameplay::Models::Dice {
struct DiceThrowModel;
}

namespace BrimholtGameplay::Models::DevCards {
struct DevCardModel;
}

namespace BrimholtGameplay::Models::Trading {
struct AutoTradePossibilities;
}

namespace BrimholtGameplay::Models::Coordinates {
class NodeCoordinateModel;
class RoadCoordinateModel;
} // namespace BrimholtGameplay::Models::Coordinates

namespace BrimholtGameplay::Models::Building {
struct BuildingModel;
struct RoadModel;
} // namespace BrimholtGameplay::Models::Building

namespace BrimholtGameplay::Models::Map {
struct MapModel;
struct NodeModel;
} // namespace BrimholtGameplay::Models::Map

namespace BrimholtGameplay {

using StatePtr = std::shared_ptr<Models::BrimholtStateModel>;

using NodeCoordinatePtr = std::shared_ptr<Models::Coordinates::NodeCoordinateModel>;
using RoadCoordinatePtr = std::shared_ptr<Models::Coordinates::RoadCoordinateModel>;
using BuildingPtr = std::shared_ptr<Models::Building::BuildingModel>;
using RoadPtr = std::shared_ptr<Models::Building::RoadModel>;

using NodeCoordinateList = std::vector<NodeCoordinatePtr>;
using RoadCoordinateList = std::vector<RoadCoordinatePtr>;
using BuildingList = std::vector<BuildingPtr>;

using ResourceAmountList = std::vector<Models::Resources::ResourceWithAmountModel>;
using ResourceConfigAmountList = std::vector<ResourceWithAmountConfigDto>;

// A development-card play answers the state and whether the card was used.
using StateUsed = std::pair<StatePtr, bool>;

// Text sent with a card play; none for a card played on drawing.
using Payload = std::optional<std::string>;

} // namespace BrimholtGameplay
