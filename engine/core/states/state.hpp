#pragma once

#include "engine/core/states/state_types.hpp"

#include <functional>
#include <typeindex>

namespace BrimholtGameplay::Triggers {
class BaseTrigger;
}

namespace BrimholtGameplay::States {

// What the manager lends a phase: store a record, enter a phase, read a deep copy of the stored record (or
// the stored record itself, for a step that stores whatever it makes of it), and two engine-only switches
// the phases consult.
struct StateCallbacks
{
    std::function<void(StatePtr)> stateUpdated;
    std::function<void(std::type_index)> enterState;
    std::function<StatePtr()> getBrimholtState;
    std::function<StatePtr()> getStoredBrimholtState;
    std::function<bool()> isGameCompleted;
    std::function<bool()> areCheatsEnabled;
};

// A phase of the game.
class IState
{
  public:
    virtual ~IState() = default;
    virtual void Setup(StateCallbacks callbacks) = 0;
    virtual void OnEnter(const StatePtr& stateModel) = 0;
    // False when the phase has no handler for the trigger: it is dropped.
    virtual bool Trigger(const Triggers::BaseTrigger& trigger) = 0;
    virtual BrimholtStateType StateType() const = 0;
};

// An optional hook a phase runs when another phase replaces it.
class IExit
{
  public:
    virtual ~IExit() = default;
    virtual void OnExit() = 0;
};

} // namespace BrimholtGameplay::States
