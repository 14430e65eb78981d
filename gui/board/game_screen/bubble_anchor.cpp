#include "gui/board/game_screen/bubble_anchor.hpp"

#include "platform/ui/selectable.hpp"

#include <algorithm>
#include <vector>

namespace gui::board {

using platform::ui::Vec2;

Vec2 ScreenCentreOf(const platform::ui::Node& node)
{
    // A hidden object is not laid out: its rectangle is where it last stood, or nowhere when it never was. Its
    // place is worked out from the transforms below the nearest shown object, as the layout would place it.
    std::vector<const platform::ui::Node*> chain;
    const platform::ui::Node* shown = &node;
    while (shown != nullptr && !shown->ActiveInHierarchy()) {
        chain.push_back(shown);
        shown = shown->Parent();
    }
    if (shown == nullptr) {
        return node.ScreenRect().Center();
    }
    if (chain.empty()) {
        return node.ScreenRect().Center();
    }
    platform::ui::Affine toScreen = shown->ToScreen();
    Vec2 parentSize = shown->LocalSize();
    Vec2 size{};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto& t = (*it)->Transform();
        const float aminX = parentSize.x * t.anchorMin.x, amaxX = parentSize.x * t.anchorMax.x;
        const float aminY = parentSize.y * t.anchorMin.y, amaxY = parentSize.y * t.anchorMax.y;
        size = {(amaxX - aminX) + t.sizeDelta.x, (amaxY - aminY) + t.sizeDelta.y};
        // The pivot in the parent's y-up space, then in its y-down local space.
        const float pivotX = aminX + (amaxX - aminX) * t.pivot.x + t.anchoredPosition.x;
        const float pivotY = aminY + (amaxY - aminY) * t.pivot.y + t.anchoredPosition.y;
        const Vec2 parentPoint{pivotX, parentSize.y - pivotY};
        const Vec2 pivotOffset{size.x * t.pivot.x, size.y * (1 - t.pivot.y)};
        platform::ui::Affine own;
        own.scale = toScreen.scale * t.scale;
        own.offset = toScreen.Apply(parentPoint) - pivotOffset * own.scale;
        toScreen = own;
        parentSize = size;
    }
    return toScreen.Apply(size * 0.5f);
}

bool BubbleAnchor::Point(Vec2& screen) const
{
    // Targets that are shown stand where the last layout put them; hidden ones where it would put them.
    Vec2 sum{};
    int count = 0;
    for (const bool shownOnly : {true, false}) {
        for (const auto& ref : targets_) {
            if (const auto* node = ref.Get(); node != nullptr && (!shownOnly || node->ActiveInHierarchy())) {
                sum = sum + ScreenCentreOf(*node);
                ++count;
            }
        }
        if (count > 0) {
            break;
        }
    }
    if (count == 0) {
        return false;
    }
    screen = sum * (1.0f / static_cast<float>(count));
    return true;
}

namespace {

using platform::ui::Rect;

float OverlapArea(const Rect& a, const Rect& b)
{
    const Rect i = a.Intersect(b);
    return i.w * i.h;
}

// The rectangle moved whole inside the room, where it fits.
Rect Inside(Rect r, const Rect& room)
{
    r.x = std::clamp(r.x, room.x, std::max(room.x, room.Right() - r.w));
    r.y = std::clamp(r.y, room.y, std::max(room.y, room.Bottom() - r.h));
    return r;
}

bool Holds(const Rect& room, const Rect& r)
{
    return r.x >= room.x - 0.5f && r.y >= room.y - 0.5f && r.Right() <= room.Right() + 0.5f &&
           r.Bottom() <= room.Bottom() + 0.5f;
}

} // namespace

void BubbleAnchor::PreLayout(platform::ui::LayoutContext&)
{
    Vec2 screen;
    const platform::ui::Node* parent = Owner().Parent();
    if (parent == nullptr || !Point(screen)) {
        return;
    }
    auto& t = Owner().EditTransform();
    const auto& toParent = parent->ToScreen();
    const Vec2 local = toParent.Inverse(screen); // y down from the parent's upper-left corner
    const Vec2 area = parent->LocalSize();
    const Vec2 size = t.sizeDelta;
    // Anchored at the parent's lower-left corner, pivot at the bubble's bottom middle: positions read y up.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0.5f, 0};
    if (!keepInside) {
        t.anchoredPosition = {local.x, area.y - local.y - size.y * 0.5f};
        return;
    }
    const auto toLocal = [&](const Rect& r) {
        const Vec2 a = toParent.Inverse({r.x, r.y}), b = toParent.Inverse({r.Right(), r.Bottom()});
        return Rect{a.x, a.y, b.x - a.x, b.y - a.y};
    };
    // The own piece: the targets shown, or a finger's square round the point.
    Rect own{local.x - pieceSize * 0.5f, local.y - pieceSize * 0.5f, pieceSize, pieceSize};
    bool anyShown = false;
    for (const auto& ref : targets_) {
        if (const auto* node = ref.Get(); node != nullptr && node->ActiveInHierarchy()) {
            const Rect r = toLocal(node->ScreenRect());
            if (!anyShown) {
                own = r;
            } else {
                const float l = std::min(own.x, r.x), top = std::min(own.y, r.y);
                own = {l, top, std::max(own.Right(), r.Right()) - l, std::max(own.Bottom(), r.Bottom()) - top};
            }
            anyShown = true;
        }
    }
    std::vector<Rect> avoid;
    for (const auto& ref : avoid_) {
        if (const auto* node = ref.Get(); node != nullptr && node->ActiveInHierarchy()) {
            avoid.push_back(toLocal(node->ScreenRect()));
        }
    }
    const float top = std::clamp(clearTop, 0.0f, area.y);
    const float bottom = std::clamp(clearBottom, 0.0f, area.y - top);
    const Rect banded{0, top, area.x, area.y - top - bottom};
    Rect preferred = banded;
    if (const auto* node = room.Get(); node != nullptr && node->ActiveInHierarchy()) {
        const Rect r = toLocal(node->ScreenRect()).Intersect({0, 0, area.x, area.y});
        if (r.w >= size.x && r.h >= size.y) {
            preferred = r;
        }
    }
    // Beside the piece on each side, in that order of preference: centred on it, then slid along the side; then the
    // same a step further out, past what stands next to the piece. The first that covers nothing wins; failing
    // that, the one that covers least, its own piece above all.
    const float step = std::max(own.w, own.h) + clearance;
    std::vector<Rect> candidates;
    for (const float further : {0.0f, step}) {
        const float above = std::min(local.y - gap, own.y - clearance) - further - size.y;
        const float below = std::max(local.y + gap, own.Bottom() + clearance) + further;
        const float right = std::max(local.x + gap, own.Right() + clearance) + further;
        const float left = std::min(local.x - gap, own.x - clearance) - further - size.x;
        for (const float slide : {0.0f, -0.5f, 0.5f, -1.0f, 1.0f}) {
            const float x = local.x - size.x * 0.5f + slide * size.x * 0.5f;
            const float y = local.y - size.y * 0.5f + slide * size.y;
            candidates.push_back({x, above, size.x, size.y});
            candidates.push_back({x, below, size.x, size.y});
            candidates.push_back({right, y, size.x, size.y});
            candidates.push_back({left, y, size.x, size.y});
        }
    }
    const auto placed = [&](const Rect& side) {
        const Rect r = Inside(side, preferred);
        return Holds(preferred, r) ? r : Inside(side, banded);
    };
    // The side chosen stays while the board moves under the bubble, as long as it keeps off its own piece.
    if (chosen_ >= 0 && static_cast<std::size_t>(chosen_) < candidates.size()) {
        const Rect kept = placed(candidates[static_cast<std::size_t>(chosen_)]);
        if (OverlapArea(kept, own) <= 0) {
            t.anchoredPosition = {kept.x + size.x * 0.5f, area.y - kept.Bottom()};
            return;
        }
    }
    Rect best{};
    float bestCost = -1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Rect r = placed(candidates[i]);
        float cost = OverlapArea(r, own) * 100;
        for (const Rect& other : avoid) {
            cost += OverlapArea(r, other);
        }
        if (bestCost < 0 || cost < bestCost - 0.5f) {
            best = r;
            bestCost = cost;
            chosen_ = static_cast<int>(i);
        }
        if (cost <= 0) {
            break;
        }
    }
    t.anchoredPosition = {best.x + size.x * 0.5f, area.y - best.Bottom()};
}

void BubbleAnchor::RemapReferences(const platform::ui::CloneMap& map)
{
    for (auto* refs : {&targets_, &avoid_}) {
        for (auto& ref : *refs) {
            ref = Remap(ref, map);
        }
    }
    room = Remap(room, map);
}

void SubscribeClick(platform::events::SubscriptionList& list, const platform::ui::NodeRef& button,
                    std::function<void()> onClick)
{
    if (auto* node = button.Get()) {
        if (auto* b = node->GetComponent<platform::ui::Button>()) {
            list.Add(b->OnClick().Subscribe(std::move(onClick)));
        }
    }
}

} // namespace gui::board
