// The retained scene tree of the canvas: objects with anchored rectangles, active flags and components.
// Children are drawn in sibling order (later siblings on top); every object owns its children.
#pragma once

#include "platform/draw/ui_types.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform::ui {

class Node;
class Component;
struct LayoutContext;
class DrawContext;

// Template object -> its copy, for components that refer to other objects of the same template.
using CloneMap = std::unordered_map<const Node*, Node*>;

// Most components never update, and the frame's walk skips them: those whose type keeps the base's empty Update.
// A type whose Update cannot be named here (overloaded, hidden) is taken to update.
template <typename T> constexpr bool HasOwnUpdate()
{
    if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)(double)>;
    } else {
        return true;
    }
}

// How the canvas learns that a component changed: it answers when asked, every frame; or it keeps the base's
// TakeChange, which speaks for components that neither lay out nor draw; or it reports each change itself.
enum class ChangeAsking : unsigned char { EachFrame, UntilPassive, OnReport };

template <typename T> constexpr ChangeAsking ChangeAskingOf()
{
    if constexpr (requires { T::ReportsOwnChanges; }) {
        if constexpr (T::ReportsOwnChanges) {
            return ChangeAsking::OnReport;
        }
    }
    if constexpr (requires { &T::TakeChange; }) {
        return std::is_same_v<decltype(&T::TakeChange), bool (Component::*)()> ? ChangeAsking::UntilPassive
                                                                               : ChangeAsking::EachFrame;
    } else {
        return ChangeAsking::EachFrame;
    }
}

// A weak reference to a node: empty once the node is destroyed.
class NodeRef
{
  public:
    NodeRef() = default;
    explicit NodeRef(const Node* node);
    Node* Get() const { return life_.expired() ? nullptr : *life_.lock(); }
    explicit operator bool() const { return !life_.expired(); }
    bool operator==(const NodeRef& other) const { return Get() == other.Get(); }

  private:
    std::weak_ptr<Node*> life_;
};

// The rectangle transform of game-engine canvases. Anchors and pivot are fractions of the parent's rectangle with
// y growing upward (0,0 is the lower-left corner), and the anchored position is measured upward too, so that layouts
// written against that convention read literally. Computed screen rectangles are y-down.
struct RectTransform
{
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    // Degrees counter-clockwise about the pivot, as seen on screen. Only the object's own graphic and hit area
    // turn; its children are laid out unturned, so turned objects are leaves (roads, edge spots).
    float rotation = 0;
};

// Screen mapping of a node's local space: screen = offset + scale * local (local is y-down from the rect's corner).
struct Affine
{
    Vec2 offset{};
    Vec2 scale{1, 1};
    Vec2 Apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    Vec2 Inverse(Vec2 p) const { return {(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y}; }
};

class Node
{
  public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- hierarchy
    Node* Parent() const { return parent_; }
    Node& Root();
    std::span<const std::unique_ptr<Node>> Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Node* Find(std::string_view path); // "a/b/c" below this node
    Node& AddChild(std::unique_ptr<Node> child);
    Node& CreateChild(std::string name);
    std::unique_ptr<Node> Detach();
    // Moves this node under parent (last sibling). worldPositionStays keeps its screen rectangle and scale, as far
    // as the new parent's last layout allows; otherwise the local transform is kept.
    void SetParent(Node& parent, bool worldPositionStays);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const Node& ancestor) const;

    // Destroys the node and its subtree. Components get OnDestroy; outstanding NodeRefs become empty.
    void Destroy();

    // --- activity
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- transform
    const RectTransform& Transform() const { return transform_; }
    // Written freely: the canvas compares each object's transform with the one its last layout used, and its next
    // walk of changes visits every object whose transform was taken for writing.
    RectTransform& EditTransform()
    {
        if (!reported_) {
            NoteChange();
        }
        return transform_;
    }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchoredPosition(Vec2 position) { EditTransform().anchoredPosition = position; }
    void SetSize(Vec2 size) { EditTransform().sizeDelta = size; }
    void SetScale(Vec2 scale) { EditTransform().scale = scale; }
    void SetRotation(float degrees) { EditTransform().rotation = degrees; }
    // Stretches over the parent with the given insets (left, top, right, bottom).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // Results of the last layout pass.
    const Rect& LocalRect() const { return localRect_; } // in the parent's local space
    Rect ScreenRect() const;                             // on screen, scale included
    const Affine& ToScreen() const { return toScreen_; }
    Vec2 LocalSize() const { return {localRect_.w, localRect_.h}; }
    // The pivot on screen after the last layout; the turn is about this point.
    Vec2 ScreenPivot() const;
    // A screen point turned by the object's rotation about its pivot (inverse undoes it).
    Vec2 TurnOnScreen(Vec2 point, bool inverse = false) const;
    // Whether a screen point lies in the turned screen rectangle.
    bool ContainsScreenPoint(Vec2 point) const;

    // --- components
    template <typename T, typename... A> T& AddComponent(A&&... args)
    {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component), HasOwnUpdate<T>(), ChangeAskingOf<T>());
        return ref;
    }
    template <typename T> T* GetComponent() const
    {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <typename T> T* GetComponentInParent() const
    {
        for (const Node* n = this; n; n = n->parent_) {
            if (auto* c = n->GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    // Controls ask every frame whether the groups above them let them react; most objects hold none.
    bool HoldsCanvasGroup() const noexcept { return canvasGroups_ > 0; }
    void RemoveComponent(const Component& component);

    // A deep copy of this subtree, unparented; references between objects of the subtree point into the copy.
    std::unique_ptr<Node> Clone() const;

    // --- passes (called by the canvas)
    void Layout(const Rect& parentLocal, const Affine& parentToScreen, LayoutContext& context);
    void Update(double deltaSeconds);
    void Draw(DrawContext& context) const;
    // Whether anything of the active subtree changed since its last layout: a transform, or a component that says
    // so. Visits only the objects where a change was reported since the last walk, or that hold components which
    // must be asked each time (so that each compares against this frame's values next time).
    bool TakeChanges();
    // The next walk of changes visits this object and those above it.
    void NoteChange();

    // Counts changes to the shape of any tree (objects added, removed, moved among siblings, turned on or off,
    // components added or removed), which the canvas cannot see by comparing values.
    static std::uint64_t StructureRevision();
    static void NoteStructureChange();

    NodeRef Ref() const { return NodeRef(this); }
    const std::shared_ptr<Node*>& LifeToken() const { return life_; }

  private:
    friend class Component;
    void Attach(std::unique_ptr<Component> component, bool updates, ChangeAsking asking);
    // Adds delta to the count of updating components of this subtree and of every one above it.
    void CountUpdating(std::int32_t delta);
    std::unique_ptr<Node> CloneInto(CloneMap& map) const;
    void NotifyActiveChanged(bool wasActive);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t canvasGroups_ = 0;
    // Components below and on this object that the update walk calls.
    std::int32_t updating_ = 0;
    // The children with updating components, by index, for a walk that does not visit the board's hundreds of
    // still pieces each frame; stale once a child joins, leaves or moves, or starts or stops updating.
    std::vector<std::uint32_t> updatingChildren_;
    bool updatingStale_ = true;
    // The active children, by index, for a draw walk that does not visit the hundreds of parked views in the pools
    // each frame; stale once a child joins, leaves, moves or is turned on or off.
    mutable std::vector<std::uint32_t> activeChildren_;
    mutable bool activeStale_ = true;
    RectTransform transform_;
    RectTransform laidOut_; // the transform the last layout used
    // What the last layout of this object was given, and whether anything below changed since.
    Rect parentLaidOut_{};
    Affine parentToScreenLaidOut_{};
    bool laidOutOnce_ = false;
    bool changedBelow_ = true;
    // A change was reported on this object or below it since the walk last visited it (kept while inactive: the
    // object is visited whole once it is active again).
    bool reported_ = true;
    // This subtree held a component that is asked on every walk, as the walk last saw it.
    bool askedBelow_ = true;
    Rect localRect_{};
    Affine toScreen_{};
    bool active_ = true;
    std::shared_ptr<Node*> life_;
};

} // namespace platform::ui
