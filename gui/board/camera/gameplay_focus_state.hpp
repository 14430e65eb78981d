#pragma once
// The argument record of a camera change and the common base of the camera states: the leave rule of the
// transition table and the visit's cancellation, which stops every timed effect of a visit when it is left.
#include "gui/board/camera/finite_state_machine.hpp"
#include "gui/board/camera/gameplay_focus_settings.hpp"
#include "platform/draw/ui_types.hpp"

#include <optional>

namespace gui::camera {

struct GameplayFocusStateData
{
    // A step zoom's tap on the screen (pixels), or the board position an auto focus shows.
    std::optional<platform::ui::Vec2> FocusPoint;
    const GameFocusStateSettings* FocusStateSettings = nullptr;
    const ShakeProfileSettings* ShakeSettings = nullptr;
    GameAutoFocusType AutoFocusType = GameAutoFocusType::OpponentTurn;
};

using IGameplayState = IState<GameFocusStateType, GameplayFocusStateData>;

class GameplayFocusState : public IGameplayState
{
  public:
    // No row leaves the state with an empty mask: it may only be left for nothing.
    explicit GameplayFocusState(const GameplayStateTransitionSettings* possibleTransitionSettings)
        : _possibleTransitionSettings(possibleTransitionSettings)
    {
    }

    bool CanChange(GameFocusStateType next) const override;
    void Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token) override;
    void Exit() override;

    bool IsStateCompleted() const { return _isStateCompleted; }

  protected:
    // The visit's token, linked to the token of the change that entered it. Made on first use, so states without
    // timed effects cost nothing to enter.
    platform::async::CancellationToken VisitToken();
    // Counts entries and exits, so that a late completion of a visit that is over is told apart.
    unsigned Visit() const { return visit_; }

    bool _isStateCompleted = false;

  private:
    const GameplayStateTransitionSettings* _possibleTransitionSettings;
    platform::async::CancellationToken enteredWith_;
    std::optional<platform::async::CancellationTokenSource> _cancellationTokenSource;
    unsigned visit_ = 0;
};

} // namespace gui::camera
