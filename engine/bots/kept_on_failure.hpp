#pragma once

#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/models/state_copy.hpp"
#include "engine/core/services/service_types.hpp"

#include <utility>

namespace BrimholtGameplay::Bots {

// A computer player's step changes the stored record in place; one that fails half-way leaves it as it was
// before the step, and the failure goes on to the caller.
template <typename Step> StatePtr KeptOnFailure(const StatePtr& state, Step step)
{
    auto before = Models::RollbackCopy(*state);
    try {
        return step(state);
    } catch (...) {
        *state = std::move(before);
        throw;
    }
}

} // namespace BrimholtGameplay::Bots
