// Touch and mouse input over the frame's raw pointer state and a hand-set game clock.
#include "app/input/gameplay_focus_installer.hpp"
#include "app/input/input_manager.hpp"
#include "app/input/mouse_input.hpp"
#include "app/input/touch_input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace app::input;
using platform::input::InputState;
using platform::ui::Vec2;

struct Pointer
{
    // The state and the clock are declared before the two inputs because both inputs are
    // constructed from them. Touch and mouse therefore read the same frame, and one scripted event
    // sequence can be checked against both.
    InputState state;
    platform::frame::FrameTime time;
    TouchInput touch{state, time};
    MouseInput mouse{state, time};

    // One frame at the given game time: the platform's events of the frame, then the tick.
    void Frame(double at, const std::function<void(InputState&)>& events = nullptr)
    {
        // Events are fed after the frame begins and before either tick, so both inputs see them as
        // belonging to this frame.
        state.BeginFrame();
        if (events) {
            events(state);
        }
        // The clock is moved before the ticks, because a press is timed by the game time the input
        // reads while ticking.
        time.time = at;
        touch.Tick();
        mouse.Tick();
    }
    // Presses and releases in two frames 0.01 seconds apart, with finger 1 and mouse button 0
    // together, so a single call gives both devices the same tap. The mouse is moved before its
    // button goes down so that the press lands at the wanted place.
    void Tap(double at, Vec2 where)
    {
        Frame(at, [&](InputState& s) {
            s.TouchDown(1, where);
            s.MouseMove(where);
            s.MouseButton(0, true);
        });
        Frame(at + 0.01, [&](InputState& s) {
            s.TouchUp(1, where);
            s.MouseButton(0, false);
        });
    }
};

// One second press: where it lands, how many seconds after the first press it comes, and whether
// each device should count the two as a pair.
struct DoubleTapRow
{
    Vec2 second;
    double after;
    bool touchPairs;
    bool mousePairs;
};

TEST(PointerInput, DoubleTapsPairStrictlyWithinTheDelayAndTheThreshold)
{
    // The first tap is at (100, 100). In the first row the second lands 10 away on both axes, so
    // 10 * 10 + 10 * 10 = 200: under the touch limit of 24 * 24 = 576 but over the mouse limit of
    // 12 * 12 = 144, and only touch pairs. A distance equal to the limit does not pair.
    const DoubleTapRow rows[] = {
        {{110, 110}, 0.2, true, false},  // squared distance 200
        {{130, 100}, 0.2, false, false}, // 900
        {{124, 100}, 0.2, false, false}, // exactly 24 pixels
        {{111, 100}, 0.2, true, true},   // 121, under the mouse's 144
        {{112, 100}, 0.2, true, false},  // exactly 12 pixels
        {{100, 100}, 0.3, false, false}, // exactly the delay
        {{100, 100}, 0.29, true, true},
    };
    for (const auto& row : rows) {
        Pointer p;
        // Times whose float differences are exact: a second tap 0.3 seconds later is exactly the delay.
        p.Tap(0.5, {100, 100});
        // The delay runs from press to press. The first press is at 0.5 and its release at 0.51,
        // so the 0.3 row would be only 0.29 from the release and would pair if that were the
        // start. The second press uses finger 2, so pairing does not depend on the finger's id.
        p.Frame(0.5 + row.after, [&](InputState& s) {
            s.TouchDown(2, row.second);
            s.MouseMove(row.second);
            s.MouseButton(0, true);
        });
        EXPECT_EQ(p.touch.IsDoubleTap(), row.touchPairs) << row.second.x << "," << row.second.y << " " << row.after;
        EXPECT_EQ(p.mouse.IsDoubleTap(), row.mousePairs) << row.second.x << "," << row.second.y << " " << row.after;
        p.Frame(0.5 + row.after + 0.01);
        EXPECT_FALSE(p.touch.IsDoubleTap()) << "set for exactly one tick";
        EXPECT_FALSE(p.mouse.IsDoubleTap());
    }
}

// Presses come at 1.0, 1.1 and 1.2, each well within the delay of the one before. The second
// completes a pair and uses it up, so the third must not pair with the second.
TEST(PointerInput, ThreeQuickTapsGiveOneDoubleTapOnTheSecond)
{
    Pointer p;
    int pairs = 0;
    for (int i = 0; i < 3; ++i) {
        p.Frame(1.0 + 0.1 * i, [](InputState& s) { s.TouchDown(1, {50, 50}); });
        pairs += p.touch.IsDoubleTap() ? 1 : 0;
        // The total alone would also be 1 if the pair were reported on the third tap, so the
        // second is checked by itself.
        if (i == 1) {
            EXPECT_TRUE(p.touch.IsDoubleTap());
        }
        p.Frame(1.05 + 0.1 * i, [](InputState& s) { s.TouchUp(1, {50, 50}); });
    }
    EXPECT_EQ(pairs, 1);
    // The third tap started a new pair: a fourth right after completes it.
    p.Frame(1.35, [](InputState& s) { s.TouchDown(1, {50, 50}); });
    EXPECT_TRUE(p.touch.IsDoubleTap());
}

// Down, held and up are separate phases: a touch is down in the frame it begins, held in later
// frames and up in the frame it ends. No row expects two of them at once.
TEST(PointerInput, TouchIndicesAndPhases)
{
    struct Row
    {
        const char* name;
        std::function<void(Pointer&)> setUp;
        int index;
        bool down, held, up;
    };
    // Builds a setup that presses the given number of fingers, with ids from 0, and then runs an
    // empty frame so that they have passed from down to held. The count is captured by value
    // because the returned function runs after this call has ended.
    const auto fingers = [](int count) {
        return [count](Pointer& p) {
            p.Frame(1.0, [&](InputState& s) {
                for (int i = 0; i < count; ++i) {
                    s.TouchDown(i, {10.0f * i, 0});
                }
            });
            p.Frame(1.1);
        };
    };
    const Row rows[] = {
        {"first frame", [](Pointer& p) { p.Frame(1.0, [](InputState& s) {
                                             // The finger's id is 1 but the row asks for index 0:
                                             // an index is the place among the current touches,
                                             // not the platform's id.
                                             s.TouchDown(1, {5, 5});
                                         }); }, 0, true, false,
         false},
        {"held", fingers(1), 0, false, true, false},
        {"second finger held", fingers(2), 1, false, true, false},
        {"second finger absent", fingers(1), 1, false, false, false},
        {"third finger never served", fingers(3), 2, false, false, false},
        {"negative index", fingers(2), -1, false, false, false},
        {"lifted", [fingers](Pointer& p) { fingers(1)(p), p.Frame(1.2, [](InputState& s) {
                                               s.TouchUp(0, {0, 0});
                                           }); },
         0, false, false, true},
        {"cancelled",
         [fingers](Pointer& p) { fingers(1)(p), p.Frame(1.2, [](InputState& s) {
                                     // A touch the platform cancels ends like a lifted one, so
                                     // callers waiting for the release still get it.
                                     s.TouchUp(0, {0, 0}, true);
                                 }); }, 0,
         false, false, true},
    };
    for (const auto& row : rows) {
        Pointer p;
        row.setUp(p);
        EXPECT_EQ(p.touch.IsButtonDown(row.index), row.down) << row.name;
        EXPECT_EQ(p.touch.IsButton(row.index), row.held) << row.name;
        EXPECT_EQ(p.touch.IsButtonUp(row.index), row.up) << row.name;
    }
}

TEST(PointerInput, PinchIsTheChangeOfDistanceBetweenTheFirstTwoTouches)
{
    struct Row
    {
        const char* name;
        std::function<void(InputState&)> move;
        int fingers;
        float pinch;
    };
    // The fingers start at x 100 and 200, a distance of 100. Moving to 90 and 210 makes it 120, a
    // pinch of 20; moving to 105 and 195 makes it 90, a pinch of -10.
    const Row rows[] = {
        {"apart by ten each",
         [](InputState& s) {
             s.TouchMove(0, {90, 100}), s.TouchMove(1, {210, 100});
         },
         2, 20},
        {"together by five each",
         [](InputState& s) {
             s.TouchMove(0, {105, 100}), s.TouchMove(1, {195, 100});
         },
         2, -10},
        {"at rest", [](InputState&) {}, 2, 0},
        {"one finger",
         [](InputState& s) {
             s.TouchMove(0, {150, 170});
         },
         1, 0},
    };
    for (const auto& row : rows) {
        Pointer p;
        p.Frame(1.0, [&](InputState& s) {
            s.TouchDown(0, {100, 100});
            if (row.fingers > 1) {
                s.TouchDown(1, {200, 100});
            }
        });
        p.Frame(1.1, row.move);
        EXPECT_FLOAT_EQ(p.touch.PinchScroll(), row.pinch) << row.name;
        // A pinch is reported exactly when the distance changed, so two resting fingers are no
        // pinch.
        EXPECT_EQ(p.touch.IsPinch(), row.pinch != 0) << row.name;
    }
}

TEST(PointerInput, PositionFollowsTouchZeroOnlyWithOneOrTwoFingers)
{
    Pointer p;
    p.Frame(1.0, [](InputState& s) { s.TouchDown(0, {10, 20}); });
    p.Frame(1.1, [](InputState& s) { s.TouchMove(0, {15, 25}); });
    EXPECT_EQ(p.touch.Position(), (Vector3{15, 25, 0}));
    EXPECT_EQ(p.touch.DeltaPosition(), (Vector3{5, 5, 0}));
    EXPECT_EQ(p.touch.DeltaPositionIndex(0), (Vector3{5, 5, 0}));
    p.Frame(1.2, [](InputState& s) { s.TouchUp(0, {15, 25}); });
    p.Frame(1.3);
    // With no finger left the movement falls to zero, while the position stays where the last
    // touch was.
    EXPECT_EQ(p.touch.DeltaPosition(), Vector3{});
    EXPECT_EQ(p.touch.Position(), (Vector3{15, 25, 0}));

    p.Frame(1.4, [](InputState& s) {
        for (int i = 0; i < 3; ++i) {
            s.TouchDown(i, {100.0f + i, 100});
        }
    });
    // Touch 0 moves far, yet with three fingers down neither the position nor the movement follows
    // it. The position is still the one from the earlier single touch.
    p.Frame(1.5, [](InputState& s) { s.TouchMove(0, {300, 300}); });
    EXPECT_EQ(p.touch.Position(), (Vector3{15, 25, 0}));
    EXPECT_EQ(p.touch.DeltaPosition(), Vector3{});
}

TEST(PointerInput, MouseReportsItsWholePositionFirstAndTheWheelAsPinch)
{
    Pointer p;
    p.Frame(1.0, [](InputState& s) { s.MouseMove({300, 200}); });
    // There is no earlier position to compare with, so the first movement is measured from zero
    // and equals the whole position.
    EXPECT_EQ(p.mouse.DeltaPosition(), (Vector3{300, 200, 0}));
    EXPECT_FALSE(p.mouse.IsPinch());
    p.Frame(1.1, [](InputState& s) {
        s.MouseMove({310, 190});
        s.MouseWheel(-1.5f);
        s.MouseButton(1, true);
    });
    EXPECT_EQ(p.mouse.DeltaPosition(), (Vector3{10, -10, 0}));
    // The mouse has one pointer, so the index makes no difference here.
    EXPECT_EQ(p.mouse.DeltaPositionIndex(3), (Vector3{10, -10, 0}));
    EXPECT_TRUE(p.mouse.IsPinch());
    EXPECT_FLOAT_EQ(p.mouse.PinchScroll(), -1.5f * MouseInput::PinchPixelsPerWheelNotch);
    EXPECT_TRUE(p.mouse.IsButtonDown(1));
    // An empty frame ends the wheel's pinch, but the button stays held because no release has
    // arrived.
    p.Frame(1.2);
    EXPECT_TRUE(p.mouse.IsButton(1));
    EXPECT_FALSE(p.mouse.IsPinch());
}

TEST(GameplayFocusInstaller, BindsTheMouseOnADesktopWithoutTouchAndTicksOnlyAnActiveInput)
{
    // The mouse is chosen only for a desktop with a touch count of zero; either condition failing
    // gives touch.
    EXPECT_EQ(ChoosePointerDevice(true, 0), PointerDevice::Mouse);
    EXPECT_EQ(ChoosePointerDevice(true, 1), PointerDevice::Touch);
    EXPECT_EQ(ChoosePointerDevice(false, 0), PointerDevice::Touch);

    for (const auto device : {PointerDevice::Mouse, PointerDevice::Touch}) {
        InputState state;
        platform::frame::FrameTime time;
        platform::di::Container container;
        GameplayFocusInstaller installer(state, time, device);
        container.Install(installer);
        auto manager = container.Resolve<InputManager>();
        // The manager and the container must share one input object, or switching it off through
        // one would not be seen by the other.
        ASSERT_EQ(manager->Input(), container.Resolve<IInput>());
        EXPECT_EQ(dynamic_cast<MouseInput*>(manager->Input().get()) != nullptr, device == PointerDevice::Mouse);

        // Both devices get the same point, so the expectations below hold whichever one was bound.
        state.MouseMove({40, 30});
        state.TouchDown(0, {40, 30});
        manager->Input()->SetIsActive(false);
        manager->Update();
        EXPECT_EQ(manager->Input()->Position(), Vector3{});
        manager->Input()->SetIsActive(true);
        // No new frame has begun, so the events given before the input was switched on are still
        // there to be read by this update.
        manager->Update();
        EXPECT_EQ(manager->Input()->Position(), (Vector3{40, 30, 0}));
    }
}

} // namespace
