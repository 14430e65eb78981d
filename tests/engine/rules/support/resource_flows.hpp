#pragma once

// What a step of the rules may do to the hands, for the conservation checks: hands as resource totals, the flow
// a step is allowed (exact, plus units drawn or taken at random), the configured costs, the production of a
// throw and the set-up city, and the shape of a bank trade.

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/models/models.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace BrimholtGameplay::Testing {

// Units of each resource, zero entries left out.
using Hand = std::map<Guid, std::int64_t>;

inline Hand HandOf(const Models::GamePlayerModel& player)
{
    Hand hand;
    for (const auto& entry : player.Resources) {
        if (entry.Amount != 0) {
            hand[entry.ResourceId] += entry.Amount;
        }
    }
    return hand;
}

inline Hand HandOf(const std::vector<contract::ResourceWithAmountConfigDto>& rows)
{
    Hand hand;
    for (const auto& row : rows) {
        if (row.Amount != 0) {
            hand[row.ResourceId] += row.Amount;
        }
    }
    return hand;
}

// Adds `factor` times `change` to `hand`, dropping entries that reach zero.
inline void AddTo(Hand& hand, const Hand& change, std::int64_t factor = 1)
{
    for (const auto& [id, amount] : change) {
        if ((hand[id] += factor * amount) == 0) {
            hand.erase(id);
        }
    }
}

inline Hand Difference(const Hand& after, const Hand& before)
{
    Hand change = after;
    AddTo(change, before, -1);
    return change;
}

inline std::string Describe(const Hand& hand)
{
    std::string text = "{";
    for (const auto& [id, amount] : hand) {
        text += (text.size() > 1 ? ", " : "") + id.ToString().substr(0, 8) + ": " + std::to_string(amount);
    }
    return text + "}";
}

// What a step may do to one hand: an exact change, plus units of basic resources drawn at random (random
// terrain, the aqueduct), plus units of any held resource taken at random (discards).
struct ExpectedFlow
{
    Hand exact;
    std::int64_t randomGain = 0;
    std::int64_t randomLoss = 0;

    void Add(const ExpectedFlow& other)
    {
        AddTo(exact, other.exact);
        randomGain += other.randomGain;
        randomLoss += other.randomLoss;
    }
};

// The resources production may hand out at random.
inline std::set<Guid> BasicResources(const contract::BrimholtConfigDto& config)
{
    std::set<Guid> basic;
    if (config.ResourcesConfig && config.ResourcesConfig->Resources) {
        for (const auto& resource : *config.ResourcesConfig->Resources) {
            if (!resource.IsCommodity && !resource.IsRandom) {
                basic.insert(resource.Id);
            }
        }
    }
    return basic;
}

// Empty when `change` is one the flow allows; otherwise what is wrong with it.
inline std::string CheckFlow(const Hand& change, const ExpectedFlow& flow, const std::set<Guid>& basic)
{
    const Hand rest = Difference(change, flow.exact);
    std::int64_t gained = 0;
    std::int64_t lost = 0;
    for (const auto& [id, amount] : rest) {
        if (amount > 0) {
            gained += amount;
            if (!basic.contains(id)) {
                return "gained " + std::to_string(amount) + " of a resource nothing gives";
            }
        } else {
            lost -= amount;
        }
    }
    if (gained - lost != flow.randomGain - flow.randomLoss || gained > flow.randomGain || lost > flow.randomLoss) {
        return "changed by " + Describe(change) + ", expected " + Describe(flow.exact) + " with " +
               std::to_string(flow.randomGain) + " random units gained and " + std::to_string(flow.randomLoss) +
               " lost";
    }
    return {};
}

inline Hand CostOf(const contract::BrimholtConfigDto& config, const Guid& buildingConfigId)
{
    for (const auto& building :
         config.BuildingPlacingsConfig->Buildings.value_or(std::vector<contract::BuildingPlacingConfigDto>{})) {
        if (building.BuildingId == buildingConfigId) {
            Hand cost;
            AddTo(cost, HandOf(building.Resources.value_or(std::vector<contract::ResourceWithAmountConfigDto>{})), -1);
            return cost;
        }
    }
    ADD_FAILURE() << "no building configuration " << buildingConfigId.ToString();
    return {};
}

inline Hand CostOfType(const contract::BrimholtConfigDto& config, contract::BuildingType buildingType)
{
    for (const auto& building :
         config.BuildingPlacingsConfig->Buildings.value_or(std::vector<contract::BuildingPlacingConfigDto>{})) {
        if (building.Type() == buildingType) {
            return CostOf(config, building.BuildingId);
        }
    }
    ADD_FAILURE() << "no building configuration of type " << contract::CodeOf(buildingType);
    return {};
}

inline Hand MilitaryUpgradeCost(const contract::BrimholtConfigDto& config)
{
    Hand cost;
    AddTo(cost,
          HandOf(config.CultureConfig->MilitaryUpgradeResources.value_or(
              std::vector<contract::ResourceWithAmountConfigDto>{})),
          -1);
    return cost;
}

// What one tile gives a piece of the given type: its row (a metropolis yields as a city), drawn at random on a
// random terrain.
inline ExpectedFlow TileYield(const contract::BrimholtConfigDto& config, const Guid& tileConfigId,
                              contract::BuildingType buildingType)
{
    ExpectedFlow flow;
    const contract::BuildingType wanted =
        buildingType == contract::BuildingType::Metropolis ? contract::BuildingType::City : buildingType;
    for (const auto& production :
         config.TileProductionsConfig->Productions.value_or(std::vector<contract::TileProductionConfigDto>{})) {
        if (production.TileConfigId != tileConfigId) {
            continue;
        }
        for (const auto& row : production.Productions.value_or(std::vector<contract::BuildingProductionConfigDto>{})) {
            if (row.Type() != wanted) {
                continue;
            }
            for (const auto& resource : row.Resources.value_or(std::vector<contract::ResourceWithAmountConfigDto>{})) {
                if (production.IsRandom) {
                    flow.randomGain += resource.Amount;
                } else {
                    flow.exact[resource.ResourceId] += resource.Amount;
                }
            }
            break;
        }
        break;
    }
    return flow;
}

inline std::map<Guid, const Models::Map::HexModel*> TilesById(const Models::BrimholtStateModel& state)
{
    std::map<Guid, const Models::Map::HexModel*> tiles;
    if (state.GameMap && state.GameMap->MapModel) {
        for (const auto& tile : state.GameMap->MapModel->Hexes) {
            tiles[tile.Id] = &tile;
        }
    }
    return tiles;
}

// What a throw of `sum` gives the player on the board as it stands: each piece on each land tile of that number
// without a raid yields its row; a player whom nothing yields gets one random basic unit from an aqueduct.
inline ExpectedFlow ProductionOf(const Models::BrimholtStateModel& state, const contract::BrimholtConfigDto& config,
                                 const Models::GamePlayerModel& player, int sum)
{
    const auto tiles = TilesById(state);
    ExpectedFlow flow;
    for (const auto& piece : player.Buildings) {
        contract::BuildingType type = piece->BuildingType;
        for (const auto& building :
             config.BuildingPlacingsConfig->Buildings.value_or(std::vector<contract::BuildingPlacingConfigDto>{})) {
            if (building.BuildingId == piece->ConfigId) {
                type = building.Type();
            }
        }
        for (const auto& [direction, tileId] : piece->NodeCoordinate->AttachedHexes) {
            const auto tile = tiles.find(tileId);
            if (tile == tiles.end()) {
                continue;
            }
            const auto& hex = *tile->second;
            if (hex.AssignedDiceNumber == sum && !hex.HasRaid && !hex.IsWater && !hex.HasPort()) {
                flow.Add(TileYield(config, hex.TileConfigId, type));
            }
        }
    }
    if (flow.exact.empty() && flow.randomGain == 0 && player.HasAqueduct()) {
        flow.randomGain = 1;
    }
    return flow;
}

// What the set-up city on `corner` brings: a village's yield of every numbered land tile around it.
inline ExpectedFlow SetupCityGains(const Models::BrimholtStateModel& state, const contract::BrimholtConfigDto& config,
                                   const Models::Coordinates::NodeCoordinateModel& corner)
{
    const auto tiles = TilesById(state);
    ExpectedFlow flow;
    for (const auto& [direction, tileId] : corner.AttachedHexes) {
        const auto tile = tiles.find(tileId);
        if (tile == tiles.end()) {
            continue;
        }
        const auto& hex = *tile->second;
        if (!hex.IsWater && !hex.HasPort() && hex.AssignedDiceNumber >= 2) {
            flow.Add(TileYield(config, hex.TileConfigId, contract::BuildingType::Village));
        }
    }
    return flow;
}

// A bank trade, seen as the change it made to the hand: every resource went to the bank in whole groups of three,
// or of two where the player has a port or a merchant for it, and each group bought one unit. One trade may give a
// resource for one need and buy it for another, so the groups given of a resource may exceed its net loss; the
// check asks whether some count of groups per resource explains the change. No change is a trade of nothing.
inline bool IsBankTrade(const Hand& change, const Models::GamePlayerModel& player)
{
    std::int64_t lost = 0; // units given minus units received
    for (const auto& [id, amount] : change) {
        lost -= amount;
    }
    if (lost < 0) {
        return false;
    }
    std::set<Guid> kinds;
    for (const auto& [id, amount] : change) {
        kinds.insert(id);
    }
    for (const auto& entry : player.Resources) {
        kinds.insert(entry.ResourceId);
    }
    // k groups at ratio r lose k * (r - 1) units net; the sums reachable so far, up to what was lost.
    std::vector<bool> reachable(static_cast<std::size_t>(lost) + 1, false);
    reachable[0] = true;
    for (const Guid& id : kinds) {
        const auto found = change.find(id);
        const std::int64_t net = found == change.end() ? 0 : found->second;
        std::vector<std::int64_t> ratios{3};
        if (player.HasPortForResource(id) || player.HasMerchantForResource(id)) {
            ratios.push_back(2);
        }
        std::vector<bool> next(reachable.size(), false);
        for (const std::int64_t ratio : ratios) {
            const std::int64_t fewest = net < 0 ? (-net + ratio - 1) / ratio : 0;
            for (std::int64_t sum = 0; sum <= lost; ++sum) {
                if (!reachable[static_cast<std::size_t>(sum)]) {
                    continue;
                }
                for (std::int64_t groups = fewest; sum + groups * (ratio - 1) <= lost; ++groups) {
                    next[static_cast<std::size_t>(sum + groups * (ratio - 1))] = true;
                }
            }
        }
        reachable = std::move(next);
    }
    return reachable[static_cast<std::size_t>(lost)];
}

} // namespace BrimholtGameplay::Testing
