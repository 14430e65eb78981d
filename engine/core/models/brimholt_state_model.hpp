// One game's record: players, map, runtime board, pieces, dice, culture and options.
#pragma once

#include "engine/core/models/building/building_types.hpp"
#include "engine/core/models/contract_types.hpp"
#include "engine/core/models/map/game_map_model.hpp"
#include "engine/core/models/map/map_description.hpp"
#include "engine/core/models/model_types.hpp"
#include "engine/core/models/player/game_player_model.hpp"
#include "engine/core/models/value_types.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace BrimholtGameplay::Models {

// Move-only: a plain copy would share pieces and corners with the original, so copies are
// made with DeepCopy (engine/core/models/state_copy.hpp), which keeps sharing inside the copy.
struct BrimholtStateModel
{
  public:
    Guid RoomId{};
    std::int64_t MatchId = 0;
    std::int32_t CurrentRound = 0;
    Models::BrimholtStateType BrimholtStateType = Models::BrimholtStateType::None;
    std::optional<Models::RoundModel> RoundModel;
    Guid MapId{};
    // Join order, which becomes the turn order.
    std::vector<GamePlayerModel> Players;
    std::int32_t CurrentPlayerOrder = 0;
    // The map as received; empty once the game is prepared (tiles live in GameMap then).
    std::optional<Map::MapModel> MapModel;
    std::optional<Map::GameMapModel> GameMap;
    // Every piece of every player; the same objects as in the owners' lists.
    std::vector<std::shared_ptr<Building::BuildingModel>> Buildings;
    std::vector<std::shared_ptr<Building::RoadModel>> Roads;
    std::vector<std::shared_ptr<Building::RoadModel>> Bridges;
    std::vector<Dice::DiceThrowModel> ThrownDices;
    std::vector<DevCards::DevCardModel> DevCards;
    std::int32_t BarbarianStep = 0;
    std::map<BrimholtCultureType, Building::MetropolisModel> Metropolises;
    Guid PortAuthorityPlayerId{};
    std::optional<Culture::PlayerWaitMetropolisModel> PlayerWaitMetropolis;
    StatsModel Stats;
    std::optional<GameOptionsDto> GameOptions;
    UtcDateTime EndTurnTimeUtc = MinUtcDateTime;
    std::optional<Guid> CurrentLongestRoutePlayerId;
    // Engine only, never sent: the dice of the turn in progress have been thrown (one throw a turn).
    // Cleared when a turn opens, set by every throw.
    bool DiceThrownThisTurn = false;

    BrimholtStateModel() = default;
    BrimholtStateModel(BrimholtStateModel&&) noexcept = default;
    BrimholtStateModel& operator=(BrimholtStateModel&&) noexcept = default;
    BrimholtStateModel(const BrimholtStateModel&) = delete;
    BrimholtStateModel& operator=(const BrimholtStateModel&) = delete;

    // Throws DataError "Player with id: {0} not found!".
    GamePlayerModel& GetPlayerById(const Guid& playerId);
    const GamePlayerModel& GetPlayerById(const Guid& playerId) const;
};

// The result of an operation that may refuse: the record and whether it took place.
struct BrimholtStateOperation
{
  public:
    BrimholtStateOperation(BrimholtStateModel& state, bool success) : state_(&state), success_(success) {}

    BrimholtStateModel& State() const noexcept { return *state_; }
    bool Success() const noexcept { return success_; }

  private:
    BrimholtStateModel* state_;
    bool success_;
};

} // namespace BrimholtGameplay::Models
