/*
 * Activation and destruction pass to the owner node until OnDestroy, not Destroy itself, disposes
 * the tracker and sets the flag that turns them off.
 */
#include "app/actors/base_actor.hpp"

namespace app {

void BaseActor::SetParent(platform::ui::Node& parent, bool worldPositionStays)
{
    Owner().SetParent(parent, worldPositionStays);
}

void BaseActor::SetActive(bool active)
{
    if (!destroyed_) {
        Owner().SetActive(active);
    }
}

void BaseActor::Destroy()
{
    if (!destroyed_) {
        Owner().Destroy();
    }
}

void BaseActor::OnDestroy()
{
    if (destroyed_) {
        return;
    }
    disposableTracker_.Dispose();
    destroyed_ = true;
}

} // namespace app
