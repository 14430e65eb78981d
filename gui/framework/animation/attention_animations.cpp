/*
 * Builds the tweens behind three attention effects, each keeping its current one in running_ and
 * stopping it before starting another. The selected state is a single tween to a target scale,
 * while the pulse and the warning are endless sequences linked to their node.
 */
#include "gui/framework/animation/attention_animations.hpp"

#include "platform/ui/canvas_group.hpp"

namespace gui {

void UISelectedButtonAnimation::ScaleTo(float scale)
{
    Stop();
    platform::tween::TweenPtr tween = platform::tween::ScaleTo(Owner(), scale, duration_);
    tween->SetEase(platform::tween::Ease::InOutSine);
    // Writes the exact target at the end, so selecting and unselecting repeatedly leaves no drift
    // in the scale.
    tween->OnComplete([this, scale] { Owner().SetScale({scale, scale}); });
    running_ = tweens_->Play(std::move(tween));
}

void UIPulsationAnimation::Play()
{
    Stop();
    platform::ui::Node& node = Owner();
    auto sequence = tweens_->CreateSequence();
    // The pause is part of the loop, so a pulse repeats every 3 seconds: 1 waiting, then 2 growing
    // and fading together.
    sequence->AppendInterval(Delay);
    sequence->Append(platform::tween::ScaleTo(node, Scale, Duration));
    platform::tween::TweenPtr fade = platform::tween::FadeTo(node, 0, Duration);
    fade->OnComplete([&node] {
        if (auto* group = node.GetComponent<platform::ui::CanvasGroup>()) {
            group->alpha = 1;
        }
    });
    sequence->Join(fade);
    sequence->SetLoops(-1, platform::tween::LoopType::Restart);
    sequence->Link(node);
    running_ = sequence;
}

platform::tween::ShakeSettings UIWarningAnimation::Shake()
{
    platform::tween::ShakeSettings shake;
    shake.duration = Duration;
    shake.strength = 10;
    shake.vibrato = 10;
    shake.randomness = 90;
    shake.snapping = false;
    shake.fadeOut = true;
    return shake;
}

void UIWarningAnimation::Play()
{
    Stop();
    platform::ui::Node& node = Owner();
    auto sequence = tweens_->CreateSequence();
    // One round lasts 5.8 seconds: 5 at rest, then 0.8 of shaking.
    sequence->AppendInterval(Delay);
    sequence->Append(platform::tween::ShakeAnchorPos(node, Shake(), seed_));
    sequence->SetLoops(-1, platform::tween::LoopType::Restart);
    sequence->Link(node);
    running_ = sequence;
}

} // namespace gui
