// Base of everything that can sit on a canvas object: graphics, widgets, layout groups, listeners.
#pragma once

#include "platform/draw/draw_list.hpp"
#include "platform/ui/node.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

namespace platform::ui {

// Measures text for layout; the SDL back end answers with the real font, tests with a fixed-advance fake.
class ITextMeasurer
{
  public:
    virtual ~ITextMeasurer() = default;
    virtual float Width(const FontSpec& font, std::string_view utf8) = 0;
    virtual float LineHeight(const FontSpec& font) = 0;
    // Whether the font draws the code point; a measurer without a font shows everything.
    virtual bool HasGlyph(const FontSpec& /*font*/, char32_t /*codePoint*/) { return true; }
};

struct LayoutContext
{
    ITextMeasurer* measurer = nullptr;
    // Set by a pass in which some object's rectangle came out another size than in the pass before, where a
    // component on it or above it lays out (it may have read the old size): the next frame lays out again to settle.
    bool moved = false;
    // Whether any rectangle came out other than in the pass before: what was drawn may have moved.
    bool anyMoved = false;
    // Whether a component above the object being laid out takes part in layout.
    bool underLayout = false;
    // Set by the canvas for a pass after changes of values only: a subtree in which nothing changed, under a
    // parent whose rectangle came out as before, keeps its rectangles.
    bool skipUnchanged = false;
    // Layout passes so far, for the frame bookkeeping's tests.
    std::uint64_t passes = 0;
};

class DrawContext
{
  public:
    explicit DrawContext(render::DrawList& list) : list_(list) {}
    render::DrawList& List() { return list_; }
    float Alpha() const { return alpha_; }
    void MultiplyAlpha(float factor) { alpha_ *= factor; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // Clip stack of screen rectangles; nested clips intersect.
    void PushClip(const Rect& rect)
    {
        clip_ = hasClip_ ? clip_.Intersect(rect) : rect;
        hasClip_ = true;
        list_.PushClip(clip_);
    }
    void RestoreClip(bool hadClip, const Rect& previous)
    {
        hasClip_ = hadClip;
        clip_ = previous;
        list_.PopClip();
    }
    bool HasClip() const { return hasClip_; }
    const Rect& Clip() const { return clip_; }

  private:
    render::DrawList& list_;
    float alpha_ = 1;
    Rect clip_{};
    bool hasClip_ = false;
};

class MeshEffect;

class Component
{
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;

    Node& Owner() const { return *owner_; }
    bool HasOwner() const { return owner_ != nullptr; }

    // Components are copied with their object; references to other objects of the template are fixed up after the
    // whole subtree is copied.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    virtual bool IsCanvasGroup() const noexcept { return false; }
    // Every graphic asks its object's components each time it draws; a cast would cost more than the drawing.
    virtual const MeshEffect* AsMeshEffect() const noexcept { return nullptr; }

    virtual void OnAttached() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update(double /*deltaSeconds*/) {}

    // Before the object's own rectangle is computed (content-fitting groups size the object here) and after it
    // (layout groups place the children, text re-flows).
    virtual void PreLayout(LayoutContext& /*context*/) { passive_ |= PassivePreLayout; }
    virtual void OnLayout(LayoutContext& /*context*/) { passive_ |= PassiveOnLayout; }

    // Around the subtree (groups change alpha, masks clip) and for the object itself.
    virtual void BeginDraw(DrawContext& /*context*/) const { passive_ |= PassiveBeginDraw; }
    virtual void EndDraw(DrawContext& /*context*/) const { passive_ |= PassiveEndDraw; }
    virtual void Draw(DrawContext& /*context*/) const { passive_ |= PassiveDraw; }

    // A graphic that pointer rays stop at.
    virtual bool IsRaycastTarget() const { return false; }
    // A target with a hit shape of its own, which may reach beyond its object's rectangle, answers whether a ray at
    // the screen point stops at it; none: the rectangle and IsRaycastTarget decide.
    virtual std::optional<bool> RayHits(Vec2 /*screenPoint*/) const { return std::nullopt; }

    // Whether what the component lays out or draws may have changed since the last call: the canvas skips layout
    // and drawing when none says yes and the tree itself is unchanged. Components whose public fields callers
    // write directly compare them with the values of the last call (Seen below), and are asked every frame. A type
    // that says ReportsOwnChanges tells its object of each change itself (ReportChange), and is asked only when
    // something in its object's subtree did. The default answers for components that neither lay out nor draw
    // (they left those hooks to this base, as the calls have shown); any other is taken as changed every frame
    // until it answers itself.
    virtual bool TakeChange() { return (passive_ & PassiveAll) != PassiveAll; }
    // Whether the canvas must ask TakeChange on every walk, rather than only after a report from the subtree.
    bool AskedEachFrame() const noexcept
    {
        return asking_ == ChangeAsking::EachFrame ||
               (asking_ == ChangeAsking::UntilPassive && (passive_ & PassiveAll) != PassiveAll);
    }

    // Whether the frame's update walk calls Update: a type that keeps the base's Update never is, and one at rest
    // (an animation with nothing left to play) leaves the walk until it resumes.
    bool Updates() const noexcept { return updates_ && !paused_; }

  protected:
    // Helper for components that keep a reference to another object of the same template.
    static NodeRef Remap(const NodeRef& ref, const CloneMap& map);
    // Update is not called from PauseUpdates until ResumeUpdates; a copy starts as paused as its template.
    void PauseUpdates();
    void ResumeUpdates();
    // For types that report their own changes: the next walk asks this component and lays out and draws again.
    void ReportChange()
    {
        if (owner_) {
            owner_->NoteChange();
        }
    }

  private:
    friend class Node;
    enum : unsigned char {
        PassivePreLayout = 1,
        PassiveOnLayout = 2,
        PassiveBeginDraw = 4,
        PassiveEndDraw = 8,
        PassiveDraw = 16,
        PassiveAll = 31
    };
    Node* owner_ = nullptr;
    // Set from the type when the component is added: false where Update is the base's own.
    bool updates_ = true;
    // Set from the type as well: how TakeChange learns of changes.
    ChangeAsking asking_ = ChangeAsking::EachFrame;
    bool paused_ = false;
    // The hooks seen to be this base's own (an override that calls them counts as none).
    mutable unsigned char passive_ = 0;
};

// The values of a component's fields at its last TakeChange, to tell when a caller wrote one of them directly.
template <typename... T> class Seen
{
  public:
    // True when the values differ from those of the last call, or on the first.
    bool Take(const T&... now)
    {
        if (valid_ && values_ == std::tie(now...)) {
            return false;
        }
        values_ = std::tuple<T...>(now...);
        valid_ = true;
        return true;
    }

  private:
    std::tuple<T...> values_{};
    bool valid_ = false;
};

// Implements Clone for a copyable component.
template <typename Derived, typename Base = Component> class Cloneable : public Base
{
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace platform::ui
