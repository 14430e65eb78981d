/*
 * Decides when a camera state may be left and gives each visit a cancellation token that ends with
 * it.
 */
#include "gui/board/camera/gameplay_focus_state.hpp"

namespace gui::camera {

bool GameplayFocusState::CanChange(GameFocusStateType next) const
{
    const bool mustFinish = _possibleTransitionSettings && _possibleTransitionSettings->IsStateMustBeFinished;
    if (mustFinish && !_isStateCompleted) {
        return false;
    }
    const std::uint32_t mask = _possibleTransitionSettings ? _possibleTransitionSettings->PossibleTransitionTo : 0;
    // Every bit of next must be in the mask: with mask 6, next 2 passes and next 8 is refused. An
    // empty mask refuses any type that has a bit set.
    return (Bits(next) & ~mask) == 0;
}

void GameplayFocusState::Enter(const GameplayFocusStateData*, platform::async::CancellationToken token)
{
    _cancellationTokenSource.reset();
    enteredWith_ = std::move(token);
    ++visit_;
}

void GameplayFocusState::Exit()
{
    if (_cancellationTokenSource) {
        // Taken out of the member before Cancel, so code that Cancel runs finds no source here.
        auto source = std::move(*_cancellationTokenSource);
        _cancellationTokenSource.reset();
        source.Cancel();
    }
    enteredWith_ = {};
    ++visit_;
}

platform::async::CancellationToken GameplayFocusState::VisitToken()
{
    if (!_cancellationTokenSource) {
        _cancellationTokenSource = platform::async::CancellationTokenSource::CreateLinked({enteredWith_});
    }
    return _cancellationTokenSource->Token();
}

} // namespace gui::camera
