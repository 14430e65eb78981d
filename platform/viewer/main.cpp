// A developer's viewer: opens the test scene in a window (SDL_VIDEODRIVER is respected) and runs it, so the
// canvas, widgets and board camera can be tried by hand. --frames N stops after N frames, --screenshot FILE saves
// the window's last frame, --software uses SDL's software renderer.
#include "platform/assets/sdl/texture_cache.hpp"
#include "platform/events/subscription_list.hpp"
#include "platform/frame/frame_loop.hpp"
#include "platform/frame/sdl/sdl_runner.hpp"
#include "platform/input/input_state.hpp"
#include "platform/input/pointer_router.hpp"
#include "platform/input/sdl/sdl_input.hpp"
#include "platform/input/sdl/window_fit.hpp"
#include "platform/render/presented_frame.hpp"
#include "platform/render/sdl/render_targets.hpp"
#include "platform/render/sdl/sdl_fonts.hpp"
#include "platform/render/sdl/sdl_renderer.hpp"
#include "platform/render/sdl/sdl_system.hpp"
#include "platform/render/sdl/window_stack.hpp"
#include "platform/tween/jump_animation.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/pointer_listener.hpp"
#include "platform/viewer/test_scene.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

using namespace platform;

// Returns 0 after a normal run, 1 when an exception ends it and 2 for arguments it does not
// accept.
int main(int argc, char** argv)
{
    std::uint64_t frames = 0;
    std::string screenshot;
    bool software = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value fails this test and falls through to the usage message.
        if (arg == "--frames" && i + 1 < argc) {
            // Text that is not a number parses as 0, the same as leaving the option out.
            frames = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--software") {
            software = true;
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--screenshot FILE] [--software]\n", argv[0]);
            return 2;
        }
    }
    try {
        render::WindowStack stack("Brimholt viewer", 1280, 720, software, BH_ASSETS_DIR);
        auto& window = stack.window;
        auto& renderer = stack.renderer;
        auto& sprites = stack.sprites;

        ui::Canvas canvas;
        // Text::OnLayout returns at once without a measurer, so labels would have no runs to draw.
        canvas.SetMeasurer(&stack.measurer);
        auto scene = viewer::BuildTestScene(canvas, sprites);
        input::PointerRouter router(canvas);
        input::InputState state;
        input::SdlInput sdlInput(router, state);
        frame::FrameLoop loop;
        tween::TweenManager tweens;

        render::PresentedFrame presented;
        auto resize = [&] {
            input::FitToWindow(window, canvas, router, sdlInput);
            // The picture last presented was made for the old size, so the skip tests in the
            // drawing step must not rely on it.
            presented.Invalidate();
        };
        // Later fits come only from the Resized event, so the first one is made by hand.
        resize();
        // Declared after loop, presented and sdlInput, which its handlers use, so it is destroyed
        // before them.
        events::SubscriptionList subscriptions;
        subscriptions.Add(sdlInput.Resized().Subscribe([&](ui::Vec2) { resize(); }));
        subscriptions.Add(sdlInput.Back().Subscribe([&] { loop.Quit(); }));
        subscriptions.Add(sdlInput.QuitRequested().Subscribe([&] { loop.Quit(); }));
        subscriptions.Add(sdlInput.PauseChanged().Subscribe([&](bool paused) { loop.SetPaused(paused); }));

        // Press feedback on the button, as the screens will have it.
        ui::Node& button = *scene->button;
        auto& jump = button.AddComponent<tween::JumpAnimation>(tweens);
        auto& listener = button.AddComponent<ui::PointerListener>();
        subscriptions.Add(listener.Down.Subscribe([&](ui::PointerEventData&) { jump.JumpOut(); }));
        subscriptions.Add(listener.Up.Subscribe([&](ui::PointerEventData&) { jump.JumpIn(); }));

        render::DrawList list;
        const auto updating = loop.AddUpdate([&](const frame::FrameTime& t) {
            canvas.Update(t.deltaTime);
            tweens.Tick(t.deltaTime, t.unscaledDeltaTime);
        });
        const auto drawing = loop.AddLateUpdate([&](const frame::FrameTime&) {
            // Comes before the NeedsDraw test because laying out can itself change what has to be
            // drawn.
            canvas.Layout();
            // Needs both options: --frames 60 with --screenshot saves when the frame count is 60,
            // while --screenshot alone saves nothing.
            const bool shoot = !screenshot.empty() && frames > 0 && loop.Time().frameCount == frames;
            // First of two ways to skip work: here not even the draw list is built. The second,
            // below, builds the list but leaves the window alone if it matches what was last
            // presented. A screenshot frame passes both, so the saved picture is freshly rendered.
            if (!shoot && !canvas.NeedsDraw() && presented.HasPicture()) {
                return;
            }
            canvas.Draw(list);
            if (!shoot && !presented.Differs(list)) {
                return;
            }
            renderer.Clear({0, 0, 0, 1});
            renderer.Render(list);
            if (shoot) {
                // Saved before Present, because SDL does not guarantee the back buffer's contents
                // afterwards.
                window.SaveScreenshot(screenshot);
                std::printf("saved %s\n", screenshot.c_str());
            }
            window.Present();
            // Records the list only once it is on the window, so Differs compares later frames
            // with what is really shown.
            presented.Presented(list);
        });
        frame::SdlRunner runner(
            loop, [&](const SDL_Event& e) { sdlInput.Handle(e); }, [&] { sdlInput.BeginFrame(); });
        runner.Run(frames);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "viewer: %s\n", e.what());
        return 1;
    }
    return 0;
}
