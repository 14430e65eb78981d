// Base of everything that can sit on a canvas object: graphics, widgets, layout groups, listeners.
#pragma once

#include "platform/render/draw_list.hpp"
#include "platform/ui/node.hpp"

#include <memory>
#include <string_view>

namespace platform::ui {

// Measures text for layout; the SDL back end answers with the real font, tests with a fixed-advance fake.
class ITextMeasurer
{
  public:
    virtual ~ITextMeasurer() = default;
    virtual float Width(const FontSpec& font, std::string_view utf8) = 0;
    virtual float LineHeight(const FontSpec& font) = 0;
};

struct LayoutContext
{
    ITextMeasurer* measurer = nullptr;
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

    virtual void OnAttached() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update(double /*deltaSeconds*/) {}

    // Before the object's own rectangle is computed (content-fitting groups size the object here) and after it
    // (layout groups place the children, text re-flows).
    virtual void PreLayout(LayoutContext& /*context*/) {}
    virtual void OnLayout(LayoutContext& /*context*/) {}

    // Around the subtree (groups change alpha, masks clip) and for the object itself.
    virtual void BeginDraw(DrawContext& /*context*/) const {}
    virtual void EndDraw(DrawContext& /*context*/) const {}
    virtual void Draw(DrawContext& /*context*/) const {}

    // A graphic that pointer rays stop at.
    virtual bool IsRaycastTarget() const { return false; }

  protected:
    // Helper for components that keep a reference to another object of the same template.
    static NodeRef Remap(const NodeRef& ref, const CloneMap& map);

  private:
    friend class Node;
    Node* owner_ = nullptr;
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
