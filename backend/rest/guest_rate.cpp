/*
 * Asks the shared guest rate for one new account per call, logs when refusals begin and when they
 * end, and turns a refusal into an ApiError with status 429.
 */
#include "backend/rest/guest_rate.hpp"

#include <fmt/format.h>

#include "backend/rest/service_state.hpp"

namespace backend::rest {

void CheckGuestRate(ServiceState& state)
{
    const auto taken = state.guestAccounts.Take(state.settings.Clock());
    const auto& log = state.settings.Log;
    if (log && taken.FirstRefusal) {
        log(fmt::format("New guest accounts are refused for now: more than {} at once or {} a second",
                        state.settings.GuestAccountBurst, state.settings.GuestAccountsPerSecond));
    }
    if (log && taken.RefusedBefore) {
        log(fmt::format("New guest accounts are made again after {} were refused", *taken.RefusedBefore));
    }
    // Comes last, because throwing earlier would lose the log line for the first refusal.
    if (!taken.Allowed) {
        throw ApiError(contract::MetaErrorsType::Undefined,
                       "Too many new guest accounts at once; try again in a moment", 429);
    }
}

} // namespace backend::rest
