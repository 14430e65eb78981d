#pragma once
// The names by which callers enter the application's states (IAppStateMachine::Enter<T>): one marker interface per
// state; the machine's configuration says which class each one makes.
#include "app/states/app_state.hpp"

namespace app::states {

// Starting and signing in.
class IInitializeState : public virtual IState
{
};

class IMainMenuState : public virtual IState
{
};

// The sign-in screen as a state of its own.
class IRegisterState : public virtual IState
{
};

// A running game; entered with a GameStatePayload.
class IGameState : public virtual IState
{
};

} // namespace app::states
