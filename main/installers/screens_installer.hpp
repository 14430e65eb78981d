#pragma once
// The screens: the view manager on the GUI object with its transitions, and the row of every screen the client has
// in the view table. A screen that is not registered shows its button disabled where one opens it.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "gui/framework/animation/ui_animation_provider.hpp"
#include "gui/framework/ui_installer.hpp"
#include "gui/framework/ui_view_manager_provider.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/di/container.hpp"
#include "platform/input/clipboard.hpp"
#include "platform/input/input_state.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/node.hpp"

namespace client {

class ScreensInstaller final : public platform::di::IInstaller
{
  public:
    // The GUI object, the animations and the tweens outlive the container.
    ScreensInstaller(platform::ui::Node& gui, gui::UIAnimationProvider& animations,
                     platform::tween::TweenManager& tweens, std::shared_ptr<const platform::input::InputState> input,
                     std::shared_ptr<platform::input::IClipboard> clipboard, gui::PictureSource pictures,
                     std::filesystem::path assets, std::function<float()> screenDpi = {})
        : gui_(gui), animations_(animations), tweens_(tweens), input_(std::move(input)),
          clipboard_(std::move(clipboard)), pictures_(std::move(pictures)), assets_(std::move(assets)),
          screenDpi_(std::move(screenDpi))
    {
    }

    // Where the pictures fetched by web address go and are kept; before InstallBindings.
    void SetPictureDownloads(platform::assets::SpriteCatalog* sprites, std::optional<std::filesystem::path> cache)
    {
        downloadSprites_ = sprites;
        downloadCache_ = std::move(cache);
    }
    void InstallBindings(platform::di::Container& container) override;

  private:
    void AddPictureDownloads(platform::di::Container& container);
    void RegisterGameAndEditorScreens(platform::di::Container& container, gui::ViewRegistry& registry);

    platform::ui::Node& gui_;
    gui::UIAnimationProvider& animations_;
    platform::tween::TweenManager& tweens_;
    std::shared_ptr<const platform::input::InputState> input_;
    std::shared_ptr<platform::input::IClipboard> clipboard_;
    gui::PictureSource pictures_;
    std::filesystem::path assets_;
    std::function<float()> screenDpi_;
    std::optional<gui::UIInstaller> ui_;
    platform::assets::SpriteCatalog* downloadSprites_ = nullptr;
    std::optional<std::filesystem::path> downloadCache_;
};

} // namespace client
