#pragma once
// The numbers of one row of the end-of-game table, copied from the player's final record as they stand. The
// resources come from the caller, already in the configured order of resources and then commodities.
#include <cstdint>
#include <vector>

#include "contract/game/stats_records.hpp"
#include "engine/core/models/resources/resource_types.hpp"

namespace gui::stats {

using BrimholtGameplay::Models::Resources::ResourceWithAmountModel;

class GameCompletePlayerStatsDetailsModel
{
  public:
    GameCompletePlayerStatsDetailsModel() = default;
    GameCompletePlayerStatsDetailsModel(const contract::PlayerGameCompleteStatsDto& data,
                                        std::vector<ResourceWithAmountModel> resources)
        : PlayerId(data.PlayerId), VictoryPoints(data.VictoryPoints), Villages(data.Villages), Cities(data.Cities),
          RoadsBridges(data.RoadsBridges), Military(data.Military), Metros(data.Metros), Ports(data.Ports),
          SelfSevenRolls(data.SelfSevenRolls), Discards(data.Discards), DevCards(data.DevCards), Raids(data.Raids),
          Raided(data.Raided), Trades(data.Trades), Placement(data.Placement), Resources(std::move(resources))
    {
    }

    contract::Guid PlayerId;
    std::int32_t VictoryPoints = 0;
    std::int32_t Villages = 0;
    std::int32_t Cities = 0;
    std::int32_t RoadsBridges = 0;
    std::int32_t Military = 0;
    std::int32_t Metros = 0;
    std::int32_t Ports = 0;
    std::int32_t SelfSevenRolls = 0;
    std::int32_t Discards = 0;
    std::int32_t DevCards = 0;
    std::int32_t Raids = 0;
    std::int32_t Raided = 0;
    std::int32_t Trades = 0;
    std::int32_t Placement = 0;
    std::vector<ResourceWithAmountModel> Resources;
};

} // namespace gui::stats
