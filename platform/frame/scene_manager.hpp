// Scenes by name: each is built by a registered function into its own root object and unloaded (destroyed) when
// another scene loads. A scene loaded additively stays beside the others until it is unloaded by name. Objects moved
// to the persistent root survive every load.
#pragma once

#include "platform/ui/node.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::frame {

class SceneManager
{
  public:
    using Builder = std::function<void(ui::Node& sceneRoot)>;
    using Listener = std::function<void(const std::string& scene)>;

    // Scenes are parented under host (the canvas root of the window); the persistent root is host's child too.
    explicit SceneManager(ui::Node& host);

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

    // Unloads the current scene, then builds the named one; fails for an unknown name and leaves the current one.
    // Unloads the current scene and every additive one, then builds the named one; fails for an unknown name and
    // leaves the current ones.
    void Load(std::string_view name);
    void Unload();
    // Builds the named scene above the loaded ones, which stay; fails for an unknown or an already loaded name.
    void LoadAdditive(std::string_view name);
    // Unloads the scene of that name, additive or current; nothing when it is not loaded.
    void Unload(std::string_view name);
    bool IsLoaded(std::string_view name) const;

    const std::string& ActiveScene() const { return active_; }
    ui::Node* SceneRoot() const { return sceneRoot_.Get(); }
    ui::Node& PersistentRoot() { return *persistent_.Get(); }
    // Keeps a node across loads (moved under the persistent root).
    void DontDestroyOnLoad(ui::Node& node);

    void OnLoaded(Listener listener) { loaded_.push_back(std::move(listener)); }
    void OnUnloaded(Listener listener) { unloaded_.push_back(std::move(listener)); }

  private:
    const Builder& BuilderOf(std::string_view name) const;
    ui::Node& CreateRoot(std::string_view name);
    void Loaded(const std::string& name);
    void Unloaded(const std::string& name);

    ui::Node& host_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::string active_;
    ui::NodeRef sceneRoot_;
    std::vector<std::pair<std::string, ui::NodeRef>> additive_; // in load order
    ui::NodeRef persistent_;
    std::vector<Listener> loaded_, unloaded_;
};

} // namespace platform::frame
