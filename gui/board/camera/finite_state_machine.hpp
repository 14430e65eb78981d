#pragma once
// A generic finite state machine: states registered by type, one current state, requests that the current state
// may refuse, and a tick that lets the current state ask for the next one. Entries and exits finish within the
// call, so a change takes effect inside ChangeState. A fault thrown by an entry or an exit is logged; the machine
// keeps the state and type it had set before the fault. Main thread only.
#include "contract/codec/enum_names.hpp"
#include "platform/async/cancellation.hpp"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace gui::camera {

template <typename TState, typename TArgs> class IState
{
  public:
    virtual ~IState() = default;
    // args may be null: requests that need no argument pass none.
    virtual void Enter(const TArgs* args, platform::async::CancellationToken token) = 0;
    virtual void Exit() = 0;
    virtual TState Execute() = 0;
    virtual bool CanChange(TState next) const = 0;
};

template <typename TState, typename TArgs> class IFiniteStateMachine
{
  public:
    virtual ~IFiniteStateMachine() = default;
    virtual void AddState(TState type, std::unique_ptr<IState<TState, TArgs>> state) = 0;
    virtual void Execute() = 0;
    virtual void ChangeState(TState type, const TArgs* args, platform::async::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

template <typename TState, typename TArgs> class FiniteStateMachine : public IFiniteStateMachine<TState, TArgs>
{
  public:
    using FaultLog = std::function<void(const std::string&)>;

    explicit FiniteStateMachine(FaultLog log = {}) : log_(std::move(log)) {}

    // A second state under one type: std::invalid_argument "State [{0}] already exists"; the first stays.
    void AddState(TState type, std::unique_ptr<IState<TState, TArgs>> state) override
    {
        if (_states.count(type) != 0) {
            throw std::invalid_argument("State [" + contract::enum_name_or_number(type) + "] already exists");
        }
        _states.emplace(type, std::move(state));
    }

    void Dispose() override { _cancellationTokenSource.Cancel(); }

    // Dropped without a word when the current state refuses or the type is not registered.
    void ChangeState(TState type, const TArgs* args, platform::async::CancellationToken token) override
    {
        if (_currentState && !_currentState->CanChange(type)) {
            return;
        }
        const auto found = _states.find(type);
        if (found == _states.end()) {
            return;
        }
        try {
            if (_currentState) {
                _currentState->Exit();
            }
            _currentState = found->second.get();
            _currentStateType = type;
            _currentState->Enter(args, token);
        } catch (const std::exception& e) {
            Log("The camera's change to " + contract::enum_name_or_number(type) + " failed: " + e.what());
        }
    }

    void Execute() override
    {
        if (!_currentState) {
            return;
        }
        const TState next = _currentState->Execute();
        if (next != _currentStateType) {
            ChangeState(next, nullptr, _cancellationTokenSource.Token());
        }
    }

    IState<TState, TArgs>* CurrentState() const { return _currentState; }
    TState CurrentStateType() const { return _currentStateType; }
    bool HasCurrentState() const { return _currentState != nullptr; }
    IState<TState, TArgs>* StateOf(TState type) const
    {
        const auto found = _states.find(type);
        return found == _states.end() ? nullptr : found->second.get();
    }

  protected:
    platform::async::CancellationToken OwnToken() const { return _cancellationTokenSource.Token(); }

  private:
    void Log(const std::string& message) const
    {
        if (log_) {
            log_(message);
        }
    }

    std::map<TState, std::unique_ptr<IState<TState, TArgs>>> _states;
    platform::async::CancellationTokenSource _cancellationTokenSource;
    IState<TState, TArgs>* _currentState = nullptr;
    TState _currentStateType{};
    FaultLog log_;
};

} // namespace gui::camera
