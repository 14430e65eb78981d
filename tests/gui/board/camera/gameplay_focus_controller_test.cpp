// The board camera driven as the game screen and the pointer drive it: the transition rules, must-finish, the
// pinch, the step zoom, the reset, the shake, the auto focus and the switched-off controller.
#include "camera_rig.hpp"
#include "gui/board/camera/board_pan.hpp"
#include "platform/ui/image.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gui::camera::test {
namespace {

// The table row for one state: the types it may be left for, and whether its effect has to end
// first.
GameplayStateTransitionSettings Row(std::initializer_list<T> to, bool mustFinish = false)
{
    return {Mask(to), mustFinish};
}

TEST(GameplayFocusControllerTest, APressPassesThroughMoveAndTheMachineIsBackAtRestInTheSameFrame)
{
    CameraRig rig;
    EXPECT_EQ(rig.State(), T::Idle) << "a new machine starts at rest";
    rig.input->down = true;
    rig.Frame();
    EXPECT_EQ(rig.State(), T::Idle);
    EXPECT_TRUE(rig.pan.enabled) << "hand panning stays on";
}

TEST(GameplayFocusControllerTest, RequestsFollowTheTransitionTable)
{
    struct Case
    {
        const char* name;
        SettingsSpec spec;
        std::function<void(CameraRig&)> act;
        T expected;
    };
    SettingsSpec idleKeepsItself;
    // At rest only Idle and Reset are allowed, so the shake request is turned down and the machine
    // stays where it is.
    idleKeepsItself.rows = {{T::Idle, Row({T::Idle, T::Reset})}};
    SettingsSpec noWayOut;
    // A shake that may be left only for Reset. Once its effect is over it wants Idle, is refused,
    // and so remains the current state.
    noWayOut.rows = {{T::GameShake, Row({T::Reset})}};
    SettingsSpec noAutoFocus;
    noAutoFocus.autoFocus = false;
    const std::vector<Case> cases{
        {"a state refuses a type outside its mask", idleKeepsItself,
         [](CameraRig& r) { r.controller->Shake(GameShakeType::BarbariansAttak); }, T::Idle},
        {"a state whose mask lacks Idle stays after its effect", noWayOut,
         [](CameraRig& r) {
             r.controller->Shake(GameShakeType::BarbariansAttak);
             r.Frames(0.2);
         },
         T::GameShake},
        {"without auto focus the request finds no state", noAutoFocus,
         [](CameraRig& r) {
             r.controller->ChangeAutoFocus(platform::ui::Vec2{10, -10}, GameAutoFocusType::Raid);
         },
         T::Idle},
        {"reset is left for Idle whatever its mask", noWayOut,
         [](CameraRig& r) {
             r.controller->ChangeFocus(T::Reset);
             r.Frame();
         },
         T::Idle},
    };
    for (const auto& c : cases) {
        // Each case gets its own rig, so neither the state nor the settings of one case carry over
        // into the next.
        CameraRig rig(c.spec);
        c.act(rig);
        EXPECT_EQ(rig.State(), c.expected) << c.name;
    }
}

TEST(GameplayFocusControllerTest, AMustFinishStateRefusesEveryRequestUntilItsEffectHasEnded)
{
    SettingsSpec spec;
    // The mask allows the very types requested below, so only the must-finish flag can be what
    // turns them down.
    spec.rows = {{T::GameShake, Row({T::Idle, T::Move, T::Reset}, true)}};
    spec.shakes.defaultData = ShakeProfileSettings{.Duration = 0.5f, .Strength = 10};
    CameraRig rig(spec);
    rig.controller->Shake(GameShakeType::BarbariansAttak);
    rig.input->down = true;
    rig.Frame();
    // Asked directly after one frame, about 0.017 of the 0.5 seconds into the shake, so the effect
    // is certainly still running.
    rig.controller->ChangeFocus(T::Reset);
    EXPECT_EQ(rig.State(), T::GameShake) << "the press and the reset are dropped while it shakes";
    rig.Frames(0.6);
    EXPECT_EQ(rig.State(), T::Idle) << "done, it hands over";
    EXPECT_EQ(rig.shaker.Transform().anchoredPosition, (platform::ui::Vec2{0, 0})) << "the shake ends in place";
}

TEST(GameplayFocusControllerTest, AShakeWithNothingToShakeEndsAtOnce)
{
    CameraRig rig;
    // The rig registered this one node, so the list of things to shake is now empty.
    rig.controller->RemoveElementToShake(rig.shaker);
    rig.controller->RemoveElementToShake(rig.shaker); // not there: nothing happens
    rig.controller->Shake(GameShakeType::BarbariansAttak);
    // The state is entered even with nothing to move; it is the next tick that finds it finished
    // and hands over to Idle.
    EXPECT_EQ(rig.State(), T::GameShake);
    rig.Frame();
    EXPECT_EQ(rig.State(), T::Idle);
}

TEST(GameplayFocusControllerTest, ThePinchFollowsTheFingersWithinTheFirstAndLastSteps)
{
    struct Case
    {
        float start;
        float pinch;
        float expected;
    };
    // The first row stays between the steps and follows the fingers. The second would pass 1 and
    // is held at the last step, the third would fall below 0.25 and is held at the first. The
    // fourth shows that a pinch without movement keeps the scale but still enters Zoom.
    for (const auto& c : std::vector<Case>{{0.5f, 10, 0.6f}, {0.9f, 500, 1.0f}, {0.3f, -500, 0.25f}, {0.5f, 0, 0.5f}}) {
        CameraRig rig;
        rig.content.SetScale({c.start, c.start});
        rig.input->pinch = true;
        rig.input->pinchScroll = c.pinch;
        rig.input->held = true;
        rig.Frame();
        EXPECT_FLOAT_EQ(rig.Scale(), c.expected) << c.start << " pinched by " << c.pinch;
        EXPECT_FLOAT_EQ(rig.content.Transform().scale.y, c.expected);
        EXPECT_EQ(rig.State(), T::Zoom);
        EXPECT_FALSE(rig.pan.enabled) << "no hand panning while pinching";
        // The pinch event was cleared at the end of the previous frame, so here only the held
        // finger keeps the state from leaving.
        rig.Frame();
        EXPECT_EQ(rig.State(), T::Zoom) << "a finger still rests on the screen";
        rig.input->held = false;
        rig.Frame();
        EXPECT_EQ(rig.State(), T::Idle) << "leaves in the frame the last finger lifts";
        EXPECT_TRUE(rig.pan.enabled);
    }
}

TEST(GameplayFocusControllerTest, DoubleTapsCycleThroughTheZoomSteps)
{
    CameraRig rig;
    rig.content.SetScale({0.25f, 0.25f});
    // The middle of the 1920 x 1080 viewport, so the taps change the scale without pulling the
    // board to one side.
    const platform::ui::Vec2 centre{960, 540};
    std::vector<float> seen;
    for (int tap = 0; tap < 4; ++tap) {
        rig.input->doubleTap = true;
        rig.input->position = {centre.x, centre.y, 0};
        rig.Frame();
        EXPECT_EQ(rig.State(), T::StepZoom);
        // Long enough for the step to finish, so the next tap starts from rest and from an exact
        // step.
        rig.Frames(0.6);
        EXPECT_EQ(rig.State(), T::Idle);
        seen.push_back(rig.Scale());
    }
    // Compared exactly, not within a tolerance: each glide has to land on the step itself. Four
    // taps over three steps also show the wrap from 1 back to 0.25.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.25f, 0.5f})) << "from 1 the next step is the first";
}

TEST(GameplayFocusControllerTest, AStepZoomTowardsAnEdgeStopsWhereTheBoardStillCoversTheView)
{
    struct Case
    {
        platform::ui::Vec2 tap;
        float startScale;
        // The tap is measured down from the upper-left corner, the content's position up from the
        // centre. A tap at 1000, 600 lies 40 right of and 60 below the centre, and the content
        // moves by -40 and 60. The board point there was 80 right of the board's centre at full
        // size, so at scale 1 it appears at -40 + 80 = 40, still under the finger. The corner tap
        // would need 960 and -540 and is held at 540 and -460.
        platform::ui::Vec2 expected;
    };
    // At 1 the 3000 x 2000 board exceeds the 1920 x 1080 view by 540 and 460 each way; at 0.5 it is narrower.
    const std::vector<Case> cases{
        {{0, 0}, 0.5f, {540, -460}},    // the upper-left corner tapped: as far as the bounds allow
        {{1000, 600}, 0.5f, {-40, 60}}, // near the centre: the content moves the point towards it
        {{1900, 1000}, 0.25f, {0, 0}},  // to 0.5, smaller than the view: it stays centred
    };
    for (const auto& c : cases) {
        CameraRig rig;
        rig.content.SetScale({c.startScale, c.startScale});
        rig.input->doubleTap = true;
        rig.input->position = {c.tap.x, c.tap.y, 0};
        rig.Frame();
        rig.Frames(0.6);
        EXPECT_NEAR(rig.Position().x, c.expected.x, 0.5f) << c.tap.x << "," << c.tap.y;
        EXPECT_NEAR(rig.Position().y, c.expected.y, 0.5f) << c.tap.x << "," << c.tap.y;
    }
}

TEST(GameplayFocusControllerTest, ResetCentresTheBoardAtTheSmallestStepFromAnywhere)
{
    CameraRig rig;
    rig.content.SetScale({0.8f, 0.8f});
    rig.content.SetAnchoredPosition({300, -120});
    rig.controller->ChangeFocus(T::Reset);
    // Checked before any frame has run: the reset takes effect on entry, without a glide. The tick
    // below is needed only to leave the state.
    EXPECT_EQ(rig.Position(), (platform::ui::Vec2{0, 0}));
    EXPECT_EQ(rig.Scale(), 0.25f);
    rig.Frame();
    EXPECT_EQ(rig.State(), T::Idle);
}

TEST(GameplayFocusControllerTest, AnAutoFocusGlidesToTheBoardPointAndEndsAtRest)
{
    struct Case
    {
        const char* name;
        float from;
        float zoom;
        platform::ui::Vec2 end;
    };
    // A point 200 right of and 100 below the board's centre (board positions grow up from the upper-left).
    const Case cases[] = {
        {"at one scale", 1.0f, 1.0f, {-200, 100}},
        {"while it zooms in, the point ends on the centre at the new scale", 0.25f, 1.0f, {-200, 100}},
        {"a board that fits the view whole stays centred", 1.0f, 0.5f, {0, 0}},
    };
    for (const auto& c : cases) {
        SettingsSpec spec;
        // The default entry has to be filled before its zoom and move settings can be reached
        // through it.
        spec.focus.defaultData = GameFocusStateSettings{};
        spec.focus.defaultData->ZoomSettings = {false, c.zoom, 0.5f, 0, platform::tween::Ease::InOutSine};
        spec.focus.defaultData->MoveSettings = {0.5f, 0, platform::tween::Ease::InOutSine};
        CameraRig rig(spec);
        rig.content.SetScale({c.from, c.from});
        // The content's centre is at 1500, -1000 in these coordinates, so the point is off by 200
        // and -100. To bring it to the middle at scale 1 the content moves by the opposite, -200
        // and 100. At 0.5 the board measures 1500 x 1000, less than the view both ways, so there
        // is no room to move and it stays at 0, 0.
        rig.controller->ChangeAutoFocus(platform::ui::Vec2{1700, -1100}, GameAutoFocusType::OpponentBuilt);
        EXPECT_EQ(rig.State(), T::GameFocus) << c.name;
        EXPECT_FALSE(rig.pan.enabled) << c.name;
        rig.Frames(0.3);
        EXPECT_EQ(rig.State(), T::GameFocus) << c.name << ": still gliding";
        rig.Frames(0.4);
        EXPECT_EQ(rig.State(), T::Idle) << c.name;
        EXPECT_NEAR(rig.Position().x, c.end.x, 0.5f) << c.name;
        EXPECT_NEAR(rig.Position().y, c.end.y, 0.5f) << c.name;
        EXPECT_FLOAT_EQ(rig.Scale(), c.zoom) << c.name;
        EXPECT_TRUE(rig.pan.enabled) << c.name;
    }
}

// Offered places too close together for a finger: the board zooms in to the first step at which they stand apart,
// no further than the bound it is given, and never out.
TEST(GameplayFocusControllerTest, ZoomingInForPlacesTakesTheFirstStepThatIsNearEnough)
{
    // An infinite bound never limits the zoom, which leaves the choice to the steps alone.
    constexpr float Unbound = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        float from;
        float atLeast;
        float atMost;
        float expected;
    };
    const Case cases[] = {
        {"between two steps: the next one up", 0.25f, 0.42f, Unbound, 0.5f},
        {"exactly a step", 0.25f, 0.5f, Unbound, 0.5f},
        {"beyond the last step: as far as it goes", 0.25f, 3.0f, Unbound, 1.0f},
        {"already nearer than needed: it stays", 1.0f, 0.42f, Unbound, 1.0f},
        {"already at the step: it stays", 0.5f, 0.42f, Unbound, 0.5f},
        {"the step lies past the bound: the bound", 0.25f, 0.42f, 0.36f, 0.36f},
        {"the bound lies past the step: the step", 0.25f, 0.42f, 0.8f, 0.5f},
        {"already past the bound: it stays", 0.4f, 0.42f, 0.36f, 0.4f},
    };
    for (const auto& c : cases) {
        CameraRig rig;
        rig.content.SetScale({c.from, c.from});
        // The target is the first step that reaches the wanted scale, or the last step if none
        // does, cut down to the bound. From 0.25 with 0.42 wanted the step is 0.5, and a bound of
        // 0.36 makes it 0.36. From 0.4 the same target would mean zooming out, so nothing happens.
        rig.controller->ZoomInAtLeast(c.atLeast, platform::ui::Vec2{1700, -1100}, c.atMost);
        // A board that stays as it is must not enter the focus state at all, not even for a glide
        // of no length.
        const bool glides = c.expected > c.from;
        EXPECT_EQ(rig.State(), glides ? T::GameFocus : T::Idle) << c.name;
        rig.Frames(1.0);
        EXPECT_EQ(rig.State(), T::Idle) << c.name;
        EXPECT_FLOAT_EQ(rig.Scale(), c.expected) << c.name;
    }
}

// The HUD's controls lie above the board: a press on one is the control's, and neither it, its release nor a
// second press there (a double tap) moves or zooms the board or cuts short a glide the game started.
TEST(GameplayFocusControllerTest, APressOnAControlAboveTheBoardLeavesTheCameraAlone)
{
    struct Case
    {
        const char* name;
        platform::ui::Vec2 at;
        bool doubleTap;
        bool boardTakesIt;
    };
    const platform::ui::Vec2 onTheBoard{100, 100};
    // The HUD node is 400 x 200 around the middle of the canvas, so this point falls on it, while
    // 100, 100 meets only the board's viewport.
    const platform::ui::Vec2 onTheHud{960, 540};
    const Case cases[] = {
        {"a press on the board cuts the glide short", onTheBoard, false, true},
        {"a double tap on the board steps the zoom", onTheBoard, true, true},
        {"a press on a control lets the glide end", onTheHud, false, false},
        {"a double tap on a control zooms nothing", onTheHud, true, false},
    };
    for (const auto& c : cases) {
        SettingsSpec spec;
        spec.focus.defaultData = GameFocusStateSettings{};
        spec.focus.defaultData->ZoomSettings = {false, 1.0f, 0.5f, 0, platform::tween::Ease::InOutSine};
        spec.focus.defaultData->MoveSettings = {0.5f, 0, platform::tween::Ease::InOutSine};
        CameraRig rig(spec);
        rig.viewport.AddComponent<platform::ui::Image>();
        // Created after the viewport under the same root, which puts it above the board.
        auto& hud = rig.canvas.Root().CreateChild("hud");
        hud.SetSize({400, 200});
        hud.AddComponent<platform::ui::Image>();
        // The rig laid out its canvas before this node existed, so the layout has to run again
        // before a press can be placed on it.
        rig.canvas.Layout();
        rig.content.SetScale({1, 1});
        rig.controller->ChangeAutoFocus(platform::ui::Vec2{1700, -1100}, GameAutoFocusType::OpponentBuilt);
        // A fifth of the 0.5 second glide, so the press arrives while the board is still well
        // short of its end.
        rig.Frames(0.1);
        rig.input->position = {c.at.x, c.at.y, 0};
        rig.input->down = true;
        rig.input->doubleTap = c.doubleTap;
        rig.input->held = true;
        rig.Frame();
        // Kept now and checked later, because the press and the release can each change the state
        // within their own frame.
        const T pressed = rig.State();
        rig.input->held = false;
        rig.input->up = true;
        rig.Frame();
        const T released = rig.State();
        rig.Frames(1.0);
        EXPECT_EQ(rig.State(), T::Idle) << c.name;
        if (c.boardTakesIt) {
            EXPECT_EQ(pressed, c.doubleTap ? T::StepZoom : T::Idle) << c.name;
            // The full glide would end at x = -200. A press stops it on the way there. A double
            // tap at scale 1, the last step, goes on to 0.25, where the 750 unit wide board fits
            // the view and is centred at x = 0.
            EXPECT_GT(std::abs(rig.Position().x + 200), 1.0f) << c.name << ": the glide was cut short";
        } else {
            EXPECT_EQ(pressed, T::GameFocus) << c.name;
            EXPECT_EQ(released, T::GameFocus) << c.name << ": the release asked for rest";
            EXPECT_NEAR(rig.Position().x, -200, 0.5f) << c.name;
            EXPECT_NEAR(rig.Position().y, 100, 0.5f) << c.name;
            EXPECT_FLOAT_EQ(rig.Scale(), 1.0f) << c.name;
        }
    }
}

TEST(GameplayFocusControllerTest, TheTurnKindsGlideBackToTheCentreWhateverThePoint)
{
    for (const auto type : {GameAutoFocusType::OpponentTurn, GameAutoFocusType::PlayerTurn}) {
        SettingsSpec spec;
        spec.focus.defaultData = GameFocusStateSettings{};
        spec.focus.defaultData->ZoomSettings = {false, 1.0f, 0.5f, 0, platform::tween::Ease::InOutSine};
        spec.focus.defaultData->MoveSettings = {0.5f, 0, platform::tween::Ease::InOutSine};
        CameraRig rig(spec);
        rig.content.SetScale({1, 1});
        // Starts away from both possible ends, so a board that did not move would fail as well.
        // Following the point would end at -200, 100; ending at 0, 0 shows that the point was
        // ignored.
        rig.content.SetAnchoredPosition({300, -200});
        rig.controller->ChangeAutoFocus(platform::ui::Vec2{1700, -1100}, type);
        rig.Frames(0.7);
        EXPECT_EQ(rig.State(), T::Idle);
        EXPECT_NEAR(rig.Position().x, 0, 0.5f) << contract::enum_name(type);
        EXPECT_NEAR(rig.Position().y, 0, 0.5f) << contract::enum_name(type);
    }
}

TEST(GameplayFocusControllerTest, ASecondAutoFocusReplacesTheFirstOrIsDroppedAsTheTableSays)
{
    for (bool mustFinish : {false, true}) {
        SettingsSpec spec;
        // GameFocus may follow itself in both rounds, so the must-finish flag alone decides
        // whether the second request gets through.
        spec.rows = {{T::GameFocus, Row({T::Idle, T::GameFocus}, mustFinish)}};
        spec.focus.defaultData = GameFocusStateSettings{};
        spec.focus.defaultData->ZoomSettings = {false, 1.0f, 0.5f, 0, platform::tween::Ease::Linear};
        spec.focus.defaultData->MoveSettings = {0.5f, 0, platform::tween::Ease::Linear};
        CameraRig rig(spec);
        rig.content.SetScale({1, 1});
        rig.controller->ChangeAutoFocus(platform::ui::Vec2{1700, -1100}, GameAutoFocusType::OpponentBuilt);
        rig.Frames(0.25);
        // Sent halfway through the first glide. This point lies 200 left of the board's centre,
        // the first 200 right, so the sign of the final x tells which request won.
        rig.controller->ChangeAutoFocus(platform::ui::Vec2{1300, -900}, GameAutoFocusType::Raid);
        rig.Frames(1.0);
        EXPECT_EQ(rig.State(), T::Idle);
        const float x = mustFinish ? -200.0f : 200.0f;
        EXPECT_NEAR(rig.Position().x, x, 0.5f) << (mustFinish ? "the second is dropped" : "the second wins");
    }
}

TEST(GameplayFocusControllerTest, SwitchedOffItReadsNoInputButRequestsStillPlayAndRestWaitsForTheSwitch)
{
    CameraRig rig;
    rig.controller->SetActive(false);
    // Set to zero after the switch, so that only reads made while the controller is off are
    // counted.
    rig.input->queries = 0;
    rig.input->down = true;
    rig.Frame();
    EXPECT_EQ(rig.input->queries, 0) << "no input is read";
    rig.controller->Shake(GameShakeType::BarbariansAttak);
    // The rig advances the tweens itself, so the shake plays out although the controller ignores
    // its tick.
    rig.Frames(0.2);
    EXPECT_EQ(rig.State(), T::GameShake) << "done shaking, but only the tick lets it rest";
    rig.controller->SetActive(true);
    rig.Frame();
    EXPECT_EQ(rig.State(), T::Idle);
}

TEST(GameplayFocusControllerTest, WithoutABoardEveryCallIsHarmless)
{
    platform::tween::TweenManager tweens;
    // Built without the rig, because the rig hands over a board at once. With no control element
    // there is no machine to take the requests, and the calls must simply return.
    GameplayFocusController controller(SettingsSpec{}.Make(), tweens);
    controller.SetInput(std::make_shared<FakeInput>());
    controller.ChangeFocus(T::Reset);
    controller.ChangeAutoFocus(platform::ui::Vec2{1, 1}, GameAutoFocusType::Raid);
    controller.Shake(GameShakeType::BarbariansAttak);
    controller.Tick();
    EXPECT_EQ(controller.StateMachine(), nullptr);
}

TEST(GameplayFocusControllerTest, TheSameBoardHandedOverAgainGivesAFreshMachineAtRest)
{
    CameraRig rig;
    rig.controller->Shake(GameShakeType::BarbariansAttak);
    ASSERT_EQ(rig.State(), T::GameShake);
    // Handed over in the middle of a shake, so there is a running effect belonging to the machine
    // being replaced.
    rig.controller->SetControlElement(rig.content);
    // The machine is told apart by what it does, not by its address: a freed one's memory may be reused.
    ASSERT_NE(rig.controller->StateMachine(), nullptr);
    EXPECT_EQ(rig.State(), T::Idle) << "the new machine starts at rest, not in the old one's shake";
    EXPECT_TRUE(rig.pan.enabled);
    rig.Frames(1.0); // the replaced machine's shake is stopped, not reported to a state that is gone
    EXPECT_EQ(rig.State(), T::Idle);
}

TEST(BoardPanTest, DraggingMovesTheBoardFromWhereTheCameraLeftItWithinTheBounds)
{
    CameraRig rig;
    rig.content.SetScale({1, 1});
    rig.content.SetAnchoredPosition({100, 50});
    platform::ui::PointerEventData drag;
    drag.delta = {30, 20}; // right and down on the screen
    rig.pan.OnDrag(drag);
    // Screen y grows down and the content's y grows up: 100 + 30 gives 130, while 50 - 20 gives
    // 30.
    EXPECT_EQ(rig.Position(), (platform::ui::Vec2{130, 30}));
    drag.delta = {5000, -5000};
    rig.pan.OnDrag(drag);
    // The drag would reach 5130 and 5030, and the pan holds it at half of what the board exceeds
    // the view by: (3000 - 1920) / 2 = 540 and (2000 - 1080) / 2 = 460.
    EXPECT_EQ(rig.Position(), (platform::ui::Vec2{540, 460}));
    rig.pan.enabled = false;
    rig.pan.OnDrag(drag);
    EXPECT_EQ(rig.Position(), (platform::ui::Vec2{540, 460}));
}

} // namespace
} // namespace gui::camera::test
