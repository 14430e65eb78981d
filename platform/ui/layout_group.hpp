// Layout groups that place their active children in a row, a column or a grid with a fixed number of columns,
// optionally sizing their own object to the content (as a scroll list's content does).
#pragma once

#include "platform/ui/component.hpp"

namespace platform::ui {

// Sizes a child asks of its layout group; negative values are unset.
class LayoutElement final : public Cloneable<LayoutElement>
{
  public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;

    bool TakeChange() override
    {
        return seen_.Take(preferredWidth, preferredHeight, flexibleWidth, flexibleHeight, ignoreLayout);
    }

  private:
    Seen<float, float, float, float, bool> seen_;
};

struct Padding
{
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component
{
  public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    bool fitWidth = false;  // the object's width follows the content
    bool fitHeight = false; // the object's height follows the content

    Vec2 ContentSize() const { return content_; }

  protected:
    // The children that take part, with the sizes they ask for.
    struct Item
    {
        Node* node;
        Vec2 preferred;
        Vec2 flexible;
    };
    template <typename F> void ForEachItem(F f) const;
    void Place(Node& child, float x, float y, Vec2 size, bool setWidth, bool setHeight) const;
    void Fit(Vec2 content);
    // The fields every group has, against the last call.
    bool TakeGroupChange()
    {
        return seenGroup_.Take(padding.left, padding.right, padding.top, padding.bottom, childAlignment, fitWidth,
                               fitHeight);
    }

    Vec2 content_{};

  private:
    Seen<float, float, float, float, Alignment, bool, bool> seenGroup_;
};

class LinearLayoutGroup : public LayoutGroup
{
  public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool forceExpandWidth = false;
    bool forceExpandHeight = false;

    void PreLayout(LayoutContext& context) override;
    void OnLayout(LayoutContext& context) override;
    bool TakeChange() override
    {
        const bool group = TakeGroupChange();
        return seen_.Take(spacing, controlChildWidth, controlChildHeight, forceExpandWidth, forceExpandHeight) || group;
    }

  protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    Vec2 Measure() const;
    bool vertical_;
    Seen<float, bool, bool, bool, bool> seen_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup
{
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HorizontalLayoutGroup>(*this); }
};

class VerticalLayoutGroup final : public LinearLayoutGroup
{
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

class GridLayoutGroup final : public Cloneable<GridLayoutGroup, LayoutGroup>
{
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    int columns = 1; // fixed column count

    void PreLayout(LayoutContext& context) override;
    void OnLayout(LayoutContext& context) override;
    bool TakeChange() override
    {
        const bool group = TakeGroupChange();
        return seen_.Take(cellSize, spacing, columns) || group;
    }

  private:
    Vec2 Measure(int count) const;
    int CountItems() const;
    Seen<Vec2, Vec2, int> seen_;
};

} // namespace platform::ui
