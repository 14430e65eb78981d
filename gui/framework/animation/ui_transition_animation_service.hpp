#pragma once
// The animation service: each kind of animation is a small component attached to the animated object on first use,
// which keeps that object's tweens. Button press and the one-off shake copy their jump settings (and the opacity
// group) from the templates that Install reads.
#include <memory>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/animation/ui_animation_service.hpp"
#include "platform/tween/jump_animation.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas_group.hpp"

namespace gui {

// The designer's templates: the button (opacity group and press jump), the popup, and the one-off shake.
struct UITransitionAnimationMeta
{
    struct Opacity
    {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool ignoreParentGroups = false;
    };
    struct Template
    {
        Opacity opacity;
        platform::tween::JumpSettings jump;
    };
    Template buttonTemplate;
    Template popupTemplate;
    Template shakeTemplate;

    // The look's motion: press 0.1 s to 0.95; the shake jumps further out.
    static UITransitionAnimationMeta Default();
};

class UITransitionAnimationService final : public IUIAnimationService
{
  public:
    explicit UITransitionAnimationService(platform::tween::TweenManager& tweens) : tweens_(tweens) {}

    void Install(const UITransitionAnimationMeta& meta);

    void SetupButton(platform::ui::Node& root) override;
    void SetupSelectedButton(platform::ui::Node& root, float scale, float duration) override;
    void SelectButton(platform::ui::Node& root) override;
    void UnselectButton(platform::ui::Node& root) override;
    void ShowView(IUIView& view, AnimationCallback onComplete, bool forced) override;
    void HideView(IUIView& view, AnimationCallback onComplete) override;
    void Shake(platform::ui::Node* root) override;
    void ShowBuilding(platform::ui::Node* root) override;
    void HideBuilding(platform::ui::Node* root, AnimationCallback onComplete) override;
    void PlayWarning(platform::ui::Node& root) override;
    void StopPlayWarning(platform::ui::Node& root) override;
    void PlayPulse(platform::ui::Node& root) override;
    void StopPulse(platform::ui::Node& root) override;

  private:
    void CopyOpacityGroup(platform::ui::Node& root) const;
    class TransitionAnimation* TransitionFor(IUIView& view);

    platform::tween::TweenManager& tweens_;
    UITransitionAnimationMeta::Opacity buttonOpacity_;
    std::unique_ptr<platform::tween::JumpAnimation> buttonJump_;
    std::unique_ptr<platform::tween::JumpAnimation> shakeJump_;
};

// Binds the service as the single animation service, installs the templates and hands it to the provider.
void InstallTransitionAnimations(UIAnimationProvider& provider, std::shared_ptr<UITransitionAnimationService> service,
                                 const UITransitionAnimationMeta& meta);

} // namespace gui
