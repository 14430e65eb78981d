#pragma once
// Wires the GUI framework into the application's container: the actor templates, the camera and blur utilities, the
// mediator factory, the view manager (a component of the GUI object, with its four layers), the view service, and
// the framework's own screen (the message popup). Each screen then registers itself through Registry() from the
// composition root. The container must also bind the bus and the audio controller, and the common installer's
// actor copying (app::CommonInstaller) before a mediator is made; the game meta data, when bound, gives the avatar
// pictures, drawn from the picture source.
#include <memory>
#include <optional>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_view_manager.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/framework/widgets/sprite_assets_provider.hpp"
#include "platform/di/container.hpp"
#include "platform/input/input_state.hpp"
#include "platform/tween/tween.hpp"

namespace gui {

class UIInstaller final : public platform::di::IInstaller
{
  public:
    UIInstaller(platform::ui::Node& guiRoot, UIAnimationProvider& animations, platform::tween::TweenManager& tweens,
                std::shared_ptr<const platform::input::InputState> input, PictureSource pictures = {})
        : guiRoot_(guiRoot), animations_(animations), tweens_(tweens), input_(std::move(input)),
          pictures_(std::move(pictures))
    {
    }

    // The pictures handed out by key through ISpriteAssetsProvider; none unless set before InstallBindings.
    void SetSpriteAssets(SpriteAssetCollection collection) { spriteAssets_ = std::move(collection); }
    void InstallBindings(platform::di::Container& container) override;

    // After InstallBindings.
    ViewRegistry& Registry() { return *registry_; }
    UIViewManager& ViewManager() { return *viewManager_; }

  private:
    platform::ui::Node& guiRoot_;
    UIAnimationProvider& animations_;
    platform::tween::TweenManager& tweens_;
    std::shared_ptr<const platform::input::InputState> input_;
    PictureSource pictures_;
    SpriteAssetCollection spriteAssets_{{}};
    std::optional<ViewRegistry> registry_;
    UIViewManager* viewManager_ = nullptr;
};

} // namespace gui
