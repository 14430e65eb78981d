#pragma once
// The application state machine as its callers see it: Enter<T> leaves the current state and enters a fresh object
// of the state configured for key T (state_keys.hpp), handing it the payload. Main thread only.
#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

#include "app/essentials/disposable.hpp"
#include "app/states/app_state.hpp"
#include "app/states/state_payload.hpp"

namespace app::states {

template <class T>
concept StateKey = std::derived_from<T, IState>;

class IBaseStateMachine
{
  public:
    virtual ~IBaseStateMachine() = default;

    // Throws std::logic_error when no state is configured for T; the current state then stays.
    template <StateKey T> void Enter(std::shared_ptr<const IPayload> payload = nullptr)
    {
        EnterState(typeid(T), std::move(payload));
    }

  protected:
    virtual void EnterState(const std::type_info& key, std::shared_ptr<const IPayload> payload) = 0;
};

class IAppStateMachine : public IBaseStateMachine, public IInitializable
{
  public:
    // Asks the player whether to leave the application.
    virtual void Quit() = 0;
};

} // namespace app::states
