/*
 * Runs the part of a phase common to all of them: Setup keeps the callbacks and fills the handler
 * table, and Trigger picks the handler by the trigger's class. The remaining members pass requests
 * on to those callbacks, so Setup must come first.
 */
#include "engine/core/states/base_state.hpp"

#include "engine/core/triggers/state_updated_trigger.hpp"

namespace BrimholtGameplay::States {

void BaseState::Setup(StateCallbacks callbacks)
{
    _callbacks = std::move(callbacks);
    AddTrigger(&BaseState::OnStateUpdated);
    ConfigureTriggers();
}

bool BaseState::Trigger(const Triggers::BaseTrigger& trigger)
{
    const auto row = _triggerConfigurations.find(typeid(trigger));
    // A trigger without a row changes nothing here; false tells the caller that no handler ran.
    if (row == _triggerConfigurations.end()) {
        return false;
    }
    row->second(trigger);
    return true;
}

void BaseState::UpdateStateAsync(const StatePtr& stateModel)
{
    _callbacks.stateUpdated(stateModel);
}

StatePtr BaseState::GetBrimholtStateModel() const
{
    return _callbacks.getBrimholtState();
}

StatePtr BaseState::GetStoredBrimholtStateModel() const
{
    // Without the optional stored-record callback this answers whatever the ordinary getter gives.
    return _callbacks.getStoredBrimholtState ? _callbacks.getStoredBrimholtState() : GetBrimholtStateModel();
}

bool BaseState::IsGameCompleted() const
{
    return _callbacks.isGameCompleted && _callbacks.isGameCompleted();
}

bool BaseState::AreCheatsEnabled() const
{
    return _callbacks.areCheatsEnabled && _callbacks.areCheatsEnabled();
}

void BaseState::AddRow(std::type_index trigger, Handler handler)
{
    // try_emplace drops a second handler for the same trigger silently, with no error.
    _triggerConfigurations.try_emplace(trigger, std::move(handler));
}

void BaseState::OnStateUpdated(const Triggers::StateUpdatedTrigger& trigger)
{
    UpdateStateAsync(trigger.State);
}

} // namespace BrimholtGameplay::States
