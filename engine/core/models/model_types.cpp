/*
 * Sums traded amounts by resource, so an option filled only through this call has at most one
 * entry for each resource id.
 */
#include "engine/core/models/model_types.hpp"

namespace BrimholtGameplay::Models::Trading {

void AutoTradeOption::AddTraded(const Guid& resourceId, std::int32_t amount)
{
    for (auto& entry : TradedResources) {
        if (entry.ResourceId == resourceId) {
            entry.Amount += amount;
            return;
        }
    }
    TradedResources.push_back({resourceId, amount});
}

} // namespace BrimholtGameplay::Models::Trading
