#pragma once

namespace BrimholtGameplay::Core {

class IBrimholtLogicProvider;

// A service of the engine. The manager calls Initialize once, right after creating it, and never on a
// service the host registered.
class ILogic
{
  public:
    virtual ~ILogic() = default;
    virtual void Initialize(IBrimholtLogicProvider& logicProvider) = 0;
};

} // namespace BrimholtGameplay::Core
