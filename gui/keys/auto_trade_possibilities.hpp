#pragma once
// What the automatic-trade popup is opened with: the resources the player lacks and the bank trades that cover them.
#include <vector>

#include "engine/core/models/models.hpp"

namespace gui {

struct AutoTradePossibilities
{
    std::vector<BrimholtGameplay::Models::ResourceWithAmountModel> MissingResources;
    std::vector<BrimholtGameplay::Models::AutoTradeOption> TradeOptions;
};

} // namespace gui
