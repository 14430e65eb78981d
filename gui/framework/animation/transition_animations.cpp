/*
 * Runs one show or hide transition at a time and makes sure the caller hears of its end. The base
 * class owns the running tween and the waiting callback, while the subclasses supply the two end
 * states and the tween between them. Show and Hide both pass through Stop before Play, so an
 * interrupted transition reports to its caller before the next one begins.
 */
#include "gui/framework/animation/transition_animations.hpp"

#include "platform/tween/ui_tweens.hpp"
#include "platform/ui/canvas_group.hpp"

namespace gui {

void TransitionAnimation::Stop()
{
    // The tween goes first, so that a transition the callback starts is not stopped with it.
    if (platform::tween::TweenPtr running = std::move(running_)) {
        running_.reset();
        running->Kill(false);
    }
    if (pending_) {
        // A moved-from std::function has an unspecified value, so the member is cleared explicitly
        // before the call.
        std::function<void()> callback = std::move(pending_);
        pending_ = nullptr;
        callback();
    }
}

void TransitionAnimation::OnDestroy()
{
    // Dropping the callback before Stop is what keeps it from being called.
    pending_ = nullptr;
    Stop();
}

void TransitionAnimation::Show(std::function<void()> onComplete, bool forced)
{
    Stop();
    // A forced show skips the tween: the end state is set and the callback runs before Show
    // returns.
    if (forced) {
        PutShown();
        if (onComplete) {
            onComplete();
        }
        return;
    }
    PutHidden();
    Play(true, std::move(onComplete));
}

void TransitionAnimation::Hide(std::function<void()> onComplete)
{
    Stop();
    // Lets a subclass fix its starting point; the bottom slide returns to its shown position here.
    BeforeHide();
    Play(false, std::move(onComplete));
}

void TransitionAnimation::Play(bool shown, std::function<void()> onComplete)
{
    // The callback is kept in the member, not in the tween, so that Stop can still deliver it
    // after killing the tween.
    pending_ = std::move(onComplete);
    platform::tween::TweenPtr tween = TweenTo(shown, duration_);
    tween->SetEase(ease_);
    tween->Link(Owner());
    tween->OnComplete([this, shown] {
        shown ? PutShown() : PutHidden();
        // Both members are emptied before the callback runs, so a transition started from inside
        // it finds nothing to stop.
        running_.reset();
        std::function<void()> callback = std::move(pending_);
        pending_ = nullptr;
        if (callback) {
            callback();
        }
    });
    running_ = tweens_->Play(std::move(tween));
}

platform::tween::TweenPtr UIPopupAnimation::TweenTo(bool shown, float duration)
{
    return platform::tween::ScaleTo(Owner(), shown ? 1.0f : 0.0f, duration);
}

void UIWindowAnimation::PutShown()
{
    if (auto* group = Owner().GetComponent<platform::ui::CanvasGroup>()) {
        group->alpha = 1;
    }
}

void UIWindowAnimation::PutHidden()
{
    if (auto* group = Owner().GetComponent<platform::ui::CanvasGroup>()) {
        group->alpha = 0;
    }
}

platform::tween::TweenPtr UIWindowAnimation::TweenTo(bool shown, float duration)
{
    return platform::tween::FadeTo(Owner(), shown ? 1.0f : 0.0f, duration);
}

float UIBottomSlideAnimation::Height() const
{
    const float laidOut = Owner().LocalSize().y;
    // Before layout has given the node a height, its own sizeDelta is used: laid out 0 with
    // sizeDelta 300 hides it at -300.
    return laidOut > 0 ? laidOut : Owner().Transform().sizeDelta.y;
}

void UIBottomSlideAnimation::PutShown()
{
    Owner().EditTransform().anchoredPosition.y = 0;
}

void UIBottomSlideAnimation::PutHidden()
{
    Owner().EditTransform().anchoredPosition.y = -Height();
}

platform::tween::TweenPtr UIBottomSlideAnimation::TweenTo(bool shown, float duration)
{
    return platform::tween::AnchorPosYTo(Owner(), shown ? 0.0f : -Height(), duration);
}

platform::tween::TweenPtr UIBuildingAnimation::TweenTo(bool shown, float duration)
{
    return platform::tween::ScaleTo(Owner(), shown ? 1.0f : 0.0f, duration);
}

} // namespace gui
