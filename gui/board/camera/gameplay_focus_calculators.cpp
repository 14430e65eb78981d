/*
 * Works out the numbers behind a camera glide and starts the shake tweens. The movement
 * calculators are given the target scale instead of reading the present one, so the zoom has to be
 * worked out before the move. Those that follow a point finish in ClampToBounds, while the zoom
 * calculators start from the node's present scale. Apart from the shake's running seed, nothing
 * here changes between calls.
 */
#include "gui/board/camera/gameplay_focus_calculators.hpp"

#include "gui/board/camera/board_pan.hpp"
#include "platform/tween/ui_tweens.hpp"

#include <cmath>
#include <memory>

namespace gui::camera {

namespace {

// Shifts the content by the opposite of the point's offset: content at (10, 0) and a point 50 to
// the right of the centre give (-40, 0) before clamping. The scale goes only to the clamp.
std::optional<Vec2> CentreOn(const platform::ui::Node& content, Vec2 fromCentre, float scale)
{
    const Vec2 raw = content.Transform().anchoredPosition - fromCentre;
    return ClampToBounds(content, raw, scale);
}

} // namespace

Vec2 FromViewportCentre(const platform::ui::Node& content, Vec2 screenPoint)
{
    const platform::ui::Node* viewport = content.Parent();
    // A zero offset makes CentreOn start from the content's present position.
    if (viewport == nullptr) {
        return {};
    }
    const Vec2 local = viewport->ToScreen().Inverse(screenPoint);
    const Vec2 size = viewport->LocalSize();
    // Local coordinates run from the upper-left corner with y down, so y is flipped here. In a 400
    // by 200 viewport, local (300, 50) becomes (100, 50).
    return {local.x - size.x * 0.5f, size.y * 0.5f - local.y};
}

void Bind(platform::tween::Tween& tween, const platform::async::CancellationToken& token)
{
    // A token that can't be cancelled adds no condition to the tween. The lambda keeps its own
    // copy of the token, so the caller's may go away.
    if (token.CanBeCanceled()) {
        tween.CancelWhen([token] { return token.IsCancellationRequested(); });
    }
}

std::optional<Vec2> GameplayFocusMoveToClickPositionCalculator::Calculate(std::optional<Vec2> focusPoint,
                                                                          float scale) const
{
    if (!focusPoint) {
        return std::nullopt;
    }
    return CentreOn(_moveObject, FromViewportCentre(_moveObject, *focusPoint), scale);
}

std::optional<Vec2> GameplayFocusMoveToFocusPointCalculator::Calculate(std::optional<Vec2> focusPoint,
                                                                       float scale) const
{
    if (!focusPoint) {
        return std::nullopt;
    }
    // The board point comes to the viewport's centre at the scale the board zooms to in the same glide; measured
    // at the present scale it would stop short of the centre whenever the glide also zooms.
    const auto& t = _moveObject.Transform();
    // The point is measured from the content's upper-left corner with y up, so y is negative
    // inside the content. For a 1000 by 800 content, (700, -300) lies (200, 100) from its centre,
    // and at scale 2 the content must go to (-400, -200).
    const Vec2 fromContentCentre{focusPoint->x - t.sizeDelta.x * 0.5f, focusPoint->y + t.sizeDelta.y * 0.5f};
    return ClampToBounds(_moveObject, {-fromContentCentre.x * scale, -fromContentCentre.y * scale}, scale);
}

float GameplayFocusZoomDefaultCalculator::Calculate(const FocusZoomSettings* settings) const
{
    if (settings == nullptr) {
        return _zoomObject.Transform().scale.x;
    }
    // At a present scale of 1, a Zoom of 0.5 gives 1.5 when additive and 0.5 otherwise.
    return settings->IsAdditive ? settings->Zoom + _zoomObject.Transform().scale.x : settings->Zoom;
}

float GameplayFocusZoomStepCalculator::Calculate(const FocusZoomSettings*) const
{
    const float current = _zoomObject.Transform().scale.x;
    if (_maxSteps == 0 || _steps.empty()) {
        return current;
    }
    // _steps is a reference, but _maxSteps was taken at construction; the smaller of the two keeps
    // the index inside the list if it has shrunk since.
    const std::size_t count = std::min(_maxSteps, _steps.size());
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < count; ++i) {
        if (std::abs(_steps[i].Zoom - current) < std::abs(_steps[nearest].Zoom - current)) {
            nearest = i;
        }
    }
    // With steps 1, 1.5 and 2, a scale of 1.6 is nearest to 1.5 and gives 2; a scale of 2 wraps
    // round to 1.
    return _steps[(nearest + 1) % count].Zoom;
}

void GameplayFocusShakeMulti::Shake(const ShakeProfileSettings& settings, platform::async::CancellationToken token,
                                    std::function<void()> onComplete)
{
    std::vector<platform::ui::Node*> targets;
    for (const auto& ref : _shakeElementContainer.ShakeElements()) {
        if (auto* node = ref.Get()) {
            targets.push_back(node);
        }
    }
    if (targets.empty()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The tweens finish after this call has returned, so they share the counter and the callback;
    // the one that brings the count to zero runs it.
    auto left = std::make_shared<std::size_t>(targets.size());
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    platform::tween::ShakeSettings shake;
    shake.duration = settings.Duration;
    shake.strength = settings.Strength;
    shake.vibrato = settings.Vibrato;
    shake.randomness = settings.Randomness;
    shake.snapping = false;
    shake.fadeOut = true;
    for (auto* node : targets) {
        auto tween = platform::tween::ShakeAnchorPos(*node, shake, seed_++);
        tween->SetDelay(settings.Delay);
        Bind(*tween, token);
        tween->OnComplete([left, done] {
            if (--*left == 0 && *done) {
                (*done)();
            }
        });
        tweens_.Play(tween);
    }
}

} // namespace gui::camera
