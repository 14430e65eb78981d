// Resources logic: production on a throw, the roll of seven, the set-up city's resources and tile counts.
#include "engine/rules/economy/resources_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/services/card_discard_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/stats_logic_interface.hpp"
#include "engine/rules/board/board_index.hpp"
#include "engine/rules/board/building_provider.hpp"
#include "engine/rules/support/rule_context.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RuleSupport::Items;
namespace BT = Models::Building;

// Collects a yield completely before the hand is touched, so a player gets one
// AddResourcesToPlayer call per throw however many buildings contribute. Two villages that each
// add 1 of the same resource end as a single row of 2.
class ResourcesLogic::Gains
{
  public:
    // The linear search keeps one row per resource id and leaves rows in the order in which they
    // were first added. An amount of 0 still creates a row, and Empty looks at rows, not amounts.
    void Add(const Guid& resourceId, std::int32_t amount)
    {
        for (auto& row : rows_) {
            if (row.ResourceId == resourceId) {
                row.Amount += amount;
                return;
            }
        }
        ResourceWithAmountConfigDto row;
        row.ResourceId = resourceId;
        row.Amount = amount;
        rows_.push_back(row);
    }
    bool Empty() const { return rows_.empty(); }
    const ResourceConfigAmountList& Rows() const { return rows_; }

  private:
    ResourceConfigAmountList rows_;
};

// An unknown id means that a corner refers to a hex the board lacks, so this throws instead of
// silently dropping the yield.
const Models::Map::HexModel& ResourcesLogic::TileOf(const BoardIndex& index, const Guid& tileId) const
{
    if (const auto* tile = index.Tile(tileId)) {
        return *tile;
    }
    throw std::invalid_argument("Hex with id: " + ToString(tileId) + " not found!");
}

// A building type without a production row on this terrain yields nothing, which is no error.
void ResourcesLogic::GetProductionResourcesByBuildingType(Gains& gains, BuildingType buildingType,
                                                          const Guid& tileConfigId)
{
    const auto& production = configService_->TileProductionConfig().GetTileProductionById(tileConfigId);
    const auto* row = BuildingProvider::GetProductionByBuildingType(production, buildingType);
    if (row == nullptr) {
        return;
    }
    for (const auto& resource : Items(row->Resources)) {
        if (production.IsRandom) {
            // A random terrain yields basic resources drawn per unit; the row's ids are not used.
            for (int k = 0; k < resource.Amount; ++k) {
                // Each unit is a separate draw, so an amount of 2 can give two different
                // resources; Gains merges them if they are equal.
                gains.Add(GetRandomResource().Id, 1);
            }
        } else {
            gains.Add(resource.ResourceId, resource.Amount);
        }
    }
}

// On a seven the counters, discards and statistics are dealt with before production. Each step may
// hand back another state, so the result is assigned every time and later steps read from the new
// one.
StatePtr ResourcesLogic::ThrownDices(StatePtr state, const Models::Dice::DiceThrowModel& diceThrowModel)
{
    const int sum = diceThrowModel.Value1 + diceThrowModel.Value2;
    if (sum == ResetDicesValue) {
        // The id is copied because the state is reassigned several times below.
        const Guid thrower = diceThrowModel.PlayerId;
        players_->ResetDicesThrown(state);
        state = discards_->TryDiscardRandomResources(state, thrower);
        state = stats_->TrackSelfSevenRolls(state, thrower);
        // The player with the fewest victory points draws one random resource, but only when
        // nobody shares that score. Points of 2, 3 and 5 reward the first player; 2, 2 and 5
        // reward no one. The check for players keeps the search for the minimum meaningful.
        if (state->GameOptions && state->GameOptions->EnableLuckySevenRaid && !state->Players.empty()) {
            int lowest = std::numeric_limits<int>::max();
            for (const auto& player : state->Players) {
                lowest = std::min(lowest, player.VictoryPoints);
            }
            const auto count = std::count_if(state->Players.begin(), state->Players.end(),
                                             [&](const auto& player) { return player.VictoryPoints == lowest; });
            if (count == 1) {
                const auto lowestPlayer =
                    std::find_if(state->Players.begin(), state->Players.end(),
                                 [&](const auto& player) { return player.VictoryPoints == lowest; });
                state = AddRandomResourceToPlayer(state, lowestPlayer->PlayerId);
            }
        }
    }
    // The ids are copied first because the production loop replaces state on each round, and
    // iterating over state->Players directly could then run over a list that is gone.
    std::vector<Guid> order;
    for (const auto& player : state->Players) {
        order.push_back(player.PlayerId);
    }
    for (const Guid& playerId : order) {
        state = ThrownDicesForPlayer(state, sum, playerId);
    }
    return state;
}

// Works in two phases: read the board and sum the yield, then change the hand. A tile counts once
// for every building that touches it.
StatePtr ResourcesLogic::ThrownDicesForPlayer(StatePtr state, int diceValue, const Guid& playerId)
{
    Gains gains;
    {
        // The index and the read-only player reference live only in this block, so neither is in
        // use when the hand changes below.
        BoardIndex index(*state);
        const GamePlayerModel& player = state->GetPlayerById(playerId);
        const auto& placings = configService_->BuildingPlacingConfig();
        for (const auto& piece : player.Buildings) {
            const auto& building = placings.GetBuildingById(piece->ConfigId);
            for (const auto& [direction, tileId] : piece->NodeCoordinate->AttachedHexes) {
                // An empty id marks a side of the corner without a hex; TileOf would throw on it.
                if (tileId == Guid{}) {
                    continue;
                }
                const auto& tile = TileOf(index, tileId);
                // A tile pays only if it shows the thrown number, has no raid on it and is neither
                // water nor a port.
                if (tile.AssignedDiceNumber == diceValue && !tile.HasRaid && !tile.IsWater && !tile.HasPort()) {
                    GetProductionResourcesByBuildingType(gains, building.Type(), tile.TileConfigId);
                }
            }
        }
    }
    GamePlayerModel& player = state->GetPlayerById(playerId);
    // The aqueduct is a consolation: it draws one random resource only if the buildings added no
    // row, so this test has to follow the whole board loop.
    if (gains.Empty() && player.HasAqueduct()) {
        gains.Add(GetRandomResource().Id, 1);
    }
    if (gains.Empty()) {
        return state;
    }
    return AddResourcesToPlayer(state, player, gains.Rows(), true);
}

// Unlike a throw, this ignores the dice value and any raid: each numbered land tile at the corner
// pays once.
StatePtr ResourcesLogic::AddCityPlacingResourcesToPlayer(StatePtr state, const Guid& playerId,
                                                         const Models::Coordinates::NodeCoordinateModel& coordinates)
{
    Gains gains;
    {
        BoardIndex index(*state);
        for (const auto& [direction, tileId] : coordinates.AttachedHexes) {
            if (tileId == Guid{}) {
                continue;
            }
            const auto& tile = TileOf(index, tileId);
            // A number below 2 cannot be thrown with two dice, so such a tile counts as having no
            // number and pays nothing.
            if (tile.IsWater || tile.HasPort() || tile.AssignedDiceNumber < 2) {
                continue;
            }
            GetProductionResourcesByBuildingType(gains, BuildingType::Village, tile.TileConfigId);
        }
    }
    return AddResourcesToPlayer(state, playerId, gains.Rows(), true);
}

// The first resource of the type wins if several share it.
const contract::ResourceConfigDto* ResourcesLogic::GetResourceConfigByType(int resourceType) const
{
    if (!config_->ResourcesConfig) {
        return nullptr;
    }
    for (const auto& resource : Items(config_->ResourcesConfig->Resources)) {
        if (resource.ResourceType == resourceType) {
            return &resource;
        }
    }
    return nullptr;
}

// Finds the terrain by reverse lookup: an entry matches when the first resource of its first
// village row is the wanted one. Resources further down that row are not considered, and the first
// matching entry wins.
Guid ResourcesLogic::GetTileConfigIdByResourceId(const Guid& resourceId) const
{
    if (!config_->TileProductionsConfig) {
        return Guid{};
    }
    for (const auto& entry : Items(config_->TileProductionsConfig->Productions)) {
        for (const auto& row : Items(entry.Productions)) {
            if (row.Type() != BuildingType::Village) {
                continue;
            }
            const auto& resources = Items(row.Resources);
            if (!resources.empty() && resources.front().ResourceId == resourceId) {
                return entry.TileConfigId;
            }
            break; // only the first village row of an entry counts
        }
    }
    return Guid{};
}

// Counts contacts between buildings and tiles, not distinct tiles: one tile touched by two
// villages counts as 2. Dice numbers and raids play no part. With three contacts and a multiplier
// of 2 the player gets 6 cards.
StatePtr ResourcesLogic::AddResourcesByTilesCountToPlayer(StatePtr state, GamePlayerModel& player, int resourceType,
                                                          int multiplier)
{
    const auto* resource = GetResourceConfigByType(resourceType);
    if (resource == nullptr) {
        return state;
    }
    const Guid tileConfigId = GetTileConfigIdByResourceId(resource->Id);
    if (tileConfigId == Guid{}) {
        return state;
    }
    int count = 0;
    {
        BoardIndex index(*state);
        for (const auto& piece : player.Buildings) {
            // A wall stands on its city's corner: counting it would count the city's tiles twice.
            if (piece->BuildingType == BuildingType::CityWall) {
                continue;
            }
            for (const auto& [direction, tileId] : piece->NodeCoordinate->AttachedHexes) {
                if (tileId != Guid{} && TileOf(index, tileId).TileConfigId == tileConfigId) {
                    ++count;
                }
            }
        }
    }
    // Stops here so that no row of amount 0 is passed on.
    if (count == 0) {
        return state;
    }
    ResourceWithAmountConfigDto row;
    row.ResourceId = resource->Id;
    row.Amount = multiplier * count;
    return AddResourcesToPlayer(state, player, {row}, true);
}

} // namespace BrimholtGameplay
