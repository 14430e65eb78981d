/*
 * Turns pointer input and the screens' calls into requests to one camera machine, all of them
 * passing through Request, which drops them while there is no machine. SetControlElement builds
 * the machine and needs the input to be set by then; DropMachine tears it down. ZoomInAtLeast and
 * Frame choose a target and hand it to GlideTo, which asks for the same state as an auto focus but
 * with settings made on the spot. Tick makes its request first and then executes the machine.
 */
#include "gui/board/camera/gameplay_focus_controller.hpp"

#include "app/logging/log_utility.hpp"
#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace gui::camera {

namespace {

void LogFault(const std::string& message)
{
    app::LogUtility::LogError(message, "Camera");
}

} // namespace

GameplayFocusController::GameplayFocusController(std::shared_ptr<const IGameplayFocusSettings> settings,
                                                 platform::tween::TweenManager& tweens, Outputs outputs)
    : _settings(std::move(settings)), tweens_(tweens), outputs_(std::move(outputs)),
      _cancellationTokenSource(std::in_place)
{
    if (!_settings) {
        throw std::invalid_argument("The camera needs its settings");
    }
}

GameplayFocusController::~GameplayFocusController()
{
    Dispose();
}

// The token passed along belongs to the present machine, so cancelling machineSource_ in
// DropMachine reaches whatever was started with it.
void GameplayFocusController::Request(GameFocusStateType type, const GameplayFocusStateData* args)
{
    if (_stateMachine && machineSource_) {
        _stateMachine->ChangeState(type, args, machineSource_->Token());
    }
}

void GameplayFocusController::ChangeAutoFocus(std::optional<platform::ui::Vec2> focusPoint, GameAutoFocusType type)
{
    GameplayFocusStateData data;
    data.FocusStateSettings = _settings->GameFocusSettings().GetSettings(type);
    data.FocusPoint = focusPoint;
    data.AutoFocusType = type;
    Request(GameFocusStateType::GameFocus, &data);
}

void GameplayFocusController::ChangeFocus(GameFocusStateType type)
{
    Request(type, nullptr);
}

// With steps 1, 1.5 and 2, a scale of 1.2 picks 1.5, and an atMost of 1.4 lowers that to 1.4.
// Content at scale 1 then glides to 1.4, while content already at 1.4 or above stays where it is.
void GameplayFocusController::ZoomInAtLeast(float scale, std::optional<platform::ui::Vec2> focusPoint, float atMost)
{
    const auto& general = _settings->GeneralSettings();
    const auto& steps = general.ZoomSettings.Steps;
    const auto* content = _focusElement.Element();
    if (steps.empty() || content == nullptr) {
        return;
    }
    // Absorbs float rounding: a wanted scale of 1.50005 still takes the 1.5 step instead of
    // jumping to the next one, and content a hair below its target starts no glide.
    constexpr float Slack = 1e-4f;
    float zoom = steps.back().Zoom;
    // The first match is the smallest fitting step only because the steps ascend, which CheckSteps
    // enforces when the settings are parsed.
    for (const auto& step : steps) {
        if (step.Zoom >= scale - Slack) {
            zoom = step.Zoom;
            break;
        }
    }
    zoom = std::min(zoom, atMost);
    if (content->Transform().scale.x >= zoom - Slack) {
        return;
    }
    GlideTo(zoom, focusPoint);
}

void GameplayFocusController::GlideTo(float scale, std::optional<platform::ui::Vec2> focusPoint)
{
    const auto& general = _settings->GeneralSettings();
    // The request carries the address of this member, not a copy, so it has to outlive the call.
    // Clearing it first keeps values of an earlier glide out of this one.
    zoomIn_ = {};
    // The first value turns additive zoom off, so the scale is reached as it stands and not added
    // to the present one.
    zoomIn_.ZoomSettings = {false, scale, general.FocusDuration, 0, platform::tween::Ease::InOutSine};
    zoomIn_.MoveSettings.Duration = general.FocusDuration;
    zoomIn_.MoveSettings.Ease = platform::tween::Ease::InOutSine;
    GameplayFocusStateData data;
    data.FocusStateSettings = &zoomIn_;
    data.FocusPoint = focusPoint;
    data.AutoFocusType = GameAutoFocusType::OtherDevCards;
    Request(GameFocusStateType::GameFocus, &data);
}

void GameplayFocusController::Frame(const BoardFraming& framing)
{
    const auto* content = _focusElement.Element();
    const auto& steps = _settings->GeneralSettings().ZoomSettings.Steps;
    if (content == nullptr) {
        return;
    }
    // Without steps there is no upper zoom to read, so the present scale serves as the limit.
    const float maxZoom = steps.empty() ? content->Transform().scale.x : steps.back().Zoom;
    const auto target = FrameBoard(*content, framing, maxZoom, FramingMargin);
    if (!target) {
        return;
    }
    const auto& t = content->Transform();
    constexpr float Slack = 1e-3f;
    // Within a thousandth of the scale and half a unit of the position the board counts as framed,
    // so asking again for the same framing doesn't restart the glide.
    if (std::abs(target->scale - t.scale.x) < Slack && (target->position - t.anchoredPosition).Length() < 0.5f) {
        return;
    }
    // The auto focus brings a board point to the viewport's centre; the point whose coming there puts the content
    // at the target position, in its units from the content's upper-left corner, y up.
    const platform::ui::Vec2 size = t.sizeDelta;
    // This inverts GameplayFocusMoveToFocusPointCalculator. For a 1000 by 800 content, a target of
    // (-400, -200) at scale 2 gives the point (700, -300), which the calculator turns back into
    // (-400, -200). A change to either formula needs the same change in the other.
    const platform::ui::Vec2 point{-target->position.x / target->scale + size.x * 0.5f,
                                   -target->position.y / target->scale - size.y * 0.5f};
    GlideTo(target->scale, point);
}

void GameplayFocusController::Shake(GameShakeType type)
{
    GameplayFocusStateData data;
    data.ShakeSettings = _settings->ShakeSettings().GetShakeProfile(type);
    Request(GameFocusStateType::GameShake, &data);
}

// Cancels before disposing, so the token is already cancelled when the machine's own Dispose runs.
// With nothing to drop it does nothing, which lets SetControlElement and Dispose call it
// unconditionally.
void GameplayFocusController::DropMachine()
{
    if (machineSource_) {
        machineSource_->Cancel();
        machineSource_.reset();
    }
    if (_stateMachine) {
        _stateMachine->Dispose();
        _stateMachine.reset();
    }
}

void GameplayFocusController::SetControlElement(platform::ui::Node& element)
{
    _focusElement.SetElement(element);
    const auto* pan = element.GetComponentInParent<BoardPan>();
    boardArea_ = pan ? pan->Owner().Ref() : element.Ref();
    // A press begun on the former board must not count for the new one; its release then makes no
    // request.
    pressOnBoard_ = false;
    DropMachine();
    // Has to come before the next step: after disposal _cancellationTokenSource is empty and can't
    // be linked to.
    if (!_input || disposed_) {
        return;
    }
    machineSource_ = platform::async::CancellationTokenSource::CreateLinked({_cancellationTokenSource->Token()});
    // The machine gets plain pointers to the players; outputs_ keeps owning them and has to
    // outlive the machine.
    AutoFocusOutputs outputs{outputs_.SoundPlayer.get(), outputs_.HapticPlayer.get(), outputs_.Scheduler,
                             outputs_.Clips, LogFault};
    _stateMachine = std::make_unique<GameplayFocusStateMachine>(*_settings, std::move(outputs), _focusElement,
                                                                _shakeElementsContainer, *_input, tweens_);
}

bool GameplayFocusController::PressReachesBoard(const app::input::Vector3& position) const
{
    auto* area = boardArea_.Get();
    // With no area to test against, every press counts as the board's.
    if (area == nullptr) {
        return true;
    }
    const auto* hit = platform::ui::RaycastFrom(area->Root(), {position.x, position.y});
    // Nothing that takes rays lies above the board there.
    if (hit == nullptr) {
        return true;
    }
    // Climbs from the node that was hit to the root: a hit on the area or on anything inside it
    // belongs to the board, while a hit in another branch, such as a popup's, runs out of parents
    // and does not.
    for (const auto* n = hit; n != nullptr; n = n->Parent()) {
        if (n == area) {
            return true;
        }
    }
    return false;
}

void GameplayFocusController::Tick()
{
    if (!_isActive || !_input || !_stateMachine) {
        return;
    }
    const auto& input = *_input;
    if (input.IsPinch()) {
        Request(GameFocusStateType::Zoom, nullptr);
    } else if (input.IsDoubleTap()) {
        // Tested before the plain press, so a frame that reports both asks for the step zoom and
        // not for a move as well.
        const auto position = input.Position();
        pressOnBoard_ = PressReachesBoard(position);
        if (pressOnBoard_) {
            GameplayFocusStateData data;
            data.FocusPoint = platform::ui::Vec2{position.x, position.y};
            Request(GameFocusStateType::StepZoom, &data);
        }
    } else if (input.IsButtonDown(0)) {
        pressOnBoard_ = PressReachesBoard(input.Position());
        if (pressOnBoard_) {
            Request(GameFocusStateType::Move, nullptr);
        }
    } else if (input.IsButtonUp(0)) {
        if (pressOnBoard_) {
            Request(GameFocusStateType::Idle, nullptr);
        }
        // Cleared after every release, so a later release can't answer for this press.
        pressOnBoard_ = false;
    }
    _stateMachine->Execute();
}

void GameplayFocusController::Dispose()
{
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
    if (outputs_.SoundPlayer) {
        outputs_.SoundPlayer->Dispose();
    }
    if (outputs_.HapticPlayer) {
        outputs_.HapticPlayer->Dispose();
    }
    // The players were disposed above but are still held by outputs_, so the machine's pointers to
    // them remain valid while it shuts down.
    DropMachine();
}

} // namespace gui::camera
