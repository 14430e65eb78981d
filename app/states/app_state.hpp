#pragma once
// One top-level situation of the application. A state object is made fresh for every entry and told to enter once.
#include <memory>
#include <typeindex>
#include <vector>

#include "app/states/state_payload.hpp"

namespace app::states {

class IState
{
  public:
    virtual ~IState() = default;
    // Every state answers an empty list; the machine does not consult it.
    virtual const std::vector<std::type_index>& AllowedTransitions() const = 0;
    // payload may be null.
    virtual void OnEnter(std::shared_ptr<const IPayload> payload) = 0;
};

} // namespace app::states
