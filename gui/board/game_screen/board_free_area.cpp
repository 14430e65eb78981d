#include "gui/board/game_screen/board_free_area.hpp"

#include <algorithm>

namespace gui::board {

using platform::ui::Node;
using platform::ui::Rect;
using platform::ui::Vec2;

namespace {

void Gather(const Node& node, std::vector<Rect>& rects)
{
    if (!node.ActiveSelf()) {
        return;
    }
    if (node.GetComponent<BoardCover>() != nullptr) {
        const Rect r = node.ScreenRect();
        if (r.w > 0 && r.h > 0) {
            rects.push_back(r);
        }
        return;
    }
    for (const auto& child : node.Children()) {
        Gather(*child, rects);
    }
}

bool Overlaps(const Rect& a, const Rect& b)
{
    const Rect i = a.Intersect(b);
    return i.w > 0.5f && i.h > 0.5f;
}

} // namespace

std::vector<Rect> CoverRects(const Node& root)
{
    std::vector<Rect> rects;
    Gather(root, rects);
    return rects;
}

Rect LargestFreeRect(Rect area, std::span<const Rect> covers, float aspect)
{
    aspect = aspect > 0 ? aspect : 1;
    std::vector<Rect> inside;
    for (const Rect& c : covers) {
        if (Overlaps(c, area)) {
            inside.push_back(c.Intersect(area));
        }
    }
    // Every maximal free rectangle has each of its edges on the area's edge or on a cover's: for each band between
    // two such horizontal edges, the gaps the covers crossing the band leave are the candidates.
    std::vector<float> tops{area.y}, bottoms{area.Bottom()};
    for (const Rect& c : inside) {
        tops.push_back(c.Bottom());
        bottoms.push_back(c.y);
    }
    // The board belongs in the middle of the screen: a rectangle over the middle wins unless one elsewhere shows the
    // thing more than a third larger.
    constexpr float MiddleFavour = 0.75f;
    const Vec2 middle = area.Center();
    Rect best = area, bestMiddle{};
    float bestFit = -1, bestArea = -1, middleFit = -1, middleArea = -1;
    std::vector<std::pair<float, float>> blocked;
    for (const float top : tops) {
        for (const float bottom : bottoms) {
            if (bottom - top < 1) {
                continue;
            }
            blocked.clear();
            for (const Rect& c : inside) {
                if (c.y < bottom - 0.5f && c.Bottom() > top + 0.5f) {
                    blocked.emplace_back(c.x, c.Right());
                }
            }
            std::sort(blocked.begin(), blocked.end());
            float left = area.x;
            const auto consider = [&](float right) {
                const float w = right - left, h = bottom - top;
                if (w < 1) {
                    return;
                }
                const float fit = std::min(w / aspect, h);
                const Rect r{left, top, w, h};
                if (fit > bestFit + 0.5f || (fit > bestFit - 0.5f && w * h > bestArea)) {
                    bestFit = fit;
                    bestArea = w * h;
                    best = r;
                }
                if (r.Contains(middle) && (fit > middleFit + 0.5f || (fit > middleFit - 0.5f && w * h > middleArea))) {
                    middleFit = fit;
                    middleArea = w * h;
                    bestMiddle = r;
                }
            };
            for (const auto& [from, to] : blocked) {
                if (from > left) {
                    consider(from);
                }
                left = std::max(left, to);
            }
            consider(area.Right());
        }
    }
    return middleFit >= bestFit * MiddleFavour && middleFit > 0 ? bestMiddle : best;
}

void BoardFreeArea::Measure(std::function<float()> aspect, std::function<void()> then)
{
    aspect_ = std::move(aspect);
    if (then) {
        then_.push_back(std::move(then));
    }
    // A measure asked while one waits starts afresh: what it wants shown may have come up since.
    pending_ = Pending::Asked;
    ReportChange();
}

void BoardFreeArea::Fit()
{
    Node& self = Owner();
    const Node* parent = self.Parent();
    if (parent == nullptr) {
        return;
    }
    const Rect screen = parent->ScreenRect();
    const Vec2 scale = parent->ToScreen().scale;
    if (screen.w <= 0 || screen.h <= 0 || scale.x <= 0 || scale.y <= 0) {
        return;
    }
    std::vector<Rect> covers = CoverRects(self.Root());
    const float gapX = gap * scale.x, gapY = gap * scale.y;
    for (Rect& c : covers) {
        c = {c.x - gapX, c.y - gapY, c.w + 2 * gapX, c.h + 2 * gapY};
    }
    const Rect free = LargestFreeRect(screen, covers, aspect_ ? aspect_() : 1);
    fittedFor_ = parent->LocalSize();

    const Rect before = self.ScreenRect();
    // In the parent's units, from its edges.
    const float left = (free.x - screen.x) / scale.x, top = (free.y - screen.y) / scale.y;
    const float right = (screen.Right() - free.Right()) / scale.x, bottom = (screen.Bottom() - free.Bottom()) / scale.y;
    self.Stretch(left, top, right, bottom);
    // The board is anchored at the viewport's centre: it moves back by as much as the centre moves, in y-up units.
    if (before.w > 0 && before.h > 0) {
        const Vec2 moved = free.Center() - before.Center();
        const Vec2 shift{moved.x / scale.x, -moved.y / scale.y};
        for (const auto& child : self.Children()) {
            child->SetAnchoredPosition(child->Transform().anchoredPosition - shift);
        }
    }
}

void BoardFreeArea::PreLayout(platform::ui::LayoutContext&)
{
    // A new size of the screen lays the panels out anew: the area is measured again for them.
    const platform::ui::Node* parent = Owner().Parent();
    if (pending_ == Pending::None && refit && parent != nullptr && fittedFor_.x > 0 &&
        !(parent->LocalSize() == fittedFor_)) {
        Measure(aspect_, refit);
    }
    switch (pending_) {
    case Pending::Asked:
        // The covers come up in the same frame as the measure is asked, and this pass lays them out after this
        // object: the next pass reads them.
        pending_ = Pending::Armed;
        ReportChange();
        break;
    case Pending::Armed:
        Fit();
        pending_ = Pending::Measured;
        break;
    default:
        break;
    }
}

void BoardFreeArea::OnLayout(platform::ui::LayoutContext&)
{
    if (pending_ != Pending::Measured) {
        return;
    }
    pending_ = Pending::None;
    auto then = std::move(then_);
    then_.clear();
    for (auto& run : then) {
        run();
    }
}

} // namespace gui::board
