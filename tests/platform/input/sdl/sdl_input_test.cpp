/*
 * Feeds hand-built SDL events to an SdlInput and checks both ends of the path: clicks that reach a
 * canvas button through the PointerRouter, and the per-frame record kept in InputState. Layout
 * runs before the first event, so the button already has a place on screen to be hit.
 */
#include "platform/input/sdl/sdl_input.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform::input {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position is written through the member that belongs to the
    // event type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    // Down and up share one id, so they read as the same finger.
    e.tfinger.fingerId = 42;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

TEST(SdlInput, MouseTouchAndBackKeyReachTheCanvasAndTheFrameState)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    ui::Canvas canvas;
    canvas.SetScreenSize({1280, 720});
    ui::Node& n = canvas.Root().CreateChild("button");
    // Anchor and pivot both sit in the top-left corner, so the button covers x 0 to 200 and y 0 to
    // 100 in screen pixels.
    n.SetAnchors({0, 1}, {0, 1});
    n.EditTransform().pivot = {0, 1};
    n.SetSize({300, 150}); // 200 x 100 on screen
    n.AddComponent<ui::Image>();
    int clicks = 0;
    const auto subscription1 = n.AddComponent<ui::Button>().OnClick().Subscribe([&] { ++clicks; });
    canvas.Layout();
    PointerRouter router(canvas);
    InputState state;
    SdlInput input(router, state);
    input.SetWindowSize({1280, 720}, 1);
    int backs = 0;
    const auto subscription2 = input.Back().Subscribe([&] { ++backs; });

    input.BeginFrame();
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
    // SDL numbers the left button 1, while the frame state knows it as button 0.
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 50, 50));
    EXPECT_EQ(clicks, 1);

    input.BeginFrame();
    input.Handle(Finger(SDL_FINGERDOWN, 0.1f, 0.1f)); // (128, 72): inside
    ASSERT_EQ(state.TouchCount(), 1u);
    EXPECT_EQ(state.Touches()[0].position, (Vec2{128, 72}));
    input.Handle(Finger(SDL_FINGERUP, 0.1f, 0.1f));
    EXPECT_EQ(clicks, 2);
    // Half of 1280 by 720 is (640, 360), so the click count has to stay at 2.
    input.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f)); // outside
    input.Handle(Finger(SDL_FINGERUP, 0.5f, 0.5f));
    EXPECT_EQ(clicks, 2);

    input.Handle(Key(SDLK_ESCAPE));
    input.Handle(Key(SDLK_AC_BACK));
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(state.BackKey());
    SDL_Quit();
}

} // namespace
} // namespace platform::input
