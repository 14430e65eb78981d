/*
 * Wires the camera states to what they share: one control element for all of them, the tween
 * manager for the timed ones and the input for the pinch zoom. States keep references to these and
 * to the general settings, so the caller must keep them alive as long as the machine.
 */
#include "gui/board/camera/gameplay_focus_state_machine.hpp"

#include "gui/board/camera/gameplay_focus_states.hpp"

namespace gui::camera {

GameplayFocusStateMachine::GameplayFocusStateMachine(const IGameplayFocusSettings& settings, AutoFocusOutputs outputs,
                                                     IGameFocusControlElement& controlElement,
                                                     const ShakeElementsContainer& shakes, app::input::IInput& input,
                                                     platform::tween::TweenManager& tweens)
    : FiniteStateMachine(outputs.LogFault)
{
    using T = GameFocusStateType;
    const auto& table = settings.MapStateAllowedTransitions();
    const auto& general = settings.GeneralSettings();
    // The state keeps the returned pointer and reads it at every CanChange, so the table must not
    // change or go away meanwhile.
    auto row = [&](T type) { return table.GetAllowedTransitions(type); };
    AddState(T::Idle, std::make_unique<GameplayIdleMapState>(row(T::Idle), controlElement));
    AddState(T::Move, std::make_unique<GameplayIdleMapState>(row(T::Move), controlElement));
    AddState(T::Reset, std::make_unique<GameplayResetMapState>(row(T::Reset), controlElement, general));
    AddState(T::Zoom, std::make_unique<GameplaySmoothZoomState>(row(T::Zoom), controlElement, general, input));
    AddState(T::StepZoom,
             std::make_unique<GameplayStepZoomMoveMapState>(row(T::StepZoom), controlElement, general, tweens));
    AddState(T::Focus, std::make_unique<GameplayFocusMapState>(row(T::Focus), general, controlElement, tweens));
    AddState(T::GameShake, std::make_unique<GameplayMapShakeState>(row(T::GameShake), controlElement, shakes, tweens));
    if (general.IsAutoFocusEnable) {
        // Moving is fine here: the base class took LogFault before this body ran, and nothing
        // below reads outputs.
        AddState(T::GameFocus, std::make_unique<GameplayAutoFocusState>(row(T::GameFocus), controlElement,
                                                                        std::move(outputs), shakes, tweens));
    }
    // Comes last because Idle must be registered before it is entered. Idle's Enter does not read
    // its arguments, so null will do.
    ChangeState(T::Idle, nullptr, OwnToken());
}

} // namespace gui::camera
