/*
 * Computes the transforms of a group's children in two steps, on either side of the point where
 * Node::Layout works out the group's own rectangle. PreLayout measures the items and may write the
 * group's sizeDelta, from which that rectangle is then made; OnLayout reads the finished size and
 * shares it out. Children are laid out after both, so they use their new places in the same pass.
 * Measuring, counting and placing all go through ForEachItem, so they agree on which children take
 * part.
 */
#include "platform/ui/layout_group.hpp"

#include <algorithm>

namespace platform::ui {

template <typename F> void LayoutGroup::ForEachItem(F f) const
{
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        const auto* e = child->GetComponent<LayoutElement>();
        if (e && e->ignoreLayout) {
            continue;
        }
        const Vec2 own = child->Transform().sizeDelta;
        // The child's own sizeDelta stands in for each preferred size that its LayoutElement
        // leaves negative; zero counts as set.
        Item item{child.get(), own, {0, 0}};
        if (e) {
            if (e->preferredWidth >= 0)
                item.preferred.x = e->preferredWidth;
            if (e->preferredHeight >= 0)
                item.preferred.y = e->preferredHeight;
            // Unset flexible sizes are negative and would otherwise lower the total that spare
            // room is divided by.
            item.flexible = {std::max(0.0f, e->flexibleWidth), std::max(0.0f, e->flexibleHeight)};
        }
        f(item);
    }
}

void LayoutGroup::Place(Node& child, float x, float y, Vec2 size, bool setWidth, bool setHeight) const
{
    // Children of a group are anchored to its upper-left corner; (x, y) is their corner, y down.
    RectTransform& t = child.EditTransform();
    const Vec2 s{setWidth ? size.x : t.sizeDelta.x, setHeight ? size.y : t.sizeDelta.y};
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the child's
    // real size.
    t.anchorMin = t.anchorMax = {0, 1};
    t.sizeDelta = s;
    // The anchored position locates the pivot and grows upward, hence the minus sign. A 100 by 40
    // child with a centred pivot placed at (10, 20) gets (60, -40).
    t.anchoredPosition = {x + s.x * t.pivot.x, -(y + s.y * (1 - t.pivot.y))};
}

void LayoutGroup::Fit(Vec2 content)
{
    content_ = content;
    RectTransform& t = Owner().EditTransform();
    if (fitWidth) {
        // This equals the final width only where the horizontal anchors coincide; stretched
        // anchors add their span of the parent.
        t.sizeDelta.x = content.x;
    }
    if (fitHeight) {
        t.sizeDelta.y = content.y;
    }
}

Vec2 LinearLayoutGroup::Measure() const
{
    float along = 0, across = 0;
    int n = 0;
    ForEachItem([&](const Item& item) {
        along += vertical_ ? item.preferred.y : item.preferred.x;
        across = std::max(across, vertical_ ? item.preferred.x : item.preferred.y);
        ++n;
    });
    // Gaps lie only between items; the clamp keeps an empty group from subtracting one.
    along += spacing * static_cast<float>(std::max(0, n - 1));
    const float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
    return vertical_ ? Vec2{across + padX, along + padY} : Vec2{along + padX, across + padY};
}

void LinearLayoutGroup::PreLayout(LayoutContext&)
{
    Fit(Measure());
}

void LinearLayoutGroup::OnLayout(LayoutContext&)
{
    const Vec2 size = Owner().LocalSize();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    const Vec2 measured = Measure();
    content_ = measured;
    const float innerAlong = vertical_ ? innerH : innerW;
    const float usedAlong =
        (vertical_ ? measured.y - padding.top - padding.bottom : measured.x - padding.left - padding.right);
    // Never negative: items that need more than the inner room keep their sizes and run past the
    // end.
    float spare = std::max(0.0f, innerAlong - usedAlong);

    // Spare room goes to flexible children, or evenly to all when forced to expand.
    float flexTotal = 0;
    int count = 0;
    ForEachItem([&](const Item& item) {
        flexTotal += vertical_ ? item.flexible.y : item.flexible.x;
        ++count;
    });
    const bool controlAlong = vertical_ ? controlChildHeight : controlChildWidth;
    const bool expandAlong = vertical_ ? forceExpandHeight : forceExpandWidth;
    const bool controlAcross = vertical_ ? controlChildWidth : controlChildHeight;
    const bool expandAcross = vertical_ ? forceExpandWidth : forceExpandHeight;
    float offset = 0;
    // Alignment along the axis applies only when no item takes up the spare room; otherwise the
    // items start right at the padding.
    if (!controlAlong || (flexTotal <= 0 && !expandAlong)) {
        offset = spare * (vertical_ ? VerticalFactor(childAlignment) : HorizontalFactor(childAlignment));
    }
    float cursor = (vertical_ ? padding.top : padding.left) + offset;
    ForEachItem([&](const Item& item) {
        float along = vertical_ ? item.preferred.y : item.preferred.x;
        if (controlAlong) {
            if (flexTotal > 0) {
                // Shares follow the weights: 60 spare with weights 1 and 2 gives 20 and 40, and an
                // item of weight 0 gains nothing.
                along += spare * (vertical_ ? item.flexible.y : item.flexible.x) / flexTotal;
            } else if (expandAlong && count > 0) {
                along += spare / static_cast<float>(count);
            }
        } else {
            // Place leaves an uncontrolled size alone, so the cursor must advance by the size the
            // child really has.
            along = vertical_ ? item.node->Transform().sizeDelta.y : item.node->Transform().sizeDelta.x;
        }
        const float innerAcross = vertical_ ? innerW : innerH;
        float across = vertical_ ? item.preferred.x : item.preferred.y;
        if (controlAcross && expandAcross) {
            across = innerAcross;
        } else if (!controlAcross) {
            across = vertical_ ? item.node->Transform().sizeDelta.x : item.node->Transform().sizeDelta.y;
        }
        const float acrossFactor = vertical_ ? HorizontalFactor(childAlignment) : VerticalFactor(childAlignment);
        const float acrossPos = (vertical_ ? padding.left : padding.top) + (innerAcross - across) * acrossFactor;
        if (vertical_) {
            Place(*item.node, acrossPos, cursor, {across, along}, controlAcross, controlAlong);
        } else {
            Place(*item.node, cursor, acrossPos, {along, across}, controlAlong, controlAcross);
        }
        cursor += along + spacing;
    });
}

int GridLayoutGroup::CountItems() const
{
    int n = 0;
    ForEachItem([&](const Item&) { ++n; });
    return n;
}

Vec2 GridLayoutGroup::Measure(int count) const
{
    const int cols = std::max(1, columns);
    // Rounds up so that a partly filled row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows, and no items give 0.
    const int rows = (count + cols - 1) / cols;
    // A single short row is measured by the cells it fills, not by the full column count.
    const int usedCols = std::min(count, cols);
    const float w =
        cellSize.x * static_cast<float>(usedCols) + spacing.x * static_cast<float>(std::max(0, usedCols - 1));
    const float h = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(std::max(0, rows - 1));
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::PreLayout(LayoutContext&)
{
    Fit(Measure(CountItems()));
}

void GridLayoutGroup::OnLayout(LayoutContext&)
{
    const int count = CountItems();
    const Vec2 measured = Measure(count);
    content_ = measured;
    const Vec2 size = Owner().LocalSize();
    // The block of cells is aligned as a whole, so a short last row still starts at the first
    // column.
    const float offX = std::max(0.0f, size.x - measured.x) * HorizontalFactor(childAlignment);
    const float offY = std::max(0.0f, size.y - measured.y) * VerticalFactor(childAlignment);
    const int cols = std::max(1, columns);
    int i = 0;
    ForEachItem([&](const Item& item) {
        // Fills row by row in sibling order: with 3 columns, item 4 lands in column 1 of row 1,
        // counting from 0.
        const int col = i % cols, row = i / cols;
        const float x = padding.left + offX + static_cast<float>(col) * (cellSize.x + spacing.x);
        const float y = padding.top + offY + static_cast<float>(row) * (cellSize.y + spacing.y);
        Place(*item.node, x, y, cellSize, true, true);
        ++i;
    });
}

} // namespace platform::ui
