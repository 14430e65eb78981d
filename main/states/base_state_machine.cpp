/*
 * Turns a state key into a running state: the key picks a factory, the factory makes the object,
 * the previous state is shut down and only then is the new one entered. Initialize has to come
 * before the first entry, because a machine without a configuration rejects every key.
 */
#include "main/states/base_state_machine.hpp"

#include "app/essentials/disposable.hpp"
#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "app/states/state_exit.hpp"

namespace client {

void BaseStateMachine::Initialize()
{
    if (isInitialized_) {
        return;
    }
    SetConfigurations();
    isInitialized_ = true;
}

void BaseStateMachine::Log(const std::string& message)
{
    app::LogUtility::Log(*this, message, app::ToString(app::LogGroupType::StateMachine));
}

void BaseStateMachine::AddFactory(std::type_index key, Factory factory)
{
    if (!stateConfigurations_) {
        stateConfigurations_.emplace();
    }
    if (!stateConfigurations_->emplace(key, std::move(factory)).second) {
        throw std::invalid_argument("A state is configured twice for " + app::LogUtility::SenderName(typeid(*this)));
    }
}

void BaseStateMachine::EnterState(const std::type_info& key, std::shared_ptr<const app::states::IPayload> payload)
{
    Log("Enter state: " + app::LogUtility::SenderName(key));
    if (!stateConfigurations_ || !stateConfigurations_->contains(key)) {
        throw NotImplementedError("That type is not in configuration in :" +
                                  app::LogUtility::SenderName(typeid(*this)));
    }
    // Made before the current state is touched, so a constructor that throws leaves the old state
    // in place. The local pointer also keeps the new state alive through OnEnter, even if that
    // enters further states.
    auto state = stateConfigurations_->at(key)(container_);
    OnCreatedState(*state);
    ChangeState(state);
    state->OnEnter(std::move(payload));
}

void BaseStateMachine::ChangeState(std::shared_ptr<BaseState> baseState)
{
    Log("ChangeState to " + app::LogUtility::SenderName(typeid(*baseState)));
    // Drops the state replaced the time before. Until the end of this method CurrentState returns
    // null, also for code run from OnExit or Dispose.
    replacedState_ = std::move(currentBaseState_);
    if (replacedState_) {
        // Exit and disposal are optional interfaces found by cast; a state with both exits first.
        if (auto* exit = dynamic_cast<app::states::IExit*>(replacedState_.get())) {
            exit->OnExit();
        }
        if (auto* disposable = dynamic_cast<app::IDisposable*>(replacedState_.get())) {
            disposable->Dispose();
        }
    }
    currentBaseState_ = std::move(baseState);
}

} // namespace client
