#pragma once

#include "engine/core/states/state.hpp"
#include "engine/core/triggers/base_trigger.hpp"

#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace BrimholtGameplay::Triggers {
class StateUpdatedTrigger;
}

namespace BrimholtGameplay::States {

// A phase as a table of handlers keyed by the trigger's exact class; the first registration wins, and the
// store handler is registered before the phase's own rows so no phase can replace it.
class BaseState : public IState
{
  public:
    void Setup(StateCallbacks callbacks) final;
    bool Trigger(const Triggers::BaseTrigger& trigger) final;

    // Declared for readers; nothing enforces it.
    virtual std::vector<std::type_index> AllowedTransitions() const = 0;

  protected:
    using Handler = std::function<void(const Triggers::BaseTrigger&)>;

    virtual void ConfigureTriggers() = 0;
    virtual void UpdateStateAsync(const StatePtr& stateModel);

    template <class TTrigger, class Self> void AddTrigger(void (Self::*handler)(const TTrigger&))
    {
        auto* self = static_cast<Self*>(this);
        AddRow(typeid(TTrigger), [self, handler](const Triggers::BaseTrigger& trigger) {
            (self->*handler)(static_cast<const TTrigger&>(trigger));
        });
    }

    // A row for TTrigger served by a handler written for one of its bases.
    template <class TTrigger, class Self, class Arg> void AddTriggerAs(void (Self::*handler)(const Arg&))
    {
        static_assert(std::is_base_of_v<Arg, TTrigger>);
        auto* self = static_cast<Self*>(this);
        AddRow(typeid(TTrigger), [self, handler](const Triggers::BaseTrigger& trigger) {
            (self->*handler)(static_cast<const TTrigger&>(trigger));
        });
    }

    template <class TState> void EnterAsync() { _callbacks.enterState(typeid(TState)); }

    StatePtr GetBrimholtStateModel() const;
    // The stored record, not a copy: for a step that only reads it, or that stores it whatever happens.
    StatePtr GetStoredBrimholtStateModel() const;
    bool IsGameCompleted() const;
    bool AreCheatsEnabled() const;

  private:
    void AddRow(std::type_index trigger, Handler handler);
    void OnStateUpdated(const Triggers::StateUpdatedTrigger& trigger);

    StateCallbacks _callbacks;
    std::unordered_map<std::type_index, Handler> _triggerConfigurations;
};

} // namespace BrimholtGameplay::States
