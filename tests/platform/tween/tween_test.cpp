/*
 * Drives tweens with hand-made time steps and checks the values they leave on nodes and variables.
 * A tween is given to the manager, its options are set on the returned handle, and nothing moves
 * until the manager is ticked, so a test can stop at a chosen moment. The expected values follow
 * from the time ticked so far, the duration and the ease. Stop points are often placed slightly
 * past an end, so that rounding in the summed steps cannot leave a tween just short of it.
 */
#include "platform/frame/frame_loop.hpp"
#include "platform/tween/jump_animation.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/ui_tweens.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/node.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform::tween {
namespace {

// Ticks the manager in steps of dt for a total of seconds.
void Tick(TweenManager& m, double seconds, double dt = 0.01)
{
    // Rounded, not truncated: the quotient of two decimal fractions can land just below a whole
    // number, and a step would be lost.
    const int steps = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < steps; ++i) {
        // Scaled and unscaled time get the same step here; the frame loop test is where they
        // differ.
        m.Tick(dt, dt);
    }
}

TEST(Tweens, ScaleFromZeroReachesOneAtItsDurationAndCompletesOnce)
{
    TweenManager m;
    ui::Node view("popup");
    view.SetScale({0, 0});
    int completed = 0;
    auto t = ScaleTo(view, 1, 0.4f);
    t->SetEase(Ease::InOutSine).OnComplete([&] { ++completed; });
    m.Play(t);

    Tick(m, 0.2);
    EXPECT_NEAR(view.Transform().scale.x, 0.5f, 1e-3f) << "sine in-out is half-way at half time";
    Tick(m, 0.19);
    EXPECT_LT(view.Transform().scale.x, 1.0f);
    EXPECT_EQ(completed, 0);
    // Ticked time is now 0.41 s for a 0.4 s tween, so the scale must stop at the end value instead
    // of running past it.
    Tick(m, 0.02);
    EXPECT_FLOAT_EQ(view.Transform().scale.x, 1.0f) << "the exact end state";
    EXPECT_EQ(completed, 1);
    Tick(m, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m.ActiveCount(), 0u);
}

TEST(Tweens, DelayReadsTheStartValueWhenTheTweenStarts)
{
    TweenManager m;
    ui::Node view;
    view.SetAnchoredPosition({0, 0});
    m.Play(AnchorPosYTo(view, 100, 1))->SetDelay(0.5f).SetEase(Ease::Linear);
    Tick(m, 0.3);
    view.SetAnchoredPosition({0, 50}); // moved by something else during the delay
    Tick(m, 0.2);
    // The delay ends at 0.3 + 0.2 = 0.5 s, and this is half of the 1 s tween: 50 + 0.5 x 50 = 75.
    // A start value read at Play would give 50.
    Tick(m, 0.5);
    EXPECT_NEAR(view.Transform().anchoredPosition.y, 75, 1e-3f) << "from 50 (read at start) half-way to 100";
}

TEST(Tweens, LoopsRestartOrGoBackAndForth)
{
    struct Case
    {
        LoopType type;
        int loops;
        double at;
        float expected;
    };
    // At 1.25 s a 1 s loop is a quarter into its second round: Restart gives 0.25, Yoyo runs
    // backwards and gives 0.75. After the end, three Yoyo loops stop at 1, and the endless one at
    // 7.5 s is half-way through a round.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25, 0.25f}, {LoopType::Yoyo, 3, 1.25, 0.75f},
        {LoopType::Yoyo, 2, 5, 0.0f}, // an even number of back-and-forth loops ends at the start
        {LoopType::Yoyo, 3, 5, 1.0f},        {LoopType::Restart, -1, 7.5, 0.5f},
    };
    for (const auto& c : cases) {
        TweenManager m;
        float value = -1;
        int steps = 0;
        m.Value(1, [&](float e) { value = e; })->SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        Tick(m, c.at, 0.05);
        EXPECT_NEAR(value, c.expected, 1e-3f) << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.at;
        // Steps are counted only for rows that have run out; the endless row and those stopped at
        // 1.25 s are left aside.
        if (c.loops > 0 && c.at > c.loops) {
            EXPECT_EQ(steps, c.loops);
        }
    }
}

TEST(Tweens, SequencesAppendJoinWaitAndCallBack)
{
    TweenManager m;
    ui::Node view;
    view.SetScale({1, 1});
    // The fade works on this component's alpha, so the node needs it before the sequence runs.
    view.AddComponent<ui::CanvasGroup>();
    std::vector<std::string> events;
    // A sequence made by the manager is ticked by it without a call to Play.
    auto seq = m.CreateSequence();
    // The joined fade starts with the scaling, not after it, so the length is 1 + 2 = 3 s. The
    // stops below fall at 0.9, 2.0 and 3.05 s.
    seq->AppendInterval(1).Append(ScaleTo(view, 1.5f, 2)).Join(FadeTo(view, 0, 2)).AppendCallback([&] {
        events.push_back("callback");
    });
    seq->OnComplete([&] { events.push_back("done"); });
    Tick(m, 0.9);
    EXPECT_FLOAT_EQ(view.Transform().scale.x, 1) << "the interval comes first";
    Tick(m, 1.1);
    EXPECT_GT(view.Transform().scale.x, 1.0f);
    EXPECT_LT(view.GetComponent<ui::CanvasGroup>()->alpha, 1.0f) << "joined tweens run together";
    Tick(m, 1.05);
    EXPECT_FLOAT_EQ(view.Transform().scale.x, 1.5f);
    EXPECT_FLOAT_EQ(view.GetComponent<ui::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "done"}));
    EXPECT_FLOAT_EQ(seq->Duration(), 3);
}

TEST(Tweens, EndlessSequenceRestartsAndStopsWhereItIsWhenKilled)
{
    TweenManager m;
    ui::Node view;
    view.SetScale({1, 1});
    auto seq = m.CreateSequence();
    seq->AppendInterval(1).Append(ScaleTo(view, 1.5f, 2)).SetLoops(-1);
    Tick(m, 2); // half-way through the first pulse
    const float mid = view.Transform().scale.x;
    EXPECT_GT(mid, 1.0f);
    Tick(m, 2); // one second into the second loop: back in the interval, scaled up from the start again
    // Five seconds in all, which is 2 s into the second 3 s loop: half-way through the pulse
    // again, so the scale is above 1 when the sequence is killed.
    Tick(m, 1);
    EXPECT_GT(view.Transform().scale.x, 1.0f);
    const float before = view.Transform().scale.x;
    seq->Kill();
    Tick(m, 1);
    EXPECT_FLOAT_EQ(view.Transform().scale.x, before) << "a killed tween leaves the object where it was";
    EXPECT_FALSE(seq->IsActive());
}

TEST(Tweens, CancellationTokenAndDestroyedObjectsStopTweens)
{
    TweenManager m;
    bool cancelled = false;
    float value = 0;
    bool completed = false;
    m.Value(1, [&](float e) { value = e; })->CancelWhen([&] { return cancelled; }).OnComplete([&] {
        completed = true;
    });
    Tick(m, 0.5);
    cancelled = true;
    Tick(m, 1);
    // The value is still the one for half time, although another second was ticked after the
    // cancellation.
    EXPECT_NEAR(value, Evaluate(DefaultEase, 0.5f), 1e-3f);
    EXPECT_FALSE(completed) << "cancelled, not completed";

    ui::Node parent;
    ui::Node& view = parent.CreateChild("view");
    auto t = m.Play(ScaleTo(view, 2, 1));
    Tick(m, 0.1);
    view.Destroy();
    Tick(m, 1); // must not touch the freed object (the sanitizers watch)
    EXPECT_FALSE(t->IsActive());

    float v = 0;
    auto k = m.Value(1, [&](float e) { v = e; });
    k->SetEase(Ease::Linear);
    Tick(m, 0.25);
    // Completing takes effect inside the call: the value goes from about 0.25 to 1 with no further
    // tick.
    k->Kill(true);
    EXPECT_FLOAT_EQ(v, 1) << "killing with completion jumps to the end";
}

TEST(Tweens, ShakeStaysWithinItsStrengthAndEndsWhereItStarted)
{
    ShakeSettings settings;
    settings.duration = 0.8f;
    settings.strength = 10;
    settings.vibrato = 10;
    settings.randomness = 90;
    const auto path = ShakePath(settings, 7);
    // 0.8 s at a vibrato of 10 makes 8 points. The loop below leaves out the last one.
    EXPECT_EQ(path.size(), 8u);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_LE(path[i].Length(), 10.0f + 1e-4f);
    }
    EXPECT_LT(path[6].Length(), path[0].Length()) << "fades out";
    EXPECT_EQ(path, ShakePath(settings, 7)) << "the same seed gives the same path";

    TweenManager m;
    ui::Node view;
    view.SetAnchoredPosition({40, 20});
    m.Play(ShakeAnchorPos(view, settings, 7));
    Tick(m, 0.4);
    EXPECT_NE(view.Transform().anchoredPosition, (ui::Vec2{40, 20}));
    // 0.85 s is past the 0.8 s duration, so the position is compared exactly: no offset may remain
    // from the shake.
    Tick(m, 0.45);
    EXPECT_EQ(view.Transform().anchoredPosition, (ui::Vec2{40, 20}));
}

TEST(Tweens, FrameLoopDrivesScaledAndUnscaledTweens)
{
    frame::FrameLoop loop;
    TweenManager m;
    const auto ticking = loop.AddUpdate([&](const frame::FrameTime& t) { m.Tick(t.deltaTime, t.unscaledDeltaTime); });
    float scaled = 0, unscaled = 0;
    m.Value(1, [&](float e) { scaled = e; })->SetEase(Ease::Linear);
    m.Value(1, [&](float e) { unscaled = e; })->SetEase(Ease::Linear).SetUnscaled(true);
    loop.SetTimeScale(0.5);
    // 50 steps of 0.01 s are 0.5 s of real time and, at a time scale of 0.5, 0.25 s of scaled
    // time. With a linear ease over 1 s the values equal those times.
    for (int i = 0; i < 50; ++i) {
        loop.Step(0.01);
    }
    EXPECT_NEAR(scaled, 0.25f, 1e-3f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
}

} // namespace
} // namespace platform::tween

namespace platform::tween {
namespace {

TEST(JumpAnimation, PressFeedbackShrinksOnPressAndComesBackOnRelease)
{
    TweenManager m;
    ui::Node templateObject("button template");
    auto& templ =
        templateObject.AddComponent<JumpAnimation>(m, JumpSettings{0.9f, 0.5f, 0.1f, 0.2f, Ease::Linear, Ease::Linear});
    ui::Node button("button");
    // The button takes over the template's settings. A second copy onto it returns the same
    // component, so references to it stay good.
    JumpAnimation& jump = JumpAnimation::CopyOnto(button, templ);
    EXPECT_EQ(&JumpAnimation::CopyOnto(button, templ), &jump) << "an object keeps the animation it has";
    EXPECT_FLOAT_EQ(jump.settings.pressedScale, 0.9f);

    jump.JumpOut();
    Tick(m, 0.1);
    Tick(m, 0.01);
    EXPECT_FLOAT_EQ(button.Transform().scale.x, 0.9f);
    // The test never adds a canvas group to the button; the animation has to see to it that there
    // is one.
    EXPECT_FLOAT_EQ(button.GetComponent<ui::CanvasGroup>()->alpha, 0.5f);
    jump.JumpIn();
    // Half of the 0.2 s release: from 0.9 back towards 1 gives 0.95.
    Tick(m, 0.1);
    EXPECT_NEAR(button.Transform().scale.x, 0.95f, 1e-3f) << "half-way back";
    jump.JumpOut(); // a new press interrupts the release where it is
    Tick(m, 0.3);
    EXPECT_FLOAT_EQ(button.Transform().scale.x, 0.9f);

    int shakes = 0;
    // Puts the scale back at once, without a tick, so the shake below starts from 1 and not from
    // the pressed state.
    jump.SetInitialState();
    EXPECT_FLOAT_EQ(button.Transform().scale.x, 1);
    jump.Shake([&] { ++shakes; });
    Tick(m, 0.11);
    EXPECT_FLOAT_EQ(button.Transform().scale.x, 0.9f);
    // 0.32 s in all covers the 0.1 s shrink and the 0.2 s return, after which the callback has run
    // exactly once.
    Tick(m, 0.21);
    EXPECT_FLOAT_EQ(button.Transform().scale.x, 1);
    EXPECT_EQ(shakes, 1);
}

} // namespace
} // namespace platform::tween
