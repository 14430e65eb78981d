#pragma once

#include "engine/core/services/service_types.hpp"
#include "engine/core/triggers/base_trigger.hpp"

namespace BrimholtGameplay::Triggers {

// A changed game record to be stored as the current one; every phase handles it.
class StateUpdatedTrigger final : public BaseTrigger
{
  public:
    explicit StateUpdatedTrigger(StatePtr state) : State(std::move(state)) {}
    StatePtr State;
};

} // namespace BrimholtGameplay::Triggers
