#pragma once
// What every scene actor offers: its object (the transform), activation, re-parenting and self-destruction.
#include "platform/ui/node.hpp"

namespace app {

class IActor
{
  public:
    virtual ~IActor() = default;

    virtual platform::ui::Node& Transform() = 0;
    // Whether the object and every parent above it are active.
    virtual bool IsActive() const = 0;
    // Activates or deactivates the object itself.
    virtual void SetIsActive(bool active) = 0;
    virtual void SetParent(platform::ui::Node& parent, bool worldPositionStays) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Destroy() = 0;
};

} // namespace app
