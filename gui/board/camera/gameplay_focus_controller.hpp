#pragma once
// The one service that drives the board camera: every frame it turns the pointer input into at most one request
// (pinch, then double tap, then press, then release) and ticks the camera machine. A press that lands on a control
// drawn above the board (the HUD, a bubble, a popup) is that control's, and neither it nor its release moves or
// zooms the board, nor cuts short a glide the game started. The screens hand it the board,
// switch it on and off and ask for auto focus, shakes and the reset. Before the board is handed over, and while
// switched off, the tick does nothing; requests before the board is handed over are dropped. Main thread only.
#include "app/input/input_interface.hpp"
#include "gui/board/camera/gameplay_focus_controller_interface.hpp"
#include "gui/board/camera/gameplay_focus_state_machine.hpp"
#include "platform/events/subscription.hpp"

#include <memory>

namespace gui::camera {

// The sound and vibration of the auto focus, owned by the controller; each may be missing.
struct GameplayFocusOutputs
{
    std::shared_ptr<dice::ISoundPlayer<GameAutoFocusType>> SoundPlayer;
    std::shared_ptr<dice::IHapticPlayer<GameAutoFocusType>> HapticPlayer;
    platform::async::Scheduler* Scheduler = nullptr;
    std::function<platform::audio::AudioClipPtr(const std::string&)> Clips;
};

class GameplayFocusController final : public IGameplayFocusController
{
  public:
    using Outputs = GameplayFocusOutputs;

    GameplayFocusController(std::shared_ptr<const IGameplayFocusSettings> settings,
                            platform::tween::TweenManager& tweens, Outputs outputs = {});
    ~GameplayFocusController() override;
    GameplayFocusController(const GameplayFocusController&) = delete;
    GameplayFocusController& operator=(const GameplayFocusController&) = delete;

    // The container fills the input after construction; without it the tick does nothing.
    void SetInput(std::shared_ptr<app::input::IInput> input) { _input = std::move(input); }

    void SetActive(bool isActive) override { _isActive = isActive; }
    void ChangeAutoFocus(std::optional<platform::ui::Vec2> focusPoint, GameAutoFocusType type) override;
    void ChangeFocus(GameFocusStateType type) override;
    void ZoomInAtLeast(float scale, std::optional<platform::ui::Vec2> focusPoint, float atMost) override;
    void Frame(const BoardFraming& framing) override;
    void Shake(GameShakeType type) override;
    void AddElementToShake(platform::ui::Node& element) override { _shakeElementsContainer.AddElement(element); }
    void RemoveElementToShake(platform::ui::Node& element) override { _shakeElementsContainer.RemoveElement(element); }
    void SetControlElement(platform::ui::Node& element) override;

    void Tick();
    void Dispose();
    // The frame's update that calls Tick; dropped with the controller.
    void SetFrameHook(platform::events::Subscription hook) { frameHook_ = std::move(hook); }

    // For tests: the machine of the last SetControlElement, or none.
    const GameplayFocusStateMachine* StateMachine() const { return _stateMachine.get(); }
    bool IsActive() const { return _isActive; }

  private:
    void Request(GameFocusStateType type, const GameplayFocusStateData* args);
    // A glide of the board to the scale, bringing the board point (as the auto focus takes it) to the centre.
    void GlideTo(float scale, std::optional<platform::ui::Vec2> focusPoint);
    bool PressReachesBoard(const app::input::Vector3& position) const;
    void DropMachine();

    std::shared_ptr<app::input::IInput> _input;
    std::shared_ptr<const IGameplayFocusSettings> _settings;
    platform::tween::TweenManager& tweens_;
    Outputs outputs_;
    ShakeElementsContainer _shakeElementsContainer;
    ScrollGameFocusControlElement _focusElement;
    std::optional<platform::async::CancellationTokenSource> _cancellationTokenSource;
    // Linked to the controller's: cancelled with the machine it serves, so that no effect of a replaced machine
    // outlives its states.
    std::optional<platform::async::CancellationTokenSource> machineSource_;
    bool _isActive = true;
    // Whether the press now held began on the board; its release asks for rest only then.
    bool pressOnBoard_ = false;
    // The board's viewport (the holder of its hand panning) or, without one, the content: what a press must land in.
    platform::ui::NodeRef boardArea_;
    bool disposed_ = false;
    std::unique_ptr<GameplayFocusStateMachine> _stateMachine;
    platform::events::Subscription frameHook_;
    // The glide of the last ZoomInAtLeast or Frame, which its state reads.
    GameFocusStateSettings zoomIn_;
};

} // namespace gui::camera
