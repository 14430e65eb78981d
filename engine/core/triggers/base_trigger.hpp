#pragma once

namespace BrimholtGameplay::Triggers {

// The base of every request that reaches a phase. A phase dispatches on the exact class of the trigger,
// so a class derived from a handled one is a different trigger.
class BaseTrigger
{
  public:
    virtual ~BaseTrigger() = default;

  protected:
    BaseTrigger() = default;
    BaseTrigger(const BaseTrigger&) = default;
    BaseTrigger& operator=(const BaseTrigger&) = default;
};

} // namespace BrimholtGameplay::Triggers
