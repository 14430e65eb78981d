/*
 * Turns each request into a call on a small component of the target node, found there or added on
 * demand. The service itself keeps only the button opacity and two jump prototypes, so progress
 * and callbacks live with the animated objects. Install has to run before SetupButton or Shake,
 * which dereference those prototypes. View transitions are chosen by the view's animation type,
 * and a view without one completes at once.
 */
#include "gui/framework/animation/ui_transition_animation_service.hpp"

#include "gui/framework/animation/attention_animations.hpp"
#include "gui/framework/animation/transition_animations.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/ui_view.hpp"
#include "platform/ui/pointer_events.hpp"

namespace gui {

namespace {

// Press feedback: jump out on pointer down, back in on pointer up.
class PressFeedback final : public platform::ui::Cloneable<PressFeedback>,
                            public platform::ui::IPointerDownHandler,
                            public platform::ui::IPointerUpHandler
{
  public:
    void OnPointerDown(platform::ui::PointerEventData&) override
    {
        // The jump is looked up at each event and no pointer to it is stored, so a cloned button
        // works with the component on its own node.
        if (auto* jump = Owner().GetComponent<platform::tween::JumpAnimation>()) {
            jump->JumpOut();
        }
    }
    void OnPointerUp(platform::ui::PointerEventData&) override
    {
        if (auto* jump = Owner().GetComponent<platform::tween::JumpAnimation>()) {
            jump->JumpIn();
        }
    }
};

// The arguments are used only when the component is created; one already present is returned with
// the settings it has.
template <class T, class... A> T& GetOrAdd(platform::ui::Node& node, A&&... args)
{
    if (T* existing = node.GetComponent<T>()) {
        return *existing;
    }
    return node.AddComponent<T>(std::forward<A>(args)...);
}

} // namespace

UITransitionAnimationMeta UITransitionAnimationMeta::Default()
{
    UITransitionAnimationMeta meta;
    meta.buttonTemplate.jump.pressedScale = look::PressedScale;
    meta.buttonTemplate.jump.outDuration = look::PressDuration;
    meta.buttonTemplate.jump.inDuration = look::PressDuration;
    // Copied after the button's jump is filled in, so the popup receives the same values.
    meta.popupTemplate = meta.buttonTemplate;
    meta.shakeTemplate.jump.pressedScale = 0.9f;
    meta.shakeTemplate.jump.outDuration = look::PressDuration;
    // The return takes half as long again as the way out: with a press of 0.1 s, 0.15 s.
    meta.shakeTemplate.jump.inDuration = look::PressDuration * 1.5f;
    return meta;
}

void UITransitionAnimationService::Install(const UITransitionAnimationMeta& meta)
{
    buttonOpacity_ = meta.buttonTemplate.opacity;
    // These two instances are attached to no node; they serve as the source that CopyOnto reads.
    buttonJump_ = std::make_unique<platform::tween::JumpAnimation>(tweens_, meta.buttonTemplate.jump);
    shakeJump_ = std::make_unique<platform::tween::JumpAnimation>(tweens_, meta.shakeTemplate.jump);
}

void UITransitionAnimationService::CopyOpacityGroup(platform::ui::Node& root) const
{
    // A group already on the node keeps its values, so an opacity set up elsewhere is not
    // overwritten.
    if (root.GetComponent<platform::ui::CanvasGroup>() == nullptr) {
        auto& group = root.AddComponent<platform::ui::CanvasGroup>();
        group.alpha = buttonOpacity_.alpha;
        group.interactable = buttonOpacity_.interactable;
        group.blocksRaycasts = buttonOpacity_.blocksRaycasts;
        group.ignoreParentGroups = buttonOpacity_.ignoreParentGroups;
    }
}

void UITransitionAnimationService::SetupButton(platform::ui::Node& root)
{
    CopyOpacityGroup(root);
    auto& jump = platform::tween::JumpAnimation::CopyOnto(root, *buttonJump_);
    // Setting up the same button twice adds no second handler, so one press triggers one jump.
    GetOrAdd<PressFeedback>(root);
    jump.SetInitialState();
}

void UITransitionAnimationService::Shake(platform::ui::Node* root)
{
    if (root == nullptr) {
        return;
    }
    CopyOpacityGroup(*root);
    auto& jump = platform::tween::JumpAnimation::CopyOnto(*root, *shakeJump_);
    jump.SetInitialState();
    jump.Shake();
}

void UITransitionAnimationService::SetupSelectedButton(platform::ui::Node& root, float scale, float duration)
{
    // Only attaches the component; the scale does not change until SelectButton or UnselectButton
    // is called.
    GetOrAdd<UISelectedButtonAnimation>(root, tweens_, scale, duration);
}

void UITransitionAnimationService::SelectButton(platform::ui::Node& root)
{
    // A node that was not prepared by SetupSelectedButton is left as it is.
    if (auto* animation = root.GetComponent<UISelectedButtonAnimation>()) {
        animation->Select();
    }
}

void UITransitionAnimationService::UnselectButton(platform::ui::Node& root)
{
    if (auto* animation = root.GetComponent<UISelectedButtonAnimation>()) {
        animation->Unselect();
    }
}

// Picks the transition component that fits the view and creates it on first use. Returns null for
// a view without a root or with type None, which callers treat as nothing to animate.
TransitionAnimation* UITransitionAnimationService::TransitionFor(IUIView& view)
{
    platform::ui::Node* root = view.AnimationRoot();
    if (root == nullptr) {
        return nullptr;
    }
    switch (view.AnimationType()) {
    case UIViewAnimationType::Popup:
        return &GetOrAdd<UIPopupAnimation>(*root, tweens_);
    case UIViewAnimationType::Window:
        // The window's end states write the alpha of a CanvasGroup and do nothing without one, so
        // the group must exist before the first show.
        CopyOpacityGroup(*root);
        return &GetOrAdd<UIWindowAnimation>(*root, tweens_);
    case UIViewAnimationType::BottomSlide:
        return &GetOrAdd<UIBottomSlideAnimation>(*root, tweens_);
    case UIViewAnimationType::None:
        break;
    }
    return nullptr;
}

void UITransitionAnimationService::ShowView(IUIView& view, AnimationCallback onComplete, bool forced)
{
    if (TransitionAnimation* animation = TransitionFor(view)) {
        animation->Show(std::move(onComplete), forced);
    } else if (onComplete) {
        // With nothing to animate the callback runs immediately, so a caller waiting for the end
        // still goes on.
        onComplete();
    }
}

void UITransitionAnimationService::HideView(IUIView& view, AnimationCallback onComplete)
{
    if (TransitionAnimation* animation = TransitionFor(view)) {
        animation->Hide(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void UITransitionAnimationService::ShowBuilding(platform::ui::Node* root)
{
    if (root != nullptr) {
        // Not forced, so each call starts the piece again from scale 0 and grows it to 1 in 0.3
        // seconds.
        GetOrAdd<UIBuildingAnimation>(*root, tweens_).Show(nullptr, false);
    }
}

void UITransitionAnimationService::HideBuilding(platform::ui::Node* root, AnimationCallback onComplete)
{
    if (root == nullptr) {
        return;
    }
    // The component is looked up and not added: a piece that ShowBuilding has not animated keeps
    // its scale, and its callback runs at once.
    if (auto* animation = root->GetComponent<UIBuildingAnimation>()) {
        animation->Hide(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void UITransitionAnimationService::PlayWarning(platform::ui::Node& root)
{
    // The component's presence marks a warning as active, so repeated calls do not restart the
    // 5-second wait before the shake.
    if (root.GetComponent<UIWarningAnimation>() == nullptr) {
        root.AddComponent<UIWarningAnimation>(tweens_).Play();
    }
}

void UITransitionAnimationService::StopPlayWarning(platform::ui::Node& root)
{
    if (auto* animation = root.GetComponent<UIWarningAnimation>()) {
        // The tween is stopped while the component still exists; the removal then lets the next
        // PlayWarning start a new one.
        animation->Stop();
        root.RemoveComponent(*animation);
    }
}

void UITransitionAnimationService::PlayPulse(platform::ui::Node& root)
{
    auto* pulse = root.GetComponent<UIPulsationAnimation>();
    if (pulse == nullptr) {
        // The pulse fades the node and resets the group's alpha after each round, so the group is
        // added before the first Play.
        CopyOpacityGroup(root);
        pulse = &root.AddComponent<UIPulsationAnimation>(tweens_);
    }
    // Unlike the warning, a repeated call restarts the pulse from its initial delay.
    pulse->Play();
}

void UITransitionAnimationService::StopPulse(platform::ui::Node& root)
{
    if (auto* pulse = root.GetComponent<UIPulsationAnimation>()) {
        // The component stays on the node for the next PlayPulse to reuse.
        pulse->Stop();
    }
}

void InstallTransitionAnimations(UIAnimationProvider& provider, std::shared_ptr<UITransitionAnimationService> service,
                                 const UITransitionAnimationMeta& meta)
{
    // The templates go in first, so the provider does not forward to a service without its
    // prototypes. The order also matters because the move below empties the pointer, which must
    // not be null here.
    service->Install(meta);
    provider.Initialize(std::move(service));
}

} // namespace gui
