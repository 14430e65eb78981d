#pragma once
// A view-side player of named animations: Play runs the animation of that name and calls back when it ends, or at
// once when there is none. The tween controller's animations are tween makers kept on the template.
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/tween.hpp"
#include "platform/ui/component.hpp"

namespace gui {

class UIAnimationController : public platform::ui::Component
{
  public:
    virtual void Play(const std::string& animationId, std::function<void()> onComplete) = 0;
};

struct UITweenAnimation
{
    std::string id;
    platform::ui::NodeRef target;
    std::function<platform::tween::TweenPtr(platform::ui::Node& target)> make;
};

class UITweenAnimationController final : public UIAnimationController
{
  public:
    explicit UITweenAnimationController(platform::tween::TweenManager& tweens) : tweens_(&tweens) {}
    UITweenAnimationController(const UITweenAnimationController& other)
        : UIAnimationController(other), tweens_(other.tweens_)
    {
        for (const auto& a : other.animations_) {
            animations_.push_back(Running{a.animation, nullptr, {}});
        }
    }

    void Add(UITweenAnimation animation) { animations_.push_back(Running{std::move(animation), nullptr, {}}); }
    void Play(const std::string& animationId, std::function<void()> onComplete) override;

    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UITweenAnimationController>(*this);
    }
    void RemapReferences(const platform::ui::CloneMap& map) override;
    void OnDestroy() override;

  private:
    struct Running
    {
        UITweenAnimation animation;
        platform::tween::TweenPtr tween;
        std::vector<std::function<void()>> listeners; // one-shot: each runs once, at the next end
    };
    platform::tween::TweenManager* tweens_;
    std::vector<Running> animations_;
};

} // namespace gui
