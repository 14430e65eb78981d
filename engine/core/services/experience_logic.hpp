#pragma once

#include "engine/core/services/rule_service_types.hpp"

namespace BrimholtGameplay {

// Victory points by source. Not a service of the registry: made with the configuration service and never
// requested by the engine.
class IExperienceLogic
{
  public:
    virtual ~IExperienceLogic() = default;
    virtual StatePtr UpdatePoints(StatePtr stateModel) = 0;
};

} // namespace BrimholtGameplay
