#pragma once

#include "engine/core/models/models.hpp"

namespace BrimholtGameplay::TradeValues {

// Cards of a resource traded at 2 with a port or a merchant for it, else at 3.
inline int TradeRatio(const Models::GamePlayerModel& player, const Guid& resourceId)
{
    return player.HasPortForResource(resourceId) || player.HasMerchantForResource(resourceId) ? 2 : 3;
}

// Worth in thirds of a resource: every full group of `ratio` cards is one resource, every card left one third.
inline int GetRealResourceValue(int value, int ratio)
{
    return (value / ratio) * 3 + value % ratio;
}

// The cards that pay a number of thirds: `ratio` per whole resource and one per remaining third.
inline int GetOriginalResourceValue(int realValue, int ratio)
{
    return realValue % 3 + ratio * (realValue / 3);
}

} // namespace BrimholtGameplay::TradeValues
