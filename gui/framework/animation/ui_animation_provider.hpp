/*
 * Relays each animation request unchanged to one service held by shared pointer. Every forwarding
 * method goes through the private accessor, which is the single place where a missing service is
 * detected.
 */
#pragma once
// The entry through which views and widgets animate: an object each view receives when it is made, forwarding to
// the installed animation service. A call before Install fails with std::logic_error.
#include <memory>
#include <stdexcept>

#include "gui/framework/animation/ui_animation_service.hpp"

namespace gui {

// The methods hold no animation state of their own. A copy taken before Initialize stays without a
// service, since each copy has its own pointer.
class UIAnimationProvider
{
  public:
    // A second call replaces the service for later requests; a null pointer puts the provider back
    // to its uninstalled state.
    void Initialize(std::shared_ptr<IUIAnimationService> service) { service_ = std::move(service); }
    // Lets a caller test for the service beforehand instead of catching the exception.
    bool IsInitialized() const { return service_ != nullptr; }

    void SetupButton(platform::ui::Node& root) { Service().SetupButton(root); }
    void SetupSelectedButton(platform::ui::Node& root, float scale, float duration)
    {
        Service().SetupSelectedButton(root, scale, duration);
    }
    void SelectButton(platform::ui::Node& root) { Service().SelectButton(root); }
    void UnselectButton(platform::ui::Node& root) { Service().UnselectButton(root); }
    void ShowView(IUIView& view, AnimationCallback onComplete, bool forced)
    {
        Service().ShowView(view, std::move(onComplete), forced);
    }
    void HideView(IUIView& view, AnimationCallback onComplete) { Service().HideView(view, std::move(onComplete)); }
    void Shake(platform::ui::Node* root) { Service().Shake(root); }
    void ShowBuilding(platform::ui::Node* root) { Service().ShowBuilding(root); }
    void HideBuilding(platform::ui::Node* root, AnimationCallback onComplete)
    {
        Service().HideBuilding(root, std::move(onComplete));
    }
    void PlayWarning(platform::ui::Node& root) { Service().PlayWarning(root); }
    void StopPlayWarning(platform::ui::Node& root) { Service().StopPlayWarning(root); }
    void PlayPulse(platform::ui::Node& root) { Service().PlayPulse(root); }
    void StopPulse(platform::ui::Node& root) { Service().StopPulse(root); }

  private:
    // Const, yet it returns a mutable service, because constness of a shared_ptr does not extend
    // to the object it points to.
    IUIAnimationService& Service() const
    {
        if (!service_) {
            throw std::logic_error("No animation service is installed");
        }
        return *service_;
    }

    // Shared ownership keeps the service alive at least as long as this provider holds it.
    std::shared_ptr<IUIAnimationService> service_;
};

} // namespace gui
