/*
 * Evaluates a gradient from two independent key lists, one for colour and one for alpha. SetKeys
 * sorts both by time, which Locate relies on when it scans for the pair of keys around a time.
 * Evaluate then blends that pair, or takes a single key in fixed mode.
 */
#include "platform/graphics/color_gradient.hpp"

#include <algorithm>

namespace platform::graphics {

ColorGradient::ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas, Mode mode) : mode_(mode)
{
    SetKeys(std::move(colors), std::move(alphas));
}

void ColorGradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
{
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
    // Stable, so keys with equal times keep the order they were given in and can form a hard edge:
    // when blending, the later one applies from that time on.
    std::stable_sort(colors_.begin(), colors_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {

// Index of the last key at or before t, and the blend fraction toward the next one.
template <typename Key> std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float t, bool fixed)
{
    // The list must not be empty; Evaluate checks that before calling.
    if (t <= keys.front().time) {
        return {0, 0.0f};
    }
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float a = keys[i].time, b = keys[i + 1].time;
        if (fixed && t <= b) {
            // Fixed mode holds each key's value from the previous key up to and including its own time.
            return {i + 1, 0.0f};
        }
        if (!fixed && t < b) {
            // With keys at 0.2 and 0.6, t = 0.3 gives (0.3 - 0.2) / 0.4 = 0.25.
            return {i, b > a ? (t - a) / (b - a) : 1.0f};
        }
    }
    return {keys.size() - 1, 0.0f};
}

} // namespace

Color ColorGradient::Evaluate(float time) const
{
    const float t = std::clamp(time, 0.0f, 1.0f);
    const bool fixed = mode_ == Mode::Fixed;
    Color result{1, 1, 1, 1};
    if (!colors_.empty()) {
        auto [i, f] = Locate(colors_, t, fixed);
        const Color a = colors_[i].color;
        // The last key has no successor, so it is blended with itself.
        const Color b = colors_[std::min(i + 1, colors_.size() - 1)].color;
        const Color c = ui::Lerp(a, b, f);
        result = {c.r, c.g, c.b, 1};
    }
    if (!alphas_.empty()) {
        auto [i, f] = Locate(alphas_, t, fixed);
        const float a = alphas_[i].alpha;
        const float b = alphas_[std::min(i + 1, alphas_.size() - 1)].alpha;
        result.a = a + (b - a) * f;
    }
    return result;
}

} // namespace platform::graphics
