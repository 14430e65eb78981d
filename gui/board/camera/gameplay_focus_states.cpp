/*
 * Entering a state sets hand panning through the control element, and the timed states then start
 * tweens or a shake bound to the visit's token. Their Execute returns their own type until a
 * completion sets the result to Idle; _isStateCompleted changes along with it, which satisfies the
 * base's rule for states that must finish. Completions compare the visit number they captured with
 * the current one, so one that arrives after Exit changes nothing. The base Enter has to run
 * first, since it raises that number and stores the token that VisitToken links to.
 */
#include "gui/board/camera/gameplay_focus_states.hpp"

#include "platform/tween/ui_tweens.hpp"

#include <algorithm>

namespace gui::camera {

namespace {

// Searches for the lowest zoom, so the order of the steps does not matter here. With no steps the
// fallback is returned, which lets a reset keep the present scale.
float Smallest(const GeneralMapStateSettings& general, float fallback)
{
    const auto& steps = general.ZoomSettings.Steps;
    if (steps.empty()) {
        return fallback;
    }
    return std::min_element(steps.begin(), steps.end(), [](auto& a, auto& b) { return a.Zoom < b.Zoom; })->Zoom;
}

} // namespace

VisitEffects::VisitEffects(int count, std::function<bool()> stillVisiting, std::function<void()> onAllDone)
    : shared_(std::make_shared<Shared>(Shared{count, std::move(stillVisiting), std::move(onAllDone)}))
{
    // With nothing to wait for, no OneDone call would ever come, so the completion runs inside the
    // constructor.
    if (count <= 0 && shared_->stillVisiting()) {
        shared_->onAllDone();
    }
}

std::function<void()> VisitEffects::OneDone() const
{
    // The closure shares ownership of the counter, so the VisitEffects object may go away when
    // Enter returns while the tweens run on. With two effects, left goes 2, 1, 0 and the second
    // call completes; a further call goes below zero and does nothing.
    return [shared = shared_] {
        if (--shared->left == 0 && shared->stillVisiting()) {
            shared->onAllDone();
        }
    };
}

void GameplayIdleMapState::Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token)
{
    GameplayFocusState::Enter(args, std::move(token));
    _controlElement.TurnOn();
}

GameplaySmoothZoomState::GameplaySmoothZoomState(const GameplayStateTransitionSettings* settings,
                                                 IGameFocusControlElement& focusElement,
                                                 const GeneralMapStateSettings& general, app::input::IInput& input)
    : GameplayFocusState(settings), _focusElement(focusElement), _input(input)
{
    const auto& steps = general.ZoomSettings.Steps;
    // The ends of the list serve as limits, so the steps must ascend: clamp needs a minimum no
    // greater than its maximum. With no steps both limits stay 1 and the scale is held at 1.
    if (!steps.empty()) {
        _minZoom = steps.front().Zoom;
        _maxZoom = steps.back().Zoom;
    }
}

bool GameplaySmoothZoomState::CanChange(GameFocusStateType next) const
{
    // Button 0 blocks leaving even when the table allows it, so the zoom can stay active after the
    // pinch itself has ended.
    return GameplayFocusState::CanChange(next) && !_input.IsButton(0);
}

void GameplaySmoothZoomState::Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token)
{
    GameplayFocusState::Enter(args, std::move(token));
    _focusElement.TurnOff();
}

GameFocusStateType GameplaySmoothZoomState::Execute()
{
    if (auto* map = _focusElement.Element()) {
        const float p = _input.PinchScroll();
        auto& scale = map->EditTransform().scale;
        // A pinch value of 20 adds 0.2, so a scale of 1.0 becomes 1.2 if the limits allow it. Each
        // axis is clamped on its own.
        scale = {std::clamp(p * Sensitivity + scale.x, _minZoom, _maxZoom),
                 std::clamp(p * Sensitivity + scale.y, _minZoom, _maxZoom)};
    }
    return _input.IsPinch() ? GameFocusStateType::Zoom : GameFocusStateType::Idle;
}

void GameplaySmoothZoomState::Exit()
{
    GameplayFocusState::Exit();
    _focusElement.TurnOn();
}

GameplayStepZoomMoveMapState::GameplayStepZoomMoveMapState(const GameplayStateTransitionSettings* settings,
                                                           IGameFocusControlElement& focusElement,
                                                           const GeneralMapStateSettings& general,
                                                           platform::tween::TweenManager& tweens)
    : GameplayFocusState(settings), _focusElement(focusElement), _generalSettings(general), tweens_(tweens)
{
}

void GameplayStepZoomMoveMapState::Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token)
{
    GameplayFocusState::Enter(args, std::move(token));
    _focusElement.TurnOff();
    auto* map = _focusElement.Element();
    if (map == nullptr) {
        // With no map there is no tween to report an end, so the state finishes here; otherwise it
        // would stay in StepZoom.
        _isStateCompleted = true;
        _currentState = GameFocusStateType::Idle;
        return;
    }
    const float s = GameplayFocusZoomStepCalculator(*map, _generalSettings.ZoomSettings.Steps).Calculate(nullptr);
    // Worked out for the scale the zoom will end at, not the present one, because both tweens run
    // together.
    const auto target =
        GameplayFocusMoveToClickPositionCalculator(*map).Calculate(args ? args->FocusPoint : std::nullopt, s);
    const float d = _generalSettings.FocusDuration;
    const auto visitToken = VisitToken();
    const unsigned visit = Visit();
    // The count must equal the number of tweens started below: counting 2 with no target would
    // leave the state unfinished for good.
    VisitEffects effects(
        target ? 2 : 1, [this, visit] { return Visit() == visit; },
        [this] {
            _isStateCompleted = true;
            _currentState = GameFocusStateType::Idle;
        });
    if (target) {
        auto move = platform::tween::AnchorPosTo(*map, *target, d);
        move->SetEase(platform::tween::Ease::Linear).OnComplete(effects.OneDone());
        Bind(*move, visitToken);
        tweens_.Play(move);
    }
    auto zoom = platform::tween::ScaleTo(*map, s, d);
    zoom->SetEase(platform::tween::Ease::Linear).OnComplete(effects.OneDone());
    Bind(*zoom, visitToken);
    tweens_.Play(zoom);
}

void GameplayStepZoomMoveMapState::Exit()
{
    GameplayFocusState::Exit();
    // Enter does not reset these two on its normal path, so the next visit relies on this. Left as
    // they were, Execute would report Idle while the new tweens still ran.
    _isStateCompleted = false;
    _currentState = GameFocusStateType::StepZoom;
}

void GameplayFocusMapState::Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token)
{
    GameplayFocusState::Enter(args, std::move(token));
    _focusElement.TurnOff();
    _currentState = GameFocusStateType::Focus;
    _isStateCompleted = false;
    auto* map = _focusElement.Element();
    if (map == nullptr || args == nullptr || !args->FocusPoint) {
        _isStateCompleted = true;
        _currentState = GameFocusStateType::Idle;
        return;
    }
    // The map moves against the point's offset from the centre: with the map at (30, 0) and an
    // offset of (100, 0), the target is (-70, 0).
    const Vec2 target = map->Transform().anchoredPosition - FromViewportCentre(*map, *args->FocusPoint);
    const unsigned visit = Visit();
    auto move = platform::tween::AnchorPosTo(*map, target, _settings.FocusDuration);
    move->OnComplete([this, visit] {
        if (Visit() == visit) {
            _currentState = GameFocusStateType::Idle;
            _isStateCompleted = true;
        }
    });
    Bind(*move, VisitToken());
    tweens_.Play(move);
}

void GameplayFocusMapState::Exit()
{
    GameplayFocusState::Exit();
    _isStateCompleted = false;
    _currentState = GameFocusStateType::Focus;
}

void GameplayMapShakeState::Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token)
{
    GameplayFocusState::Enter(args, std::move(token));
    _focusElement.TurnOff();
    // Reset before the shake starts, so that a completion arriving during the Shake call is not
    // overwritten.
    _isStateCompleted = false;
    _currentState = GameFocusStateType::GameShake;
    // Without a profile the struct's defaults apply, among them strength 100 and duration 0.
    const ShakeProfileSettings profile = args && args->ShakeSettings ? *args->ShakeSettings : ShakeProfileSettings{};
    const unsigned visit = Visit();
    _shake.Shake(profile, VisitToken(), [this, visit] {
        if (Visit() == visit) {
            _isStateCompleted = true;
            _currentState = GameFocusStateType::Idle;
        }
    });
}

void GameplayMapShakeState::Exit()
{
    GameplayFocusState::Exit();
    _isStateCompleted = false;
    _currentState = GameFocusStateType::GameShake;
}

void GameplayResetMapState::Enter(const GameplayFocusStateData* args, platform::async::CancellationToken token)
{
    GameplayFocusState::Enter(args, std::move(token));
    if (auto* map = _controlElement.Element()) {
        const float m = Smallest(_generalSettings, map->Transform().scale.x);
        // Written directly, without a tween, so the reset is done when Enter returns and Execute
        // can ask for Idle at once.
        map->EditTransform().anchoredPosition = {0, 0};
        map->EditTransform().scale = {m, m};
    }
}

} // namespace gui::camera
