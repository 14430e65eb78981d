// The composition root of the desktop client. By default it opens the window and runs the client from the logo to
// the main menu; `--headless` plays one local game of the computer player against itself and prints its progress.
//     brimholt [--server-url URL] [--headless | [--smoke-screenshot FILE] [--control-report FILE]] [ASSETS_FOLDER]
// `--server-url` points the Local build environment at a back end started beside the client; `--control-report`
// keeps a file of the controls on the screen for tests that click them from outside.
#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/config/config_asset_loader.hpp"
#include "app/config/rules_config_builder.hpp"
#include "app/environment/build_environment.hpp"
#include "app/environment/client_arguments.hpp"
#include "contract/codec/json.hpp"
#include "main/client_root.hpp"
#include "main/testing/control_report.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/audio/sdl/mixer_audio_system.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/frame/sdl/sdl_runner.hpp"
#include "platform/input/input_state.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/input/sdl/sdl_clipboard.hpp"
#include "platform/input/sdl/sdl_input.hpp"
#include "platform/input/sdl/window_fit.hpp"
#include "platform/links/sdl/sdl_link_launcher.hpp"
#include "platform/render/presented_frame.hpp"
#include "platform/render/sdl/frame_presenter.hpp"
#include "platform/render/sdl/window_stack.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/ui/canvas.hpp"
#include "session/local/headless_local_game.hpp"

namespace {

using namespace platform;

// A benchmark that drives the window by its control report asks it to stop reporting (SIGUSR1) to measure the
// client as a player runs it, in a screen that cannot be reached without the report.
volatile std::sig_atomic_t reportStopAsked = 0;

extern "C" void AskReportStop(int)
{
    reportStopAsked = 1;
}

app::BuildEnvironmentSetup LoadEnvironments(const assets::TextAssetStore& store, const app::ClientArguments& arguments)
{
    auto setup = app::BuildEnvironmentSetup::FromJson(store.Read("settings/build_environments.json"));
    if (setup.GetBuildEnvironment() == nullptr) {
        throw std::runtime_error("No build environment of type " + app::ToString(setup.DefaultBuildEnvironmentType));
    }
    if (arguments.ServerUrl) {
        app::OverrideServerUrl(setup, *arguments.ServerUrl);
    }
    const auto& environment = *setup.GetBuildEnvironment();
    std::printf("%s environment, server %s\n", app::ToString(environment.Type).c_str(),
                environment.ServerConfiguration.ServerUrl.c_str());
    return setup;
}

int RunHeadlessGame(const assets::TextAssetStore& store)
{
    const auto config = app::config::BuildRulesConfig(app::config::LoadMetaData(store));
    const auto mapName = store.List("maps").front();
    const auto map = contract::read_json<contract::GameMapDetailsDto>(store.Read("maps/" + mapName + ".json"));
    std::printf("Local game on %s, the computer player on both sides\n", mapName.c_str());

    session::HeadlessGameOptions options;
    options.Seed = 1;
    options.ComputerOnBothSides = true;
    options.Progress = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    const auto result = session::RunHeadlessLocalGame(config, map, session::LocalGameOptions(map), options);
    return result.Completed ? 0 : 2;
}

// Without an output device the client plays on silently.
std::shared_ptr<audio::IAudioSystem> OpenAudio()
{
    try {
        return std::make_shared<audio::MixerAudioSystem>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "No sound: %s\n", error.what());
        return nullptr;
    }
}

int RunWindow(const std::filesystem::path& assetsFolder, app::BuildEnvironmentSetup environments,
              const app::ClientArguments& arguments)
{
    // The software renderer hands its picture to the window through SDL's window surface, which SDL would copy
    // through an OpenGL texture of the whole window every frame (a software OpenGL without a GPU: most of an idle
    // game's time); the system's own picture transfer shows the same pixels for a fraction. A renderer of its own
    // (OpenGL) does not use the window surface at all. The environment's setting still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A smoke run draws with the software renderer, so that it does not depend on a GPU driver.
    render::WindowStack stack("Brimholt", 1280, 720, arguments.SmokeScreenshot.has_value(), assetsFolder);
    auto& window = stack.window;
    auto& renderer = stack.renderer;

    ui::Canvas canvas;
    canvas.SetMeasurer(&stack.measurer);
    input::PointerRouter router(canvas);
    auto inputState = std::make_shared<input::InputState>();
    input::SdlInput sdlInput(router, *inputState);

    client::ClientPlatform platform;
    platform.Assets = assetsFolder;
    platform.PersistentDataPath = storage::UserDataFolder("brimholt");
    platform.Environments = std::move(environments);
    platform.Loop = std::make_shared<frame::FrameLoop>();
    platform.Scheduler = std::make_shared<async::Scheduler>();
    // Work that a worker hands over (a hub message, a loaded asset) ends the loop's rest on a still screen.
    platform.Scheduler->Dispatcher().SetWake(&frame::SdlRunner::Wake);
    platform.Console = std::make_shared<session::StreamEngineConsole>();
    platform.Identity = std::make_shared<identity::DesktopIdentityService>();
    platform.OpenUrl = links::SdlOpenUrl;
    platform.Input = inputState;
    platform.TouchDevices = SDL_GetNumTouchDevices();
    platform.Clipboard = std::make_shared<input::SdlClipboard>();
    // An address outside the assets gives no picture rather than stopping the screen that asked.
    platform.PictureOf = [&stack](const std::string& address) -> ui::SpriteId {
        try {
            return stack.sprites.Register(address);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "No picture %s: %s\n", address.c_str(), error.what());
            return ui::NoSprite;
        }
    };
    platform.ScreenDpi = [&canvas] { return canvas.Dpi(); };
    platform.Sprites = &stack.sprites;
    platform.PictureCache = storage::UserCacheFolder("brimholt") / "pictures";
    platform.Audio = OpenAudio();
    platform.Sounds = BH_SOUNDS_DIR;
    auto& loop = *platform.Loop;
    client::ClientRoot client(std::move(platform), canvas.Root());

    render::PresentedFrame presented;
    auto resize = [&] {
        input::FitToWindow(window, canvas, router, sdlInput);
        presented.Invalidate();
    };
    resize();
    events::SubscriptionList subscriptions;
    subscriptions.Add(sdlInput.Resized().Subscribe([&](ui::Vec2) { resize(); }));
    // Closing the window quits at once. Escape is the back key, which the view manager reads each frame: it closes
    // the top popup, or reaches the screen (the main menu asks whether to quit).
    subscriptions.Add(sdlInput.QuitRequested().Subscribe([&] { loop.Quit(); }));
    // The board's pictures, texts and font sizes are most of what the renderer holds after a game; the main menu
    // has few.
    subscriptions.Add(client.LeftGame().Subscribe([&stack] {
        stack.textures.ReleaseAll();
        stack.renderer.ReleaseCachedTexts();
        stack.fonts.CloseAll();
#ifdef __GLIBC__
        // The freed pages go back to the system rather than stay with the process.
        malloc_trim(0);
#endif
    }));
    subscriptions.Add(sdlInput.PauseChanged().Subscribe([&](bool paused) {
        loop.SetPaused(paused);
        client.Controller().OnApplicationPause(paused);
    }));

    int framesAtMenu = 0;
    std::optional<client::ControlReportFile> controlReport;
    if (arguments.ControlReport) {
        controlReport.emplace(*arguments.ControlReport);
        std::signal(SIGUSR1, AskReportStop);
    }
    render::DrawList list;
    bool exposed = false;
    [[maybe_unused]] const auto update = loop.AddUpdate([&](const frame::FrameTime& t) { canvas.Update(t.deltaTime); });
    [[maybe_unused]] const auto draw = loop.AddLateUpdate([&](const frame::FrameTime&) {
        canvas.Layout();
        if (controlReport && reportStopAsked != 0) {
            controlReport.reset();
        }
        if (controlReport) {
            controlReport->Update(canvas);
        }
        // A smoke run saves the second frame drawn at the main menu, so its layout has settled.
        const bool shoot = arguments.SmokeScreenshot && client.ReachedMainMenu() && ++framesAtMenu == 2;
        // An unchanged tree builds no draw list at all; where the screen keeps its picture, only what changed is
        // drawn again, and only that reaches the screen. A window uncovered again shows all of its picture anew.
        const bool drew = render::DrawChangedFrame(canvas, list, presented, renderer, {0, 0, 0, 1}, shoot);
        if (drew && shoot) {
            window.SaveScreenshot(*arguments.SmokeScreenshot);
            std::printf("saved %s\n", arguments.SmokeScreenshot->string().c_str());
            loop.Quit();
        }
        if (exposed) {
            window.Present();
            exposed = false;
        } else if (drew) {
            window.PresentChanges(renderer);
        } else {
            loop.NoteStillFrame();
        }
    });
    client.Start();
    frame::SdlRunner runner(
        loop,
        [&](const SDL_Event& e) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                exposed = true;
            }
            sdlInput.Handle(e);
        },
        [&] { sdlInput.BeginFrame(); });
    runner.Run();
    if (const auto& failure = client.StartupFailure()) {
        std::fprintf(stderr, "Start-up failed: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("Brimholt %s\n", BH_VERSION);
    try {
        const auto arguments = app::ParseClientArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (arguments.Help) {
            std::printf("%.*s\n", static_cast<int>(app::ClientUsage().size()), app::ClientUsage().data());
            return 0;
        }
        const std::filesystem::path assetsFolder = arguments.AssetsFolder.value_or(BH_ASSETS_DIR);
        const assets::TextAssetStore store(assetsFolder);
        auto environments = LoadEnvironments(store, arguments);
        if (arguments.Headless) {
            return RunHeadlessGame(store);
        }
        return RunWindow(assetsFolder, std::move(environments), arguments);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 64;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
