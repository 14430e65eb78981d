#include "platform/ui/node.hpp"

#include "platform/ui/component.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace platform::ui {

namespace {

std::atomic<std::uint64_t> structureRevision{0};

// Byte for byte, so that a value that never equals itself (NaN) cannot keep a tree busy, nor hide a change.
bool SameTransform(const RectTransform& a, const RectTransform& b)
{
    return std::memcmp(&a, &b, sizeof(RectTransform)) == 0;
}

} // namespace

std::uint64_t Node::StructureRevision()
{
    return structureRevision.load(std::memory_order_relaxed);
}

void Node::NoteStructureChange()
{
    structureRevision.fetch_add(1, std::memory_order_relaxed);
}

NodeRef::NodeRef(const Node* node)
{
    if (node) {
        life_ = node->LifeToken();
    }
}

NodeRef Component::Remap(const NodeRef& ref, const CloneMap& map)
{
    if (Node* target = ref.Get()) {
        auto it = map.find(target);
        if (it != map.end()) {
            return it->second->Ref();
        }
    }
    return ref; // outside the template: the copy shares the reference
}

void Component::PauseUpdates()
{
    const bool counted = Updates();
    paused_ = true;
    if (counted && owner_) {
        owner_->CountUpdating(-1);
    }
}

void Component::ResumeUpdates()
{
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (owner_ && updates_) {
        owner_->CountUpdating(1);
    }
}

void Node::CountUpdating(std::int32_t delta)
{
    for (Node* n = this; n; n = n->parent_) {
        const bool was = n->updating_ != 0;
        n->updating_ += delta;
        if (n->parent_ && was != (n->updating_ != 0)) {
            n->parent_->updatingStale_ = true;
        }
    }
}

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<Node*>(this)) {}

Node::~Node()
{
    // Children go first so that their components can still reach this node while they are torn down; one at a
    // time, since a component may destroy another object (a sibling) while it goes.
    while (!children_.empty()) {
        std::unique_ptr<Node> last = std::move(children_.back());
        children_.pop_back();
        last.reset();
    }
    for (auto& c : components_) {
        c->OnDestroy();
    }
    components_.clear();
    canvasGroups_ = 0;
}

Node& Node::Root()
{
    Node* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return *n;
}

Node* Node::Find(std::string_view path)
{
    Node* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        Node* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

Node& Node::AddChild(std::unique_ptr<Node> child)
{
    if (!child) {
        throw std::invalid_argument("AddChild: no child");
    }
    if (IsDescendantOf(*child) || child.get() == this) {
        throw std::invalid_argument("AddChild: a node cannot become its own descendant");
    }
    const bool wasActive = child->ActiveInHierarchy();
    child->parent_ = this;
    children_.push_back(std::move(child));
    updatingStale_ = true;
    activeStale_ = true;
    NoteStructureChange();
    Node& added = *children_.back();
    // Whatever the flags it brought along, the new child is asked whole.
    added.reported_ = true;
    NoteChange();
    CountUpdating(added.updating_);
    added.NotifyActiveChanged(wasActive);
    return added;
}

Node& Node::CreateChild(std::string name)
{
    return AddChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::Detach()
{
    if (!parent_) {
        return nullptr;
    }
    const bool wasActive = ActiveInHierarchy();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_->updatingStale_ = true;
    parent_->activeStale_ = true;
    parent_->CountUpdating(-updating_);
    parent_->NoteChange();
    parent_ = nullptr;
    NoteStructureChange();
    NotifyActiveChanged(wasActive);
    return self;
}

void Node::SetParent(Node& parent, bool worldPositionStays)
{
    if (!parent_) {
        throw std::logic_error("SetParent: a root node is placed by its owner (AddChild)");
    }
    if (parent_ == &parent) {
        return;
    }
    if (parent.IsDescendantOf(*this) || &parent == this) {
        throw std::invalid_argument("SetParent: a node cannot become its own descendant");
    }
    const Rect screen = ScreenRect();
    const Vec2 worldScale = toScreen_.scale;
    std::unique_ptr<Node> self = Detach();
    Node& moved = parent.AddChild(std::move(self));
    if (worldPositionStays) {
        // Re-express the last screen rectangle in the new parent's space; stretched anchors collapse to their middle.
        const Affine& p = parent.toScreen_;
        const Vec2 local = p.Inverse({screen.x, screen.y});
        const Vec2 size{screen.w / worldScale.x, screen.h / worldScale.y};
        RectTransform& t = moved.EditTransform();
        t.scale = {worldScale.x / p.scale.x, worldScale.y / p.scale.y};
        const Vec2 anchor = Lerp(t.anchorMin, t.anchorMax, 0.5f);
        t.anchorMin = t.anchorMax = anchor;
        t.sizeDelta = size;
        // Pivot point in the parent's y-down local space, then back to the upward anchored position.
        const float pivotX = local.x + size.x * t.scale.x * t.pivot.x;
        const float pivotYDown = local.y + size.y * t.scale.y * (1 - t.pivot.y);
        const Vec2 anchorPoint{parent.localRect_.w * anchor.x, parent.localRect_.h * (1 - anchor.y)};
        t.anchoredPosition = {pivotX - anchorPoint.x, anchorPoint.y - pivotYDown};
    }
}

int Node::SiblingIndex() const
{
    if (!parent_) {
        return 0;
    }
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Node::SetSiblingIndex(int index)
{
    if (!parent_) {
        return;
    }
    auto& s = parent_->children_;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) {
        return;
    }
    auto self = std::move(s[static_cast<std::size_t>(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + to, std::move(self));
    parent_->updatingStale_ = true;
    parent_->activeStale_ = true;
    NoteStructureChange();
    parent_->NoteChange();
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) - 1 : 0);
}
void Node::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

bool Node::IsDescendantOf(const Node& ancestor) const
{
    for (const Node* n = parent_; n; n = n->parent_) {
        if (n == &ancestor) {
            return true;
        }
    }
    return false;
}

void Node::Destroy()
{
    if (parent_) {
        auto self = Detach(); // destroyed here
        return;
    }
    throw std::logic_error("Destroy: a root node is destroyed by its owner");
}

bool Node::ActiveInHierarchy() const
{
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active)
{
    if (active_ == active) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    active_ = active;
    if (parent_) {
        parent_->activeStale_ = true;
    }
    NoteStructureChange();
    NoteChange();
    NotifyActiveChanged(wasActive);
}

void Node::NotifyActiveChanged(bool wasActive)
{
    const bool nowActive = ActiveInHierarchy();
    if (wasActive == nowActive) {
        return;
    }
    // Walk the subtree; children that are inactive themselves did not change.
    struct Walker
    {
        static void Run(Node& n, bool on)
        {
            for (auto& c : n.components_) {
                on ? c->OnEnable() : c->OnDisable();
            }
            for (auto& child : n.children_) {
                if (child->active_) {
                    Run(*child, on);
                }
            }
        }
    };
    Walker::Run(*this, nowActive);
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    EditTransform().anchorMin = min;
    EditTransform().anchorMax = max;
}

void Node::Stretch(float left, float top, float right, float bottom)
{
    RectTransform& t = EditTransform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = {-(left + right), -(top + bottom)};
    t.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Rect Node::ScreenRect() const
{
    const Vec2 tl = toScreen_.Apply({0, 0});
    return {tl.x, tl.y, localRect_.w * toScreen_.scale.x, localRect_.h * toScreen_.scale.y};
}

void Node::Attach(std::unique_ptr<Component> component, bool updates, ChangeAsking asking)
{
    component->owner_ = this;
    component->updates_ = updates;
    component->asking_ = asking;
    NoteChange();
    if (component->Updates()) {
        CountUpdating(1);
    }
    canvasGroups_ += component->IsCanvasGroup() ? 1 : 0;
    components_.push_back(std::move(component));
    NoteStructureChange();
    Component& c = *components_.back();
    c.OnAttached();
    if (ActiveInHierarchy()) {
        c.OnEnable();
    }
}

void Node::RemoveComponent(const Component& component)
{
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) {
        return;
    }
    std::unique_ptr<Component> removed = std::move(*it);
    components_.erase(it);
    if (removed->Updates()) {
        CountUpdating(-1);
    }
    // Gone from the object: pausing or resuming from its last hooks counts for nothing.
    removed->updates_ = false;
    canvasGroups_ -= removed->IsCanvasGroup() ? 1 : 0;
    NoteStructureChange();
    NoteChange();
    if (ActiveInHierarchy()) {
        removed->OnDisable();
    }
    removed->OnDestroy();
}

std::unique_ptr<Node> Node::Clone() const
{
    CloneMap map;
    auto copy = CloneInto(map);
    for (const auto& [from, to] : map) {
        (void)from;
        for (auto& c : to->components_) {
            c->RemapReferences(map);
        }
    }
    // A new copy comes alive like a new object: its active components are enabled once their references are set.
    struct Enabler
    {
        static void Run(Node& n)
        {
            if (!n.active_) {
                return;
            }
            for (auto& c : n.components_) {
                c->OnEnable();
            }
            for (auto& child : n.children_) {
                Run(*child);
            }
        }
    };
    Enabler::Run(*copy);
    return copy;
}

std::unique_ptr<Node> Node::CloneInto(CloneMap& map) const
{
    auto copy = std::make_unique<Node>(name_);
    copy->transform_ = transform_;
    copy->active_ = active_;
    map.emplace(this, copy.get());
    for (const auto& child : children_) {
        auto c = child->CloneInto(map);
        c->parent_ = copy.get();
        copy->updating_ += c->updating_;
        copy->children_.push_back(std::move(c));
    }
    for (const auto& component : components_) {
        auto c = component->Clone();
        c->owner_ = copy.get();
        // Copies made by hand start from a constructor: the template's type and rest hold for them.
        c->updates_ = component->updates_;
        c->paused_ = component->paused_;
        c->asking_ = component->asking_;
        copy->canvasGroups_ += c->IsCanvasGroup() ? 1 : 0;
        copy->updating_ += c->Updates() ? 1 : 0;
        copy->components_.push_back(std::move(c));
    }
    for (auto& c : copy->components_) {
        c->OnAttached();
    }
    return copy;
}

void Node::Layout(const Rect& parentLocal, const Affine& parentToScreen, LayoutContext& context)
{
    if (!active_) {
        return;
    }
    // The transform is compared again: a layout group above may have placed this object during the pass.
    if (context.skipUnchanged && laidOutOnce_ && !changedBelow_ && parentLocal == parentLaidOut_ &&
        parentToScreen.offset == parentToScreenLaidOut_.offset &&
        parentToScreen.scale == parentToScreenLaidOut_.scale && SameTransform(transform_, laidOut_)) {
        return;
    }
    parentLaidOut_ = parentLocal;
    parentToScreenLaidOut_ = parentToScreen;
    laidOutOnce_ = true;
    for (auto& c : components_) {
        c->PreLayout(context);
    }
    const RectTransform& t = transform_;
    // The anchor rule in the parent's y-up space, then flipped to y down.
    const float aminX = parentLocal.w * t.anchorMin.x, amaxX = parentLocal.w * t.anchorMax.x;
    const float aminY = parentLocal.h * t.anchorMin.y, amaxY = parentLocal.h * t.anchorMax.y;
    const float w = (amaxX - aminX) + t.sizeDelta.x;
    const float h = (amaxY - aminY) + t.sizeDelta.y;
    const float pivotX = aminX + (amaxX - aminX) * t.pivot.x + t.anchoredPosition.x;
    const float pivotY = aminY + (amaxY - aminY) * t.pivot.y + t.anchoredPosition.y;
    const float minX = pivotX - w * t.pivot.x;
    const float maxYUp = pivotY + h * (1 - t.pivot.y);
    laidOut_ = transform_;
    const Rect before = localRect_;
    const Affine screenBefore = toScreen_;
    localRect_ = {minX, parentLocal.h - maxYUp, w, h};
    // Scale about the pivot: local point p maps to rectCorner + pivotOffset + scale * (p - pivotOffset).
    const Vec2 pivotOffset{w * t.pivot.x, h * (1 - t.pivot.y)};
    const Vec2 corner{localRect_.x, localRect_.y};
    const Vec2 parentPoint = corner + pivotOffset; // the pivot, in the parent's local space
    toScreen_.scale = parentToScreen.scale * t.scale;
    toScreen_.offset = parentToScreen.Apply(parentPoint) - pivotOffset * toScreen_.scale;
    const bool rectChanged =
        !(localRect_ == before && toScreen_.offset == screenBefore.offset && toScreen_.scale == screenBefore.scale);

    for (auto& c : components_) {
        c->OnLayout(context);
    }
    // Known only once both hooks were called: whether a component here lays out (or has not said yet).
    bool laysOut = false;
    for (const auto& c : components_) {
        constexpr unsigned char Passive = Component::PassivePreLayout | Component::PassiveOnLayout;
        laysOut = laysOut || (c->passive_ & Passive) != Passive;
    }
    if (rectChanged) {
        context.anyMoved = true;
        // Layouts read sizes, never where a rectangle stands: one moved whole (a wave, a shaking mark) was read by
        // no one's layout, and nor was one resized under plain parents.
        const bool resized =
            localRect_.w != before.w || localRect_.h != before.h || !(toScreen_.scale == screenBefore.scale);
        if (resized && (laysOut || context.underLayout)) {
            context.moved = true;
        }
    }
    const bool wasUnderLayout = context.underLayout;
    context.underLayout = wasUnderLayout || laysOut;
    const Rect own{0, 0, w, h};
    for (auto& child : children_) {
        child->Layout(own, toScreen_, context);
    }
    context.underLayout = wasUnderLayout;
}

Vec2 Node::ScreenPivot() const
{
    const RectTransform& t = transform_;
    return toScreen_.Apply({localRect_.w * t.pivot.x, localRect_.h * (1 - t.pivot.y)});
}

Vec2 Node::TurnOnScreen(Vec2 point, bool inverse) const
{
    if (transform_.rotation == 0) {
        return point;
    }
    // Screen y runs down, so a counter-clockwise turn on screen is a clockwise one in these coordinates.
    const float radians = transform_.rotation * (inverse ? -1.0f : 1.0f) * 0.017453292f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 pivot = ScreenPivot();
    const Vec2 d = point - pivot;
    return {pivot.x + d.x * c + d.y * s, pivot.y - d.x * s + d.y * c};
}

bool Node::ContainsScreenPoint(Vec2 point) const
{
    return ScreenRect().Contains(TurnOnScreen(point, true));
}

void Node::NoteChange()
{
    reported_ = true;
    // Above a reported object every one is reported already, up to the root or an inactive object (which is
    // reported again when it turns on).
    for (Node* n = parent_; n && !n->reported_; n = n->parent_) {
        n->reported_ = true;
    }
}

bool Node::TakeChanges()
{
    if (!active_) {
        // Its report stays: turned on again, it is visited whole.
        askedBelow_ = false;
        return false;
    }
    bool changed = !SameTransform(transform_, laidOut_);
    bool asked = false;
    for (auto& c : components_) {
        changed = c->TakeChange() || changed;
        asked = asked || c->AskedEachFrame();
    }
    for (auto& child : children_) {
        if (child->reported_ || child->askedBelow_) {
            changed = child->TakeChanges() || changed;
            asked = asked || child->askedBelow_;
        } else {
            // Nothing reported and nothing to ask: the subtree is as its last layout left it.
            child->changedBelow_ = false;
        }
    }
    changedBelow_ = changed;
    askedBelow_ = asked;
    reported_ = false;
    return changed;
}

void Node::Update(double deltaSeconds)
{
    if (!active_ || updating_ == 0) {
        return;
    }
    // Index loops: an update may add children or components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->Updates()) {
            components_[i]->Update(deltaSeconds);
        }
    }
    if (updatingStale_) {
        updatingStale_ = false;
        updatingChildren_.clear();
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (children_[i]->updating_ != 0) {
                updatingChildren_.push_back(static_cast<std::uint32_t>(i));
            }
        }
    }
    for (const std::uint32_t i : updatingChildren_) {
        children_[i]->Update(deltaSeconds);
        if (updatingStale_) {
            // The update changed the children or which of them update: the rest as they stand now, by index as
            // the walk always went.
            for (std::size_t j = i + 1; j < children_.size(); ++j) {
                children_[j]->Update(deltaSeconds);
            }
            break;
        }
    }
}

void Node::Draw(DrawContext& context) const
{
    if (!active_) {
        return;
    }
    const float alpha = context.Alpha();
    for (const auto& c : components_) {
        c->BeginDraw(context);
    }
    for (const auto& c : components_) {
        c->Draw(context);
    }
    if (activeStale_) {
        activeStale_ = false;
        activeChildren_.clear();
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (children_[i]->active_) {
                activeChildren_.push_back(static_cast<std::uint32_t>(i));
            }
        }
    }
    for (const std::uint32_t i : activeChildren_) {
        children_[i]->Draw(context);
        if (activeStale_) {
            // A component changed the children while drawing: the rest as they stand now, by index.
            for (std::size_t j = i + 1; j < children_.size(); ++j) {
                children_[j]->Draw(context);
            }
            break;
        }
    }
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        (*it)->EndDraw(context);
    }
    context.SetAlpha(alpha);
}

} // namespace platform::ui
