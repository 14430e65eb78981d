/*
 * Stands in for the real animations so that widget tests need no passing time. A view that shows
 * or hides gets its completion callback before the call returns, so whatever follows the
 * transition has already happened when the test goes on. RecordedAnimations hands the service to a
 * provider, which the widgets take, while the test keeps the service to ask what was requested.
 */
#pragma once
// An animation service that runs nothing: transitions end at once, and shakes, warnings and pulses are recorded by
// the object they were asked for.
#include <map>
#include <set>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view.hpp"

namespace bh_test {

class RecordingAnimations final : public gui::IUIAnimationService
{
  public:
    // Keyed by the node's address, which is only compared and not followed. The counts only grow.
    std::map<const platform::ui::Node*, int> shakes;
    // Unlike the shakes, this holds what is playing now: stopping removes the node, however often
    // it was started.
    std::set<const platform::ui::Node*> warnings;
    std::set<const platform::ui::Node*> pulses;

    int Shakes(const platform::ui::Node& node) const
    {
        const auto it = shakes.find(&node);
        return it != shakes.end() ? it->second : 0;
    }

    void SetupButton(platform::ui::Node&) override {}
    void SetupSelectedButton(platform::ui::Node&, float, float) override {}
    void SelectButton(platform::ui::Node&) override {}
    void UnselectButton(platform::ui::Node&) override {}
    void ShowView(gui::IUIView&, gui::AnimationCallback onComplete, bool) override { Done(onComplete); }
    void HideView(gui::IUIView&, gui::AnimationCallback onComplete) override { Done(onComplete); }
    void Shake(platform::ui::Node* root) override { ++shakes[root]; }
    void ShowBuilding(platform::ui::Node*) override {}
    void HideBuilding(platform::ui::Node*, gui::AnimationCallback onComplete) override { Done(onComplete); }
    void PlayWarning(platform::ui::Node& root) override { warnings.insert(&root); }
    void StopPlayWarning(platform::ui::Node& root) override { warnings.erase(&root); }
    void PlayPulse(platform::ui::Node& root) override { pulses.insert(&root); }
    void StopPulse(platform::ui::Node& root) override { pulses.erase(&root); }

  private:
    // An empty callback is allowed and is skipped.
    static void Done(const gui::AnimationCallback& onComplete)
    {
        if (onComplete) {
            onComplete();
        }
    }
};

// A provider over a fresh recording service.
struct RecordedAnimations
{
    // Members are initialised before this body runs, so the service already exists here although
    // it is declared below.
    RecordedAnimations() { provider.Initialize(service); }
    std::shared_ptr<RecordingAnimations> service = std::make_shared<RecordingAnimations>();
    gui::UIAnimationProvider provider;
};

} // namespace bh_test
