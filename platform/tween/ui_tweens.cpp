/*
 * Builds unplayed ValueTweens that move a live object from wherever it stands at the start to a
 * given target. Two callbacks share a heap-held start value: the capture one fills it when the
 * tween first begins, and the step one blends from it with the eased progress. Nothing is read
 * when a factory is called, so a tween placed late in a sequence continues from what earlier ones
 * left behind. Those built for a node or image hold a NodeRef checked at each use and are linked
 * to the object. The shake instead follows a list of offsets computed up front from a seed.
 */
#include "platform/tween/ui_tweens.hpp"

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/node.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace platform::tween {

namespace {

// A tween that reads a start value of type T at its start and applies lerp(start, to, eased) to a live node.
template <typename T, typename Get, typename Set>
TweenPtr NodeTween(ui::Node& node, T to, float duration, Get get, Set set)
{
    auto from = std::make_shared<T>();
    ui::NodeRef ref = node.Ref();
    auto tween = std::make_shared<ValueTween>(
        duration,
        [ref, from, to, set](float e) {
            // Progress is not clamped here, so an overshooting ease passes the target: from 20 to
            // 100, 0.25 gives 40 and 1.1 gives 108.
            if (ui::Node* n = ref.Get()) {
                set(*n, *from + (to - *from) * e);
            }
        },
        [ref, from, get] {
            if (ui::Node* n = ref.Get()) {
                *from = get(*n);
            }
        });
    tween->Link(node);
    return tween;
}

ui::Color LerpColor(ui::Color a, ui::Color b, float t)
{
    return ui::Lerp(a, b, t);
}

} // namespace

TweenPtr AnchorPosTo(ui::Node& node, ui::Vec2 to, float duration)
{
    return NodeTween<ui::Vec2>(
        node, to, duration, [](ui::Node& n) { return n.Transform().anchoredPosition; },
        [](ui::Node& n, ui::Vec2 v) { n.SetAnchoredPosition(v); });
}

TweenPtr AnchorPosYTo(ui::Node& node, float to, float duration)
{
    // Writes y alone, so an x set by something else during the tween is kept.
    return NodeTween<float>(
        node, to, duration, [](ui::Node& n) { return n.Transform().anchoredPosition.y; },
        [](ui::Node& n, float v) { n.EditTransform().anchoredPosition.y = v; });
}

TweenPtr ScaleTo(ui::Node& node, float to, float duration)
{
    // Only x is read as the start, and both axes are written: a scale of (1, 2) becomes (1, 1) on
    // the first step at progress 0.
    return NodeTween<float>(
        node, to, duration, [](ui::Node& n) { return n.Transform().scale.x; },
        [](ui::Node& n, float v) {
            n.SetScale({v, v});
        });
}

TweenPtr FadeTo(ui::Node& node, float to, float duration)
{
    // The group is added when the tween is created, not when it plays, because the getter needs
    // one at the start.
    if (!node.GetComponent<ui::CanvasGroup>()) {
        node.AddComponent<ui::CanvasGroup>();
    }
    return NodeTween<float>(
        node, to, duration, [](ui::Node& n) { return n.GetComponent<ui::CanvasGroup>()->alpha; },
        [](ui::Node& n, float v) {
            if (auto* g = n.GetComponent<ui::CanvasGroup>()) {
                g->alpha = v;
            }
        });
}

TweenPtr ColorTo(ui::Image& image, ui::Color to, float duration)
{
    // The image is reached through its object so a destroyed object ends the tween.
    ui::Image* target = &image;
    auto from = std::make_shared<ui::Color>();
    ui::NodeRef ref = image.Owner().Ref();
    auto tween = std::make_shared<ValueTween>(
        duration,
        [ref, target, from, to](float e) {
            // The plain pointer cannot tell whether the image still exists, so the reference to
            // its owner is tested before each use.
            if (ref) {
                target->SetColor(LerpColor(*from, to, e));
            }
        },
        [ref, target, from] {
            if (ref) {
                *from = target->GetColor();
            }
        });
    tween->Link(image.Owner());
    return tween;
}

TweenPtr ImageAlphaTo(ui::Image& image, float to, float duration)
{
    ui::Image* target = &image;
    auto from = std::make_shared<float>();
    ui::NodeRef ref = image.Owner().Ref();
    auto tween = std::make_shared<ValueTween>(
        duration,
        [ref, target, from, to](float e) {
            if (ref) {
                target->SetAlpha(*from + (to - *from) * e);
            }
        },
        [ref, target, from] {
            if (ref) {
                *from = target->GetColor().a;
            }
        });
    tween->Link(image.Owner());
    return tween;
}

// No node is linked here: whatever get and set refer to must outlive the tween, unless the caller
// ends it through Link, CancelWhen or Kill.
TweenPtr FloatTo(std::function<float()> get, std::function<void(float)> set, float to, float duration)
{
    auto from = std::make_shared<float>();
    return std::make_shared<ValueTween>(
        duration, [from, to, set](float e) { set(*from + (to - *from) * e); }, [from, get] { *from = get(); });
}

std::vector<ui::Vec2> ShakePath(const ShakeSettings& s, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // At least two points, one offset and the closing zero, even for a zero duration or vibrato.
    // The defaults give 10 * 1 = 10 points.
    const int points = std::max(2, static_cast<int>(std::lround(static_cast<float>(s.vibrato) * s.duration)));
    const float randomness = std::clamp(s.randomness, 0.0f, 180.0f);
    std::vector<ui::Vec2> path;
    path.reserve(static_cast<std::size_t>(points));
    // Maps the draw from -1..1 to a start angle of 0..360 degrees. The order of draws from rng is
    // part of the result, so adding or moving one changes the path for every seed.
    float angle = (unit(rng) * 0.5f + 0.5f) * 360.0f;
    for (int i = 0; i < points - 1; ++i) {
        // Fades linearly over the offsets: with strength 10 and 10 points, the first has length 10
        // and the ninth 10 * (1 - 8/9), about 1.1.
        const float strength =
            s.fadeOut ? s.strength * (1.0f - static_cast<float>(i) / static_cast<float>(points - 1)) : s.strength;
        const float rad = angle * static_cast<float>(M_PI) / 180.0f;
        ui::Vec2 offset{std::cos(rad) * strength, std::sin(rad) * strength};
        if (s.snapping) {
            // Each axis rounds separately, so the length may shift: 10 units at 45 degrees become
            // (7, 7).
            offset = {std::round(offset.x), std::round(offset.y)};
        }
        path.push_back(offset);
        // Turn roughly around, by up to the randomness either way.
        angle += 180.0f + unit(rng) * randomness;
    }
    // The closing zero brings the shake back exactly to its origin.
    path.push_back({0, 0});
    return path;
}

TweenPtr ShakeAnchorPos(ui::Node& node, const ShakeSettings& settings, std::uint32_t seed)
{
    auto path = std::make_shared<std::vector<ui::Vec2>>(ShakePath(settings, seed));
    auto origin = std::make_shared<ui::Vec2>();
    ui::NodeRef ref = node.Ref();
    auto tween = std::make_shared<ValueTween>(
        settings.duration,
        [ref, path, origin](float e) {
            ui::Node* n = ref.Get();
            if (!n) {
                return;
            }
            // Straight legs from the origin through each offset.
            const std::size_t legs = path->size();
            // Each leg takes an equal share of the progress. With 10 legs, 0.25 gives 2.5: halfway
            // along leg 2, from offset 1 to offset 2. The clamp keeps an overshooting ease from
            // producing a negative index.
            const float at = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(legs);
            // At progress 1 the position equals the leg count, so the index is held at the last
            // leg, whose blend of 1 lands on the zero offset.
            const std::size_t leg = std::min(legs - 1, static_cast<std::size_t>(at));
            const ui::Vec2 from = leg == 0 ? ui::Vec2{} : (*path)[leg - 1];
            const ui::Vec2 offset = ui::Lerp(from, (*path)[leg], at - static_cast<float>(leg));
            n->SetAnchoredPosition(*origin + offset);
        },
        [ref, origin] {
            if (ui::Node* n = ref.Get()) {
                *origin = n->Transform().anchoredPosition;
            }
        });
    // Linear keeps the legs equally long in time; a later SetEase by the caller replaces it.
    tween->SetEase(Ease::Linear);
    tween->Link(node);
    return tween;
}

} // namespace platform::tween
