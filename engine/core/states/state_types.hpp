#pragma once

#include "engine/core/models/brimholt_state_model.hpp"
#include "engine/core/models/state_copy.hpp"
#include "engine/core/services/service_types.hpp"

#include <memory>

namespace BrimholtGameplay::States {

using BrimholtGameplay::StatePtr;
using Models::BrimholtStateType;

// A deep copy of the record that keeps its sharing inside the copy.
inline StatePtr CopyState(const Models::BrimholtStateModel& state)
{
    return std::make_shared<Models::BrimholtStateModel>(Models::DeepCopy(state));
}

} // namespace BrimholtGameplay::States
