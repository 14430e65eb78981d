/*
 * Drives InputState through several frames and checks what a game would read in each. BeginFrame
 * starts a new frame: it clears movement, wheel and button edges and drops ended touches, while
 * held buttons and live touches stay. Events must therefore be fed in after BeginFrame and read
 * before the next one.
 */
#include "platform/input/input_state.hpp"

#include <gtest/gtest.h>

namespace platform::input {
namespace {

TEST(InputState, TouchPhasesMovementAndPinchPerFrame)
{
    InputState in;
    in.BeginFrame();
    in.TouchDown(7, {100, 100});
    in.TouchDown(9, {200, 100});
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(in.PinchDelta(), 0);

    in.BeginFrame();
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Stationary);
    // The distance between the fingers grows from 100 to 120, which gives the pinch delta of 20.
    in.TouchMove(7, {90, 100});
    in.TouchMove(9, {210, 100});
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.Touches()[0].deltaPosition, (Vec2{-10, 0}));
    EXPECT_FLOAT_EQ(in.PinchDelta(), 20) << "fingers 10 px apart each: the pinch opens by 20";

    in.BeginFrame();
    EXPECT_EQ(in.Touches()[1].deltaPosition, (Vec2{0, 0}));
    // The last argument marks the touch as cancelled. It stays listed with that phase until the
    // next BeginFrame.
    in.TouchUp(9, {210, 100}, true);
    EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Canceled);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 1u) << "ended touches leave on the next frame";
    EXPECT_FLOAT_EQ(in.PinchDelta(), 0);
}

TEST(InputState, MouseButtonEdgesLastOneFrame)
{
    InputState in;
    in.BeginFrame();
    in.MouseButton(0, true);
    in.MouseWheel(1.5f);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FLOAT_EQ(in.MouseWheel(), 1.5f);
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FLOAT_EQ(in.MouseWheel(), 0);
    in.MouseButton(0, false);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    // A button that was not pressed reads as up.
    EXPECT_FALSE(in.GetMouseButton(3));
}

} // namespace
} // namespace platform::input
