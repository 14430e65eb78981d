#pragma once
// The base component of the GUI's actors. Each actor owns a tracker that is disposed, once, when its object is
// destroyed; after that SetActive and Destroy do nothing. A copy of an actor (its template copied) starts with a
// tracker of its own.
#include "app/actors/actor.hpp"
#include "app/essentials/disposable_tracker.hpp"
#include "platform/ui/component.hpp"

namespace app {

class BaseActor : public platform::ui::Component, public virtual IActor
{
  public:
    BaseActor() = default;
    BaseActor(const BaseActor& other) : platform::ui::Component(other) {}

    platform::ui::Node& Transform() override { return Owner(); }
    bool IsActive() const override { return HasOwner() && Owner().ActiveInHierarchy(); }
    void SetIsActive(bool active) override { SetActive(active); }
    void SetParent(platform::ui::Node& parent, bool worldPositionStays) override;
    void SetActive(bool active) override;
    void Destroy() override;

    bool IsDestroyed() const { return destroyed_; }
    DisposableTracker& Tracker() { return disposableTracker_; }

    void OnDestroy() override;

  private:
    bool destroyed_ = false;
    DisposableTracker disposableTracker_;
};

} // namespace app
