#pragma once
// Layouts as data: a view's template is a nested tree of widget specs (name, typed id, placement, the components to
// add, children), built into objects by Build. Objects given an id are recorded in the root's WidgetIds table,
// which follows copies of the template, so a view reaches its parts by typed id and never by a path of names.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/ui/component.hpp"
#include "platform/ui/node.hpp"

namespace gui {

using platform::ui::Vec2;

// Where an object sits in its parent (anchors and pivot as fractions, y up; position and size in canvas units).
struct Place
{
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};

    static Place Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0)
    {
        return {{0, 0},
                {1, 1},
                {0.5f, 0.5f},
                {(left - right) * 0.5f, (bottom - top) * 0.5f},
                {-(left + right), -(top + bottom)}};
    }
    static Place Centered(Vec2 size, Vec2 offset = {})
    {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
    }
    // A band across the top (or bottom) of the parent, inset from its edges.
    static Place Top(float height, float inset, float sideInset)
    {
        return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {-2 * sideInset, height}};
    }
    static Place Bottom(float height, float inset, float sideInset)
    {
        return {{0, 0}, {1, 0}, {0.5f, 0}, {0, inset}, {-2 * sideInset, height}};
    }
    static Place TopLeft(Vec2 position, Vec2 size) { return {{0, 1}, {0, 1}, {0, 1}, position, size}; }
    static Place TopRight(Vec2 size, Vec2 inset) { return {{1, 1}, {1, 1}, {1, 1}, {-inset.x, -inset.y}, size}; }
    // A fixed size for a parent's layout group to place.
    static Place Sized(Vec2 size) { return Centered(size); }
};

using WidgetSetup = std::function<void(platform::ui::Node&)>;

// Several setups applied in order.
inline WidgetSetup All(std::vector<WidgetSetup> setups)
{
    return [setups = std::move(setups)](platform::ui::Node& node) {
        for (const auto& setup : setups) {
            if (setup) {
                setup(node);
            }
        }
    };
}

template <class Id> struct Widget
{
    std::string name{};
    std::optional<Id> id{};
    Place place{};
    WidgetSetup setup{};
    std::vector<Widget> children{};
    bool active = true;
};

// The typed parts of one built layout; copies of the template point into the copy.
template <class Id> class WidgetIds final : public platform::ui::Cloneable<WidgetIds<Id>>
{
  public:
    void Set(Id id, platform::ui::Node& node)
    {
        if (!nodes_.emplace(id, node.Ref()).second) {
            throw std::logic_error("A layout gives one widget id to two objects: " + node.Name());
        }
    }
    bool Has(Id id) const { return nodes_.count(id) != 0; }
    platform::ui::Node& Node(Id id) const
    {
        auto it = nodes_.find(id);
        platform::ui::Node* node = it == nodes_.end() ? nullptr : it->second.Get();
        if (node == nullptr) {
            throw std::logic_error(std::string("The layout has no widget ") + std::to_string(static_cast<int>(id)) +
                                   " of " + typeid(Id).name());
        }
        return *node;
    }
    template <class T> T& Get(Id id) const
    {
        platform::ui::Node& node = Node(id);
        T* component = node.GetComponent<T>();
        if (component == nullptr) {
            throw std::logic_error("Widget " + node.Name() + " has no " + typeid(T).name());
        }
        return *component;
    }
    const std::map<Id, platform::ui::NodeRef>& All() const { return nodes_; }

    void RemapReferences(const platform::ui::CloneMap& map) override
    {
        for (auto& [id, ref] : nodes_) {
            ref = platform::ui::Component::Remap(ref, map);
        }
    }

  private:
    std::map<Id, platform::ui::NodeRef> nodes_;
};

namespace detail {
template <class Id> platform::ui::Node& BuildInto(platform::ui::Node& node, const Widget<Id>& spec, WidgetIds<Id>& ids)
{
    platform::ui::RectTransform& t = node.EditTransform();
    t.anchorMin = spec.place.anchorMin;
    t.anchorMax = spec.place.anchorMax;
    t.pivot = spec.place.pivot;
    t.anchoredPosition = spec.place.position;
    t.sizeDelta = spec.place.size;
    if (spec.setup) {
        spec.setup(node);
    }
    if (spec.id) {
        ids.Set(*spec.id, node);
    }
    for (const auto& child : spec.children) {
        BuildInto(node.CreateChild(child.name), child, ids);
    }
    node.SetActive(spec.active);
    return node;
}
} // namespace detail

// Builds the layout tree onto root (root takes the tree top's placement and components) and returns its id table.
template <class Id> WidgetIds<Id>& Build(platform::ui::Node& root, const Widget<Id>& spec)
{
    auto& ids = root.AddComponent<WidgetIds<Id>>();
    root.SetName(spec.name);
    detail::BuildInto(root, spec, ids);
    return ids;
}

} // namespace gui
