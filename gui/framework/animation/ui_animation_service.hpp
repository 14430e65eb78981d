#pragma once
// Every motion of the interface that is not board or dice animation: view transitions, button press and selected
// state, pulse, warning shake, one-off shake and the appear and disappear of board pieces. Main thread only.
#include <functional>

#include "platform/ui/node.hpp"

namespace gui {

class IUIView;

using AnimationCallback = std::function<void()>;

class IUIAnimationService
{
  public:
    virtual ~IUIAnimationService() = default;

    virtual void SetupButton(platform::ui::Node& root) = 0;
    virtual void SetupSelectedButton(platform::ui::Node& root, float scale, float duration) = 0;
    virtual void SelectButton(platform::ui::Node& root) = 0;
    virtual void UnselectButton(platform::ui::Node& root) = 0;
    virtual void ShowView(IUIView& view, AnimationCallback onComplete, bool forced) = 0;
    virtual void HideView(IUIView& view, AnimationCallback onComplete) = 0;
    virtual void Shake(platform::ui::Node* root) = 0;
    virtual void ShowBuilding(platform::ui::Node* root) = 0;
    virtual void HideBuilding(platform::ui::Node* root, AnimationCallback onComplete) = 0;
    virtual void PlayWarning(platform::ui::Node& root) = 0;
    virtual void StopPlayWarning(platform::ui::Node& root) = 0;
    virtual void PlayPulse(platform::ui::Node& root) = 0;
    virtual void StopPulse(platform::ui::Node& root) = 0;
};

} // namespace gui
