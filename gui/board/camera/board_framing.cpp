#include "gui/board/camera/board_framing.hpp"

#include "gui/board/camera/board_pan.hpp"
#include "platform/ui/node.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gui::camera {

using platform::ui::Vec2;

namespace {

// The items along one axis, from the content's centre: [low, high] in content units, pad in the viewport's.
struct Span
{
    float low;
    float high;
    float pad;
};

std::vector<Span> Spans(const std::vector<FramedItem>& items, float half, bool vertical)
{
    std::vector<Span> spans;
    spans.reserve(items.size());
    for (const auto& item : items) {
        const float from = vertical ? item.rect.y : item.rect.x;
        const float size = vertical ? item.rect.h : item.rect.w;
        spans.push_back({from - half, from + size - half, item.pad});
    }
    return spans;
}

// How far the items stretch on the viewport at the scale: [least, most] from the content's centre, y down.
std::pair<float, float> Extent(const std::vector<Span>& spans, float scale)
{
    float least = std::numeric_limits<float>::infinity(), most = -least;
    for (const auto& s : spans) {
        least = std::min(least, s.low * scale - s.pad);
        most = std::max(most, s.high * scale + s.pad);
    }
    return {least, most};
}

// The largest scale at which the items of both axes stretch no further than the lengths; 0 when even the pads do not
// fit.
float Fit(const std::vector<Span>& xs, const std::vector<Span>& ys, Vec2 length)
{
    const auto fits = [&](float scale) {
        const auto [x0, x1] = Extent(xs, scale);
        const auto [y0, y1] = Extent(ys, scale);
        return x1 - x0 <= length.x && y1 - y0 <= length.y;
    };
    if (xs.empty() || !fits(0)) {
        return 0;
    }
    float low = 0, high = 64;
    if (fits(high)) {
        return high;
    }
    for (int i = 0; i < 40; ++i) {
        const float mid = (low + high) * 0.5f;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

// The positions of the content's centre (from the viewport's centre, y down) at which the items lie inside the
// viewport's length less the margin.
std::pair<float, float> Inside(const std::vector<Span>& spans, float scale, float length, float margin)
{
    const auto [least, most] = Extent(spans, scale);
    return {margin - length * 0.5f - least, length * 0.5f - margin - most};
}

float Place(const std::vector<Span>& spans, float scale, float length, float margin, float bound, float preferred)
{
    for (const float m : {margin, 0.0f}) {
        auto [low, high] = Inside(spans, scale, length, m);
        low = std::max(low, -bound);
        high = std::min(high, bound);
        if (low <= high) {
            return std::clamp(preferred, low, high);
        }
    }
    return std::clamp(preferred, -bound, bound);
}

} // namespace

std::optional<FramingTarget> FrameBoard(const platform::ui::Node& content, const BoardFraming& framing, float maxZoom,
                                        float margin)
{
    const platform::ui::Node* viewport = content.Parent();
    if (framing.items.empty() || viewport == nullptr) {
        return std::nullopt;
    }
    const Vec2 view = viewport->LocalSize();
    const Vec2 size = content.Transform().sizeDelta;
    if (view.x <= 0 || view.y <= 0 || size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    const auto& t = content.Transform();
    const float current = t.scale.x > 0 ? t.scale.x : 1;
    const Vec2 room{view.x - 2 * margin, view.y - 2 * margin};
    const auto xs = Spans(framing.items, size.x * 0.5f, false), ys = Spans(framing.items, size.y * 0.5f, true);
    const auto wholeXs = Spans(framing.whole, size.x * 0.5f, false),
               wholeYs = Spans(framing.whole, size.y * 0.5f, true);
    float itemsFit = Fit(xs, ys, room);
    if (itemsFit <= 0) {
        itemsFit = Fit(xs, ys, view);
    }
    const float wholeFit = Fit(wholeXs, wholeYs, room);
    const float wanted = std::min(maxZoom, std::max(framing.atLeast, wholeFit));
    float scale = std::max(current, wanted);
    if (itemsFit > 0) {
        scale = std::min(scale, itemsFit);
    }
    // Position along y is worked out y down and turned y up at the end, as the anchored position reads.
    Vec2 preferred{t.anchoredPosition.x * scale / current, -t.anchoredPosition.y * scale / current};
    // A new zoom centres the island when it shows it whole, else the items; at the zoom it has, the board moves no
    // more than it must.
    if (std::abs(scale - current) > 1e-3f) {
        const bool whole = !wholeXs.empty() && scale <= wholeFit * 1.001f;
        const auto [x0, x1] = Extent(whole ? wholeXs : xs, scale);
        const auto [y0, y1] = Extent(whole ? wholeYs : ys, scale);
        preferred = {-(x0 + x1) * 0.5f, -(y0 + y1) * 0.5f};
    }
    const Vec2 bound = PanBounds(content, scale);
    const float x = Place(xs, scale, view.x, margin, bound.x, preferred.x);
    const float y = Place(ys, scale, view.y, margin, bound.y, preferred.y);
    return FramingTarget{scale, {x, -y}};
}

} // namespace gui::camera
