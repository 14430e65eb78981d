#pragma once
// Binds the board camera's controller, as itself and as IGameplayFocusController, with its settings read from
// assets/config/gameplay_focus.json (a bad table fails the installation with its message). Once made, the
// controller advances the pointer input and ticks itself on every frame update. The composition root installs
// it right after app::input::GameplayFocusInstaller, whose input and input manager it reads.
#include "gui/board/camera/gameplay_focus_controller.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/di/container.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/haptics/haptics.hpp"

#include <filesystem>

namespace gui::camera {

struct GameplayFocusInstall
{
    std::filesystem::path assetsRoot;
    platform::frame::FrameLoop* loop = nullptr;
    platform::async::Scheduler* scheduler = nullptr;
    platform::tween::TweenManager* tweens = nullptr;
    // The vibration of an auto focus; none: still.
    std::shared_ptr<platform::haptics::IHaptics> haptics;
    // The sound of an auto focus, played on the object's audio source (one is added when it has none); none of
    // the three: silent.
    std::shared_ptr<platform::audio::IAudioSystem> audio;
    platform::ui::Node* soundObject = nullptr;
    std::function<platform::audio::AudioClipPtr(const std::string&)> clipOf;
};

class GameplayFocusControllerInstaller final : public platform::di::IInstaller
{
  public:
    explicit GameplayFocusControllerInstaller(GameplayFocusInstall install) : install_(std::move(install)) {}
    // FocusSettingsError or the asset store's error for a missing or bad settings file; std::invalid_argument
    // without tweens.
    void InstallBindings(platform::di::Container& container) override;

  private:
    GameplayFocusInstall install_;
};

} // namespace gui::camera
