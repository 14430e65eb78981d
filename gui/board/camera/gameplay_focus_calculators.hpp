#pragma once
// The camera's small calculators: where the board should move (to the centre, to a tapped screen point, to a
// board position), how far it should zoom (a set scale, or the next zoom step) and how it shakes.
#include "gui/board/camera/gameplay_focus_settings.hpp"
#include "gui/board/camera/shake_elements_container.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/node.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace gui::camera {

using platform::ui::Vec2;

class IGameplayFocusMovementCalculator
{
  public:
    virtual ~IGameplayFocusMovementCalculator() = default;
    // The anchored position the content should move to once it has the scale; none: it does not move.
    virtual std::optional<Vec2> Calculate(std::optional<Vec2> focusPoint, float scale) const = 0;
};

class IGameplayFocusZoomCalculator
{
  public:
    virtual ~IGameplayFocusZoomCalculator() = default;
    // settings may be null for calculators that do not read them.
    virtual float Calculate(const FocusZoomSettings* settings) const = 0;
};

class IGameplayFocusShake
{
  public:
    virtual ~IGameplayFocusShake() = default;
    // onComplete runs once every shake has ended; at once with nothing to shake; never once the token cancels.
    virtual void Shake(const ShakeProfileSettings& settings, platform::async::CancellationToken token,
                       std::function<void()> onComplete) = 0;
};

// Where a screen point lies from the viewport's centre, in the viewport's units, y up.
Vec2 FromViewportCentre(const platform::ui::Node& content, Vec2 screenPoint);
// Ties a tween to a token: killed once it cancels.
void Bind(platform::tween::Tween& tween, const platform::async::CancellationToken& token);

class GameplayFocusMoveToCenterCalculator final : public IGameplayFocusMovementCalculator
{
  public:
    std::optional<Vec2> Calculate(std::optional<Vec2>, float) const override { return Vec2{0, 0}; }
};

// The focus point is a screen position in pixels; the result is clamped so the content still covers the viewport.
class GameplayFocusMoveToClickPositionCalculator final : public IGameplayFocusMovementCalculator
{
  public:
    explicit GameplayFocusMoveToClickPositionCalculator(platform::ui::Node& moveObject) : _moveObject(moveObject) {}
    std::optional<Vec2> Calculate(std::optional<Vec2> focusPoint, float scale) const override;

  private:
    platform::ui::Node& _moveObject;
};

// The focus point is a board position, brought to the viewport's centre at the scale given, within the bounds.
class GameplayFocusMoveToFocusPointCalculator final : public IGameplayFocusMovementCalculator
{
  public:
    explicit GameplayFocusMoveToFocusPointCalculator(platform::ui::Node& moveObject) : _moveObject(moveObject) {}
    std::optional<Vec2> Calculate(std::optional<Vec2> focusPoint, float scale) const override;

  private:
    platform::ui::Node& _moveObject;
};

class GameplayFocusZoomDefaultCalculator final : public IGameplayFocusZoomCalculator
{
  public:
    explicit GameplayFocusZoomDefaultCalculator(platform::ui::Node& zoomObject) : _zoomObject(zoomObject) {}
    float Calculate(const FocusZoomSettings* settings) const override;

  private:
    platform::ui::Node& _zoomObject;
};

// The step after the one nearest to the current scale (the lower on a tie), the first after the last. Without
// steps the scale stays.
class GameplayFocusZoomStepCalculator final : public IGameplayFocusZoomCalculator
{
  public:
    GameplayFocusZoomStepCalculator(platform::ui::Node& zoomObject, const std::vector<StepZoomSettings>& steps)
        : _zoomObject(zoomObject), _steps(steps), _maxSteps(steps.size())
    {
    }
    float Calculate(const FocusZoomSettings* settings) const override;

  private:
    platform::ui::Node& _zoomObject;
    const std::vector<StepZoomSettings>& _steps;
    std::size_t _maxSteps;
};

// Shakes the anchored position of every object of the container, after the profile's delay, fading out.
class GameplayFocusShakeMulti final : public IGameplayFocusShake
{
  public:
    GameplayFocusShakeMulti(const ShakeElementsContainer& shakeElementContainer, platform::tween::TweenManager& tweens)
        : _shakeElementContainer(shakeElementContainer), tweens_(tweens)
    {
    }
    void Shake(const ShakeProfileSettings& settings, platform::async::CancellationToken token,
               std::function<void()> onComplete) override;

  private:
    const ShakeElementsContainer& _shakeElementContainer;
    platform::tween::TweenManager& tweens_;
    std::uint32_t seed_ = 1;
};

} // namespace gui::camera
