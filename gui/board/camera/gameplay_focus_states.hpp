#pragma once
// The camera states driven by input and by plain requests: rest (also the press state), the pinch zoom, the
// double-tap step zoom, a pan to a screen point, the shake and the reset. Entries and exits finish at once; their
// tweens and shakes run on, bound to the visit, and report their end by setting the result to Idle.
#include "app/input/input_interface.hpp"
#include "gui/board/camera/game_focus_control_element.hpp"
#include "gui/board/camera/gameplay_focus_calculators.hpp"
#include "gui/board/camera/gameplay_focus_state.hpp"

#include <memory>

namespace gui::camera {

// Rest: hand panning on. Registered as Idle and, a second instance, as Move, which hands over to Idle at once.
class GameplayIdleMapState final : public GameplayFocusState
{
  public:
    GameplayIdleMapState(const GameplayStateTransitionSettings* settings, IGameFocusControlElement& controlElement)
        : GameplayFocusState(settings), _controlElement(controlElement)
    {
    }
    void Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token) override;
    GameFocusStateType Execute() override { return GameFocusStateType::Idle; }

  private:
    IGameFocusControlElement& _controlElement;
};

// The pinch: the scale follows the change of the finger distance, clamped to the first and last zoom steps.
class GameplaySmoothZoomState final : public GameplayFocusState
{
  public:
    static constexpr float Sensitivity = 0.01f;

    GameplaySmoothZoomState(const GameplayStateTransitionSettings* settings, IGameFocusControlElement& focusElement,
                            const GeneralMapStateSettings& general, app::input::IInput& input);
    bool CanChange(GameFocusStateType next) const override;
    void Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token) override;
    GameFocusStateType Execute() override;
    void Exit() override;

  private:
    IGameFocusControlElement& _focusElement;
    app::input::IInput& _input;
    float _minZoom = 1;
    float _maxZoom = 1;
};

// The double tap: the next zoom step, moving the tapped point towards the centre, over the focus duration.
class GameplayStepZoomMoveMapState final : public GameplayFocusState
{
  public:
    GameplayStepZoomMoveMapState(const GameplayStateTransitionSettings* settings,
                                 IGameFocusControlElement& focusElement, const GeneralMapStateSettings& general,
                                 platform::tween::TweenManager& tweens);
    void Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token) override;
    GameFocusStateType Execute() override { return _currentState; }
    void Exit() override;

  private:
    IGameFocusControlElement& _focusElement;
    const GeneralMapStateSettings& _generalSettings;
    platform::tween::TweenManager& tweens_;
    GameFocusStateType _currentState = GameFocusStateType::StepZoom;
};

// A pan that brings a screen point to the viewport's centre, unclamped.
class GameplayFocusMapState final : public GameplayFocusState
{
  public:
    GameplayFocusMapState(const GameplayStateTransitionSettings* settings, const GeneralMapStateSettings& general,
                          IGameFocusControlElement& focusElement, platform::tween::TweenManager& tweens)
        : GameplayFocusState(settings), _settings(general), _focusElement(focusElement), tweens_(tweens)
    {
    }
    void Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token) override;
    GameFocusStateType Execute() override { return _currentState; }
    void Exit() override;

  private:
    const GeneralMapStateSettings& _settings;
    IGameFocusControlElement& _focusElement;
    platform::tween::TweenManager& tweens_;
    GameFocusStateType _currentState = GameFocusStateType::Focus;
};

class GameplayMapShakeState final : public GameplayFocusState
{
  public:
    GameplayMapShakeState(const GameplayStateTransitionSettings* settings, IGameFocusControlElement& focusElement,
                          const ShakeElementsContainer& shakeElements, platform::tween::TweenManager& tweens)
        : GameplayFocusState(settings), _focusElement(focusElement), _shake(shakeElements, tweens)
    {
    }
    void Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token) override;
    GameFocusStateType Execute() override { return _currentState; }
    void Exit() override;

  private:
    IGameFocusControlElement& _focusElement;
    GameplayFocusShakeMulti _shake;
    GameFocusStateType _currentState = GameFocusStateType::GameShake;
};

// Back to the start: centred at the smallest zoom step. Always lets the machine go on.
class GameplayResetMapState final : public GameplayFocusState
{
  public:
    GameplayResetMapState(const GameplayStateTransitionSettings* settings, IGameFocusControlElement& controlElement,
                          const GeneralMapStateSettings& general)
        : GameplayFocusState(settings), _controlElement(controlElement), _generalSettings(general)
    {
    }
    bool CanChange(GameFocusStateType) const override { return true; }
    void Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token) override;
    GameFocusStateType Execute() override { return GameFocusStateType::Idle; }

  private:
    IGameFocusControlElement& _controlElement;
    const GeneralMapStateSettings& _generalSettings;
};

// Counts a visit's effects down and runs the completion once the last has ended, unless the visit is over.
class VisitEffects
{
  public:
    VisitEffects(int count, std::function<bool()> stillVisiting, std::function<void()> onAllDone);
    // One completion per effect.
    std::function<void()> OneDone() const;

  private:
    struct Shared
    {
        int left = 0;
        std::function<bool()> stillVisiting;
        std::function<void()> onAllDone;
    };
    std::shared_ptr<Shared> shared_;
};

} // namespace gui::camera
