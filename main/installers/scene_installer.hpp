#pragma once
// The application scene's installers, before the application's own: the build environment, logging, the frame's
// clock and routines, the game data, the identity service and the audio.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/environment/build_environment.hpp"
#include "main/startup/startup_monitor.hpp"
#include "platform/assets/sprite_catalog.hpp"
#include "platform/async/scheduler.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/di/container.hpp"
#include "platform/draw/ui_types.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/identity/firebase_service.hpp"
#include "platform/identity/identity_service.hpp"
#include "platform/input/clipboard.hpp"
#include "platform/input/input_state.hpp"
#include "platform/links/link_opener.hpp"
#include "platform/tween/tween.hpp"
#include "session/game/engine_console.hpp"

namespace client {

// What the platform hands the application.
struct ClientPlatform
{
    std::filesystem::path Assets;
    std::filesystem::path PersistentDataPath;
    app::BuildEnvironmentSetup Environments;
    std::shared_ptr<platform::frame::FrameLoop> Loop;
    std::shared_ptr<platform::async::Scheduler> Scheduler;
    std::shared_ptr<session::IEngineConsole> Console;
    std::shared_ptr<platform::identity::IIdentityService> Identity;
    platform::links::LinkOpener::Launcher OpenUrl;
    // The audio output and the folder of the rendered sounds; without an output the client is silent.
    std::shared_ptr<platform::audio::IAudioSystem> Audio;
    std::filesystem::path Sounds;
    // The tweens the frame ticks; the client root makes them when none are given. After the audio output, so that
    // tweens holding its sources go before it.
    std::shared_ptr<platform::tween::TweenManager> Tweens;
    // The pointer and keys the screens read; none for a client without input.
    std::shared_ptr<const platform::input::InputState> Input;
    int TouchDevices = 0;
    // The text pasted into the sign-in's fields; an empty one for a client without a window.
    std::shared_ptr<platform::input::IClipboard> Clipboard;
    // The picture of an asset address; the screens show none without it.
    std::function<platform::ui::SpriteId(const std::string& address)> PictureOf;
    // The display's dots per inch, read when the board sizes its touch spots; 160 without a display.
    std::function<float()> ScreenDpi;
    // The catalogue the renderer draws from, where pictures fetched by web address go, and the folder their
    // downloads are kept in; without them the pictures are kept apart, and in memory only.
    platform::assets::SpriteCatalog* Sprites = nullptr;
    std::optional<std::filesystem::path> PictureCache;
};

class SceneInstaller final : public platform::di::IInstaller
{
  public:
    SceneInstaller(ClientPlatform platform, std::shared_ptr<platform::identity::FirebaseService> firebase,
                   std::shared_ptr<StartupMonitor> monitor)
        : platform_(std::move(platform)), firebase_(std::move(firebase)), monitor_(std::move(monitor))
    {
    }
    void InstallBindings(platform::di::Container& container) override;

  private:
    void InstallAudio(platform::di::Container& container);

    ClientPlatform platform_;
    std::shared_ptr<platform::identity::FirebaseService> firebase_;
    std::shared_ptr<StartupMonitor> monitor_;
};

} // namespace client
