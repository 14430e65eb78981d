// Group settings of a subtree: opacity, whether its controls react, and whether it stops pointer rays.
#pragma once

#include "platform/ui/component.hpp"

namespace platform::ui {

class CanvasGroup final : public Cloneable<CanvasGroup>
{
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void BeginDraw(DrawContext& context) const override
    {
        if (ignoreParentGroups) {
            context.SetAlpha(alpha);
        } else {
            context.MultiplyAlpha(alpha);
        }
    }
    bool TakeChange() override { return seen_.Take(alpha, ignoreParentGroups); }
    bool IsCanvasGroup() const noexcept override { return true; }

  private:
    Seen<float, bool> seen_;
};

// Whether the groups above a node (and on it) let its controls react.
bool GroupsAllowInteraction(const Node& node);
// Whether the groups above a node (and on it) let rays reach its graphics.
bool GroupsAllowRaycasts(const Node& node);

// Clips the drawing and the pointer rays of its subtree to its own rectangle.
class Mask final : public Cloneable<Mask>
{
  public:
    bool enabled = true;

    void BeginDraw(DrawContext& context) const override
    {
        pushed_ = enabled;
        if (pushed_) {
            hadClip_ = context.HasClip();
            previous_ = context.Clip();
            context.PushClip(Owner().ScreenRect());
        }
    }
    void EndDraw(DrawContext& context) const override
    {
        if (pushed_) {
            context.RestoreClip(hadClip_, previous_);
        }
    }
    bool TakeChange() override { return seen_.Take(enabled); }

  private:
    Seen<bool> seen_;
    mutable bool pushed_ = false;
    mutable bool hadClip_ = false;
    mutable Rect previous_{};
};

// After its subtree, tells the renderer that everything drawn so far (this subtree and what lies beneath it) is
// one picture to keep: a board whose camera holds still is then copied rather than drawn, and only what moves on it
// is drawn again. Under a clip it marks nothing.
class CacheBelow final : public Cloneable<CacheBelow>
{
  public:
    static constexpr bool ReportsOwnChanges = true; // it has nothing to change
    void EndDraw(DrawContext& context) const override
    {
        if (!context.HasClip()) {
            context.List().CacheBelow();
        }
    }
    bool TakeChange() override { return false; }
};

} // namespace platform::ui
