#pragma once
// Animations that draw the eye: the selected state of selectable buttons, the pulse, and the periodic warning shake.
#include <cstdint>

#include "platform/tween/tween.hpp"
#include "platform/tween/ui_tweens.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UISelectedButtonAnimation final : public platform::ui::Cloneable<UISelectedButtonAnimation>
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
    void Stop();
    void ScaleTo(float scale);
    platform::tween::TweenManager* tweens_;
    float selectedScale_;
    float duration_;
    platform::tween::TweenPtr running_;
};

class UIPulsationAnimation final : public platform::ui::Cloneable<UIPulsationAnimation>
{
  public:
    static constexpr float Delay = 1;
    static constexpr float Duration = 2;
    static constexpr float Scale = 1.5f;

    explicit UIPulsationAnimation(platform::tween::TweenManager& tweens) : tweens_(&tweens) {}

    // Starts afresh: a running pulse is stopped first.
    void Play();
    // Leaves the object with the scale and opacity it has now.
    void Stop();
    bool IsPlaying() const { return running_ && running_->IsActive(); }
    void OnDestroy() override { Stop(); }

  private:
    platform::tween::TweenManager* tweens_;
    platform::tween::TweenPtr running_;
};

class UIWarningAnimation final : public platform::ui::Cloneable<UIWarningAnimation>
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
    void Stop();
    bool IsPlaying() const { return running_ && running_->IsActive(); }
    void OnDestroy() override { Stop(); }

  private:
    platform::tween::TweenManager* tweens_;
    std::uint32_t seed_;
    platform::tween::TweenPtr running_;
};

} // namespace gui
