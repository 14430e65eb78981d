#pragma once
// The board's camera machine: registers every camera state with its row of the transition table (the auto focus
// only when the settings enable it) and enters Idle.
#include "app/input/input_interface.hpp"
#include "gui/board/camera/finite_state_machine.hpp"
#include "gui/board/camera/game_focus_control_element.hpp"
#include "gui/board/camera/gameplay_auto_focus_state.hpp"
#include "gui/board/camera/gameplay_focus_state.hpp"
#include "gui/board/camera/shake_elements_container.hpp"

namespace gui::camera {

class GameplayFocusStateMachine final : public FiniteStateMachine<GameFocusStateType, GameplayFocusStateData>
{
  public:
    GameplayFocusStateMachine(const IGameplayFocusSettings& settings, AutoFocusOutputs outputs,
                              IGameFocusControlElement& controlElement, const ShakeElementsContainer& shakes,
                              app::input::IInput& input, platform::tween::TweenManager& tweens);
};

} // namespace gui::camera
