// Press feedback of controls: a jump out (shrink, optionally fade) on press and a jump in (back to full size) on
// release, with settings that designers keep on a template object and that are copied onto each animated object.
// A one-off shake plays the jump out and then the jump in.
#pragma once

#include "platform/tween/tween.hpp"
#include "platform/ui/component.hpp"

#include <functional>

namespace platform::tween {

struct JumpSettings
{
    float pressedScale = 0.95f;
    float pressedAlpha = 1; // below 1 also fades the object's canvas group
    float outDuration = 0.1f;
    float inDuration = 0.1f;
    Ease outEase = Ease::OutQuad;
    Ease inEase = Ease::OutBack;
};

class JumpAnimation final : public ui::Cloneable<JumpAnimation>
{
  public:
    explicit JumpAnimation(TweenManager& tweens, JumpSettings jump = {}) : tweens_(&tweens), settings(jump) {}
    JumpAnimation(const JumpAnimation& other)
        : ui::Cloneable<JumpAnimation>(other), tweens_(other.tweens_), settings(other.settings)
    {
    }

    // The template's settings onto an object: an existing animation keeps its own, else one is added with a copy.
    static JumpAnimation& CopyOnto(ui::Node& object, const JumpAnimation& templateAnimation);

    void SetInitialState();
    void JumpOut(std::function<void()> onComplete = nullptr);
    void JumpIn(std::function<void()> onComplete = nullptr);
    // Jump out, then in.
    void Shake(std::function<void()> onComplete = nullptr);
    void Stop();
    bool IsPlaying() const { return running_ && running_->IsActive(); }

    void OnDestroy() override { Stop(); }

  private:
    void Play(float scale, float alpha, float duration, Ease ease, std::function<void()> onComplete);

    TweenManager* tweens_;
    TweenPtr running_;

  public:
    JumpSettings settings;
};

} // namespace platform::tween
