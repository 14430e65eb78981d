/*
 * Plays press feedback as a sequence that scales a node and may fade it at the same time. JumpOut
 * and JumpIn differ only in the values they pass to Play, which stops the running sequence before
 * starting another, so the two never pull at the node together. Shake chains them through the
 * completion callback.
 */
#include "platform/tween/jump_animation.hpp"

#include "platform/tween/ui_tweens.hpp"
#include "platform/ui/canvas_group.hpp"

namespace platform::tween {

JumpAnimation& JumpAnimation::CopyOnto(ui::Node& object, const JumpAnimation& templateAnimation)
{
    if (auto* existing = object.GetComponent<JumpAnimation>()) {
        return *existing;
    }
    return object.AddComponent<JumpAnimation>(*templateAnimation.tweens_, templateAnimation.settings);
}

void JumpAnimation::Stop()
{
    if (running_) {
        // Killed without completing: the node keeps its present scale and the old onComplete is
        // not called.
        running_->Kill(false);
        running_.reset();
    }
}

void JumpAnimation::SetInitialState()
{
    Stop();
    Owner().SetScale({1, 1});
    if (auto* group = Owner().GetComponent<ui::CanvasGroup>()) {
        group->alpha = 1;
    }
}

void JumpAnimation::Play(float scale, float alpha, float duration, Ease ease, std::function<void()> onComplete)
{
    Stop();
    auto seq = tweens_->CreateSequence();
    seq->Append(ScaleTo(Owner(), scale, duration)->SetEase(ease).shared_from_this());
    // Asks the setting rather than the alpha argument, which is 1 on a jump in: the fade back must
    // run whenever the jump out faded.
    if (settings.pressedAlpha < 1) {
        seq->Join(FadeTo(Owner(), alpha, duration)->SetEase(ease).shared_from_this());
    }
    seq->Link(Owner());
    if (onComplete) {
        seq->OnComplete(std::move(onComplete));
    }
    running_ = seq;
}

void JumpAnimation::JumpOut(std::function<void()> onComplete)
{
    Play(settings.pressedScale, settings.pressedAlpha, settings.outDuration, settings.outEase, std::move(onComplete));
}

void JumpAnimation::JumpIn(std::function<void()> onComplete)
{
    Play(1, 1, settings.inDuration, settings.inEase, std::move(onComplete));
}

void JumpAnimation::Shake(std::function<void()> onComplete)
{
    JumpOut([this, done = std::move(onComplete)]() mutable { JumpIn(std::move(done)); });
}

} // namespace platform::tween
