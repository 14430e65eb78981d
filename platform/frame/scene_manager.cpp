/*
 * Builds and destroys scene subtrees under one host node. The constructor creates the persistent
 * root there first, because CreateRoot places each scene root by that root's sibling index. Load
 * replaces the loaded scenes while LoadAdditive puts one beside them, and both look up the builder
 * before they change anything, so an unknown name throws with the scenes untouched. Load listeners
 * run after the builder has returned, unload listeners after the scene has been taken out of the
 * records.
 */
#include "platform/frame/scene_manager.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::frame {

SceneManager::SceneManager(ui::Node& host) : host_(host)
{
    ui::Node& persistent = host_.CreateChild("Persistent");
    persistent.Stretch();
    persistent_ = persistent.Ref();
}

void SceneManager::Register(std::string name, Builder builder)
{
    if (!builder) {
        throw std::invalid_argument("Scene \"" + name + "\" has no builder");
    }
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

const SceneManager::Builder& SceneManager::BuilderOf(std::string_view name) const
{
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        throw std::out_of_range("No scene named \"" + std::string(name) + "\"");
    }
    return it->second;
}

ui::Node& SceneManager::CreateRoot(std::string_view name)
{
    ui::Node& root = host_.CreateChild(std::string(name));
    root.Stretch();
    root.SetSiblingIndex(persistent_.Get()->SiblingIndex()); // scenes draw beneath the persistent objects
    return root;
}

void SceneManager::Loaded(const std::string& name)
{
    for (const auto& l : loaded_) {
        l(name);
    }
}

void SceneManager::Unloaded(const std::string& name)
{
    for (const auto& l : unloaded_) {
        l(name);
    }
}

void SceneManager::Unload()
{
    ui::Node* root = sceneRoot_.Get();
    if (!root) {
        return;
    }
    // Copied because active_ is cleared before the listeners run; they still get the name, while
    // ActiveScene() is already empty.
    const std::string name = active_;
    root->Destroy();
    sceneRoot_ = {};
    active_.clear();
    Unloaded(name);
}

void SceneManager::Load(std::string_view name)
{
    const Builder& builder = BuilderOf(name);
    Unload();
    while (!additive_.empty()) {
        Unload(std::string(additive_.back().first));
    }
    ui::Node& root = CreateRoot(name);
    // Set before the builder runs, so code called from it already sees this scene as the active
    // one.
    sceneRoot_ = root.Ref();
    active_ = std::string(name);
    builder(root);
    Loaded(active_);
}

void SceneManager::LoadAdditive(std::string_view name)
{
    const Builder& builder = BuilderOf(name);
    if (IsLoaded(name)) {
        throw std::logic_error("Scene \"" + std::string(name) + "\" is loaded already");
    }
    ui::Node& root = CreateRoot(name);
    // Recorded before building, so a nested LoadAdditive of the same name throws instead of
    // building it twice.
    additive_.emplace_back(std::string(name), root.Ref());
    const std::string loaded(name);
    builder(root);
    Loaded(loaded);
}

void SceneManager::Unload(std::string_view name)
{
    // Without the emptiness check an empty name would match when no scene is active.
    if (name == active_ && !active_.empty()) {
        Unload();
        return;
    }
    auto it = std::find_if(additive_.begin(), additive_.end(), [&](const auto& entry) { return entry.first == name; });
    if (it == additive_.end()) {
        return;
    }
    const std::string unloaded = it->first;
    // The root may be gone already; the entry is still erased and the listeners are still told.
    if (ui::Node* root = it->second.Get()) {
        root->Destroy();
    }
    additive_.erase(it);
    Unloaded(unloaded);
}

bool SceneManager::IsLoaded(std::string_view name) const
{
    return (!active_.empty() && name == active_) ||
           std::any_of(additive_.begin(), additive_.end(), [&](const auto& entry) { return entry.first == name; });
}

void SceneManager::DontDestroyOnLoad(ui::Node& node)
{
    // A node without a parent is left where it is, and the persistent root is never put under
    // itself.
    if (node.Parent() && &node != persistent_.Get()) {
        node.SetParent(*persistent_.Get(), false);
    }
}

} // namespace platform::frame
