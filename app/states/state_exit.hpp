#pragma once
// A state that wants to hear that the next state replaces it.

namespace app::states {

class IExit
{
  public:
    virtual ~IExit() = default;
    virtual void OnExit() = 0;
};

} // namespace app::states
