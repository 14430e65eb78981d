#include "gui/board/game_screen/bubble_anchor.hpp"

#include "platform/ui/selectable.hpp"

#include <algorithm>

namespace gui::board {

using platform::ui::Vec2;

bool BubbleAnchor::Point(Vec2& screen) const
{
    // Targets that are shown are laid out where they stand now; hidden ones only where they last stood.
    Vec2 sum{};
    int count = 0;
    for (const bool shownOnly : {true, false}) {
        for (const auto& ref : targets_) {
            if (const auto* node = ref.Get(); node != nullptr && (!shownOnly || node->ActiveInHierarchy())) {
                sum = sum + node->ScreenRect().Center();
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
    auto& t = Owner().Transform();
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
        bottom = std::clamp(bottom, 0.0f, std::max(0.0f, top - size.y));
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
