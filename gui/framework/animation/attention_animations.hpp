#pragma once
// Animations that draw the eye: the selected state of selectable buttons, the pulse, and the periodic warning shake.
#include <cstdint>

#include "platform/tween/tween.hpp"
#include "platform/tween/ui_tweens.hpp"
#include "platform/ui/component.hpp"

namespace gui {

// The one tween (or sequence) an animation component keeps running on its object; stopped where it is.
class RunningTween
{
  public:
    RunningTween() = default;
    // A copy runs nothing of the original's.
    RunningTween(const RunningTween&) {}
    RunningTween& operator=(const RunningTween&) = delete;

    void Stop()
    {
        if (running_) {
            running_->Kill(false);
            running_.reset();
        }
    }
    bool IsPlaying() const { return running_ && running_->IsActive(); }

  protected:
    platform::tween::TweenPtr running_;
};

class UISelectedButtonAnimation final : public platform::ui::Cloneable<UISelectedButtonAnimation>, public RunningTween
{
  public:
    static constexpr float DefaultDuration = 0.4f;
    static constexpr float DefaultSelectedScale = 1.1f;

    UISelectedButtonAnimation(platform::tween::TweenManager& tweens, float selectedScale, float duration)
        : tweens_(&tweens), selectedScale_(selectedScale), duration_(duration)
    {
    }

    void SetAnimationTime(float duration) { duration_ = duration; }
    void SetSelectedScale(float scale) { selectedScale_ = scale; }
    float SelectedScale() const { return selectedScale_; }
    float AnimationTime() const { return duration_; }

    void Select() { ScaleTo(selectedScale_); }
    void Unselect() { ScaleTo(1); }
    void OnDestroy() override { Stop(); }

  private:
    void ScaleTo(float scale);
    platform::tween::TweenManager* tweens_;
    float selectedScale_;
    float duration_;
};

class UIPulsationAnimation final : public platform::ui::Cloneable<UIPulsationAnimation>, public RunningTween
{
  public:
    static constexpr float Delay = 1;
    static constexpr float Duration = 2;
    static constexpr float Scale = 1.5f;

    explicit UIPulsationAnimation(platform::tween::TweenManager& tweens) : tweens_(&tweens) {}

    // Starts afresh: a running pulse is stopped first. Stop leaves the object with the scale and opacity it has.
    void Play();
    void OnDestroy() override { Stop(); }

  private:
    platform::tween::TweenManager* tweens_;
};

class UIWarningAnimation final : public platform::ui::Cloneable<UIWarningAnimation>, public RunningTween
{
  public:
    static constexpr float Delay = 5;
    static constexpr float Duration = 0.8f;

    explicit UIWarningAnimation(platform::tween::TweenManager& tweens, std::uint32_t seed = 1)
        : tweens_(&tweens), seed_(seed)
    {
    }

    static platform::tween::ShakeSettings Shake();
    void Play();
    void OnDestroy() override { Stop(); }

  private:
    platform::tween::TweenManager* tweens_;
    std::uint32_t seed_;
};

} // namespace gui
