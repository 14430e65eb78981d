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

void BubbleAnchor::PreLayout(platform::ui::LayoutContext&)
{
    Vec2 screen;
    const platform::ui::Node* parent = Owner().Parent();
    if (parent == nullptr || !Point(screen)) {
        return;
    }
    auto& t = Owner().EditTransform();
    const Vec2 local = parent->ToScreen().Inverse(screen); // y down from the parent's upper-left corner
    const Vec2 area = parent->LocalSize();
    const Vec2 size = t.sizeDelta;
    // Anchored at the parent's lower-left corner, pivot at the bubble's bottom middle: positions read y up.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0.5f, 0};
    const float pointY = area.y - local.y;
    float bottom = keepInside ? pointY + gap : pointY - size.y * 0.5f;
    const float top = keepInside ? area.y - std::clamp(clearTop, 0.0f, area.y) : area.y;
    if (keepInside && bottom + size.y > top) {
        bottom = pointY - gap - size.y; // no room above: below the point
    }
    float x = local.x;
    if (keepInside) {
        x = std::clamp(x, size.x * 0.5f, std::max(size.x * 0.5f, area.x - size.x * 0.5f));
        const float floor = std::clamp(clearBottom, 0.0f, area.y);
        bottom = std::clamp(bottom, floor, std::max(floor, top - size.y));
    }
    t.anchoredPosition = {x, bottom};
}

void BubbleAnchor::RemapReferences(const platform::ui::CloneMap& map)
{
    for (auto& ref : targets_) {
        ref = Remap(ref, map);
    }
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
