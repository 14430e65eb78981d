#pragma once
// The numbers of one row of the in-game statistics, copied from the player's current record as they stand. A
// blank one (every number 0) holds the best value of each column for the popup that fills it.
#include <cstdint>

#include "contract/game/stats_records.hpp"

namespace gui::stats {

class GameCurrentPlayerStatsDetailsModel
{
  public:
    GameCurrentPlayerStatsDetailsModel() = default;
    explicit GameCurrentPlayerStatsDetailsModel(const contract::PlayerGameCurrentStatsDto& data)
        : PlayerId(data.PlayerId), VictoryPoints(data.VictoryPoints), Ports(data.Ports),
          LongestRoute(data.LongestRoute), MilitaryPower(data.MilitaryPower), CultureScience(data.CultureScience),
          CultureCommerce(data.CultureCommerce), CulturePolitics(data.CulturePolitics), DevCards(data.DevCards),
          TotalResources(data.TotalResources), SafeHand(data.SafeHand), Placement(data.Placement)
    {
    }

    contract::Guid PlayerId;
    std::int32_t VictoryPoints = 0;
    std::int32_t Ports = 0;
    std::int32_t LongestRoute = 0;
    std::int32_t MilitaryPower = 0;
    std::int32_t CultureScience = 0;
    std::int32_t CultureCommerce = 0;
    std::int32_t CulturePolitics = 0;
    std::int32_t DevCards = 0;
    std::int32_t TotalResources = 0;
    std::int32_t SafeHand = 0;
    std::int32_t Placement = 0;
};

} // namespace gui::stats
