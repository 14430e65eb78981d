#pragma once
// The auto focus: the board glides to an opponent's new piece or raid, zooms, shakes, plays a sound and a
// vibration, as the settings of the event kind say; done when the last effect (the sound aside) has ended. The
// components of each visit come from a table of factories by event kind.
#include "gui/board/camera/game_focus_control_element.hpp"
#include "gui/board/camera/gameplay_focus_calculators.hpp"
#include "gui/board/camera/gameplay_focus_state.hpp"
#include "gui/board/dice/haptic_player.hpp"
#include "gui/board/dice/sound_player.hpp"
#include "platform/async/scheduler.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace gui::camera {

struct GamePlayAutoFocusComponents
{
    std::unique_ptr<IGameplayFocusMovementCalculator> Movement;
    std::unique_ptr<IGameplayFocusZoomCalculator> Zoom;
    std::unique_ptr<IGameplayFocusShake> Shake;
};

class IGameplayAutoFocusComponentFactory
{
  public:
    virtual ~IGameplayAutoFocusComponentFactory() = default;
    // New components on the content as it is now; none without content.
    virtual GamePlayAutoFocusComponents CreateComponents() const = 0;
};

// What the auto focus plays its sound and vibration with.
struct AutoFocusOutputs
{
    dice::ISoundPlayer<GameAutoFocusType>* SoundPlayer = nullptr;
    dice::IHapticPlayer<GameAutoFocusType>* HapticPlayer = nullptr;
    // Runs the vibration and the sound; without it neither plays.
    platform::async::Scheduler* Scheduler = nullptr;
    // The clip of a settings record's sound address; none: silent.
    std::function<platform::audio::AudioClipPtr(const std::string&)> Clips;
    std::function<void(const std::string&)> LogFault;
};

class GameplayAutoFocusComponentCreator
{
  public:
    GameplayAutoFocusComponentCreator(IGameFocusControlElement& focusElement, const ShakeElementsContainer& shakes,
                                      platform::tween::TweenManager& tweens);
    GamePlayAutoFocusComponents CreateComponents(GameAutoFocusType type) const;

  private:
    std::map<GameAutoFocusType, std::unique_ptr<IGameplayAutoFocusComponentFactory>> _components;
    std::unique_ptr<IGameplayAutoFocusComponentFactory> _default;
};

class GameplayAutoFocusState final : public GameplayFocusState
{
  public:
    GameplayAutoFocusState(const GameplayStateTransitionSettings* settings, IGameFocusControlElement& focusElement,
                           AutoFocusOutputs outputs, const ShakeElementsContainer& shakes,
                           platform::tween::TweenManager& tweens);
    void Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token) override;
    GameFocusStateType Execute() override { return _currentState; }
    void Exit() override;

  private:
    void PlayVibration(const dice::HapticSequence& haptics, const platform::async::CancellationToken& token,
                       std::function<void()> done);

    IGameFocusControlElement& _focusElement;
    AutoFocusOutputs outputs_;
    platform::tween::TweenManager& tweens_;
    GameplayAutoFocusComponentCreator _factory;
    GamePlayAutoFocusComponents components_;
    GameFocusStateType _currentState = GameFocusStateType::GameFocus;
};

} // namespace gui::camera
