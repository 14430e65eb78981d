#pragma once
// The show and hide transitions the animation service attaches to an animated object: a scale pop (Popup), a fade
// (Window), a slide up from below by the object's own height (BottomSlide), and the appear and disappear of board
// pieces. Starting a transition first ends the running one's callback (cleared before it is called, so a transition
// it starts keeps its own), then stops its tween without completing it; destroying the object ends the running one
// without its callback.
#include <functional>

#include "platform/tween/tween.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class TransitionAnimation : public platform::ui::Component
{
  public:
    TransitionAnimation(platform::tween::TweenManager& tweens, float duration, platform::tween::Ease ease)
        : tweens_(&tweens), duration_(duration), ease_(ease)
    {
    }
    TransitionAnimation(const TransitionAnimation& other)
        : platform::ui::Component(other), tweens_(other.tweens_), duration_(other.duration_), ease_(other.ease_)
    {
    }

    void Show(std::function<void()> onComplete, bool forced);
    void Hide(std::function<void()> onComplete);
    bool IsPlaying() const { return running_ && running_->IsActive(); }
    float Duration() const { return duration_; }

    // An object destroyed mid-transition ends it untold: its callback would reach a screen that is coming apart.
    void OnDestroy() override;

  protected:
    virtual void PutShown() = 0;
    virtual void PutHidden() = 0;
    virtual platform::tween::TweenPtr TweenTo(bool shown, float duration) = 0;
    virtual void BeforeHide() {}

  private:
    void Stop();
    void Play(bool shown, std::function<void()> onComplete);

    platform::tween::TweenManager* tweens_;
    float duration_;
    platform::tween::Ease ease_;
    platform::tween::TweenPtr running_;
    std::function<void()> pending_;
};

class UIPopupAnimation final : public TransitionAnimation
{
  public:
    static constexpr float Duration = 0.4f;
    explicit UIPopupAnimation(platform::tween::TweenManager& tweens)
        : TransitionAnimation(tweens, Duration, platform::tween::Ease::InOutSine)
    {
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIPopupAnimation>(*this);
    }

  protected:
    void PutShown() override { Owner().SetScale({1, 1}); }
    void PutHidden() override { Owner().SetScale({0, 0}); }
    platform::tween::TweenPtr TweenTo(bool shown, float duration) override;
};

class UIWindowAnimation final : public TransitionAnimation
{
  public:
    static constexpr float Duration = 0.5f;
    explicit UIWindowAnimation(platform::tween::TweenManager& tweens)
        : TransitionAnimation(tweens, Duration, platform::tween::Ease::InOutQuad)
    {
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIWindowAnimation>(*this);
    }

  protected:
    void PutShown() override;
    void PutHidden() override;
    platform::tween::TweenPtr TweenTo(bool shown, float duration) override;
};

class UIBottomSlideAnimation final : public TransitionAnimation
{
  public:
    static constexpr float Duration = 0.4f;
    explicit UIBottomSlideAnimation(platform::tween::TweenManager& tweens)
        : TransitionAnimation(tweens, Duration, platform::tween::Ease::InOutSine)
    {
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIBottomSlideAnimation>(*this);
    }

  protected:
    void PutShown() override;
    void PutHidden() override;
    platform::tween::TweenPtr TweenTo(bool shown, float duration) override;
    void BeforeHide() override { PutShown(); }

  private:
    float Height() const;
};

class UIBuildingAnimation final : public TransitionAnimation
{
  public:
    static constexpr float Duration = 0.3f;
    explicit UIBuildingAnimation(platform::tween::TweenManager& tweens)
        : TransitionAnimation(tweens, Duration, platform::tween::Ease::InOutQuad)
    {
    }
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIBuildingAnimation>(*this);
    }

  protected:
    void PutShown() override { Owner().SetScale({1, 1}); }
    void PutHidden() override { Owner().SetScale({0, 0}); }
    platform::tween::TweenPtr TweenTo(bool shown, float duration) override;
};

} // namespace gui
