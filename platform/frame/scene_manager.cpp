#include "platform/frame/scene_manager.hpp"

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
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::Unload()
{
    ui::Node* root = sceneRoot_.Get();
    if (!root) {
        return;
    }
    const std::string name = active_;
    root->Destroy();
    sceneRoot_ = {};
    active_.clear();
    for (const auto& l : unloaded_) {
        l(name);
    }
}

void SceneManager::Load(std::string_view name)
{
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        throw std::out_of_range("No scene named \"" + std::string(name) + "\"");
    }
    Unload();
    ui::Node& root = host_.CreateChild(std::string(name));
    root.Stretch();
    root.SetSiblingIndex(persistent_.Get()->SiblingIndex()); // scenes draw beneath the persistent objects
    sceneRoot_ = root.Ref();
    active_ = std::string(name);
    it->second(root);
    for (const auto& l : loaded_) {
        l(active_);
    }
}

void SceneManager::DontDestroyOnLoad(ui::Node& node)
{
    if (node.Parent() && &node != persistent_.Get()) {
        node.SetParent(*persistent_.Get(), false);
    }
}

} // namespace platform::frame
