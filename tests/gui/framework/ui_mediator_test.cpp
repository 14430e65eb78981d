// The show and hide life cycle of mediators and views: forced and animated transitions, repeated and overlapping
// requests, bus delivery between the start of the show and the start of the hide, and the full-screen popup's map
// switch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/logging/log_utility.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/view_payload.hpp"
#include "tests/gui/framework/test_views.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using gui::UIViewAnimationType;
using gui::UIViewState;
using ::testing::ElementsAre;

// The log line "activation started" without the "shown" suffix is what proves that the flag was
// still false at that step. No frame is run, so everything expected here happened inside the call.
TEST(UIMediator, AForcedShowCompletesInsideTheCallWithIsShownStillFalse)
{
    MediatorWorld world;
    world.Add<1>();
    int completions = 0;
    world.Manager().ShowViewByKey(
        typeid(TestKey<1>), [&] { ++completions; }, app::views::ViewPayload::For<TestKey<1>>(7), true);
    EXPECT_THAT(world.Take(), ElementsAre("1 setup 7", "1 activation started", "1 activation completed"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(world.Mediator<1>().IsShown());
    EXPECT_EQ(world.Mediator<1>().TheView()->State(), UIViewState::Shown);
}

TEST(UIMediator, ShowingAShownMediatorOnlyFocusesItAndIgnoresThePayload)
{
    MediatorWorld world;
    world.Add<1>();
    world.ShowForced<1>();
    world.Take();
    int completions = 0;
    // The payload 99 must leave no "1 setup 99" behind. The completion still runs, so a caller
    // waiting for the view to be up is not left hanging.
    world.Show<1>(99, [&] { ++completions; });
    EXPECT_THAT(world.Take(), ElementsAre("1 focused"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.tweens.ActiveCount(), 0u) << "no transition plays";
}

TEST(UIMediator, HidingAMediatorNeverShownCompletesAtOnceAndMakesNoView)
{
    MediatorWorld world;
    world.Add<1>();
    auto& mediator = world.Mediator<1>();
    int completions = 0;
    mediator.Hide([&] { ++completions; }, false);
    EXPECT_EQ(completions, 1);
    // No view exists yet, so asking to hide must not create one just to switch it off.
    EXPECT_EQ(mediator.TheView(), nullptr);
    EXPECT_EQ(*world.initializations, 0);
}

// A payload that is not the key's, through the manager or straight to the mediator, is refused in one place: the
// error is logged, the view is neither set up nor shown nor stacked, the completion still runs once, and the next
// right payload shows as usual.
TEST(UIMediator, APayloadThatIsNotTheKeysIsLoggedAndShowsNothing)
{
    struct Case
    {
        const char* name;
        app::views::ViewPayload payload;
        // What the error message says the payload holds, compared as part of the logged line.
        const char* held;
        // Sends the payload to the mediator itself, past the manager, to show that the refusal
        // does not depend on the manager.
        bool direct;
    };
    const Case cases[] = {
        {"empty, by the manager", {}, "nothing", false},
        {"of another key, by the manager", app::views::ViewPayload::For<app::views::IUIMainMenuMediator>({}),
         "NoPayload", false},
        {"of another key, to the mediator", app::views::ViewPayload::For<app::views::IUIMainMenuMediator>({}),
         "NoPayload", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediatorWorld world;
        world.Add<1>();
        world.Add<2>();
        // Popup 2 is up first, so that a wrong focus change would be noticed as "2 unfocused" in
        // the log.
        world.ShowForced<2>();
        world.Take();
        std::vector<std::string> lines;
        app::LogConfiguration logging;
        logging.LogEnabled = true;
        app::LogUtility::Configure(logging);
        app::LogUtility::SetConsoleSink([&](app::LogLevel level, const std::string& line) {
            if (level == app::LogLevel::Error) {
                lines.push_back(line);
            }
        });
        int completions = 0;
        if (c.direct) {
            world.Mediator<1>().Show([&] { ++completions; }, true, c.payload);
        } else {
            world.Manager().ShowViewByKey(
                typeid(TestKey<1>), [&] { ++completions; }, c.payload, true);
        }
        // Comes before the first assertion that can leave the test, because the sink refers to the
        // list of this round of the loop.
        app::LogUtility::Reset();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("TestMediator, not shown: the payload holds " + std::string(c.held) +
                                " where int was expected"),
                  std::string::npos)
            << lines[0];
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(world.Take().empty()) << "no set-up, no transition, no focus change";
        EXPECT_FALSE(world.Mediator<1>().IsShown());
        EXPECT_EQ(world.Mediator<1>().TheView(), nullptr);
        // The stack belongs to the manager, so it is compared only for the cases that went through
        // the manager.
        if (!c.direct) {
            EXPECT_EQ(world.Stack().size(), 1u) << "only the popup already shown";
        }
        world.ShowForced<1>(5);
        // The refused attempt must leave nothing behind: popup 2 loses its focus only now, and
        // popup 1 goes through its steps once.
        EXPECT_THAT(world.Take(),
                    ElementsAre("2 unfocused", "1 setup 5", "1 activation started", "1 activation completed"));
    }
}

struct ImmediateCase
{
    const char* name;
    UIViewAnimationType type;
    bool withRoot;
};

class ImmediateTransitions : public ::testing::TestWithParam<ImmediateCase>
{
};

// No frame runs between the requests and the checks, so each completion must have been called
// inside its own request.
TEST_P(ImmediateTransitions, ShowAndHideAtOnceEvenWhenNotForced)
{
    MediatorWorld world(GetParam().type, GetParam().withRoot);
    world.Add<1>();
    int shown = 0, hidden = 0;
    world.Show<1>(1, [&] { ++shown; });
    EXPECT_EQ(shown, 1);
    world.Hide<1>([&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(world.Mediator<1>().TheView()->IsActive());
}

// Either condition is enough by itself: a popup animation without a root to move, or a root with
// the animation type None.
INSTANTIATE_TEST_SUITE_P(Views, ImmediateTransitions,
                         ::testing::Values(ImmediateCase{"NoAnimationRoot", UIViewAnimationType::Popup, false},
                                           ImmediateCase{"TypeNone", UIViewAnimationType::None, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Four commands are published: during the show, while shown, during the hide and after it. The
// first two arrive and the last two do not, which gives the count of 2.
TEST(UIMediator, CommandsReachItFromTheStartOfTheShowToTheStartOfTheHide)
{
    MediatorWorld world;
    world.Add<1>();
    world.Show<1>();
    world.Frame(); // mid-transition
    // The states are asserted because a transition that had already ended would make the command
    // test a different moment.
    ASSERT_EQ(world.Mediator<1>().TheView()->State(), UIViewState::Showing);
    world.bus->PublishCommand(PingCmd{});
    world.RunUntilIdle();
    world.bus->PublishCommand(PingCmd{});
    world.Hide<1>();
    ASSERT_EQ(world.Mediator<1>().TheView()->State(), UIViewState::Hiding);
    world.bus->PublishCommand(PingCmd{});
    world.RunUntilIdle();
    world.bus->PublishCommand(PingCmd{});
    Steps log = world.Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "1 ping"), 2);
}

// Popup 2 is shown in between so that popup 1 is no longer the last child of the layer and has to
// be moved to get back on top.
TEST(UIMediator, ASecondShowingReusesTheViewAndMovesItOnTop)
{
    MediatorWorld world;
    world.Add<1>();
    world.Add<2>();
    world.ShowForced<1>();
    world.Hide<1>({}, true);
    world.ShowForced<2>(); // the other view is now drawn above
    world.ShowForced<1>(5);
    // Three shows have run by now, but the counter stays at one per mediator, since the second
    // show of popup 1 finds its view again.
    EXPECT_EQ(*world.initializations, 2) << "one view each";
    platform::ui::Node& layer = world.Manager().GetLayout(gui::UIViewGroup::Popup);
    // The last child of a layer is drawn above its siblings, so being last is what being on top
    // means here.
    EXPECT_EQ(layer.Child(layer.ChildCount() - 1), &world.Mediator<1>().TheView()->Transform());
    Steps log = world.Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "1 setup 5"), 1);
}

struct MapSwitchCase
{
    const char* name;
    bool deactivateMap;
    bool forcedHide;
    // An empty list means that no command may be sent at all.
    std::vector<bool> published; // the ActivateMapCmd values, in order
};

class FullScreenPopupMapSwitch : public ::testing::TestWithParam<MapSwitchCase>
{
};

TEST_P(FullScreenPopupMapSwitch, BoardInputGoesOffAfterTheShowAndOnAtTheStartOfTheHide)
{
    const auto& c = GetParam();
    MediatorWorld world;
    MediatorSettings settings;
    settings.deactivateMap = c.deactivateMap;
    world.Add<1>(settings);
    // Attached before the show, so that a command sent too early would be recorded as well.
    session::testing::CommandRecorder<app::ActivateMapCmd> recorder(*world.bus);
    world.Show<1>();
    EXPECT_TRUE(recorder.received.empty()) << "not before the show transition ends";
    world.RunUntilIdle();
    world.Hide<1>({}, c.forcedHide);
    std::vector<bool> published;
    for (const auto& r : recorder.received) {
        // The recorder keeps commands as std::any; the cast throws if one is of another type.
        published.push_back(std::any_cast<const app::ActivateMapCmd&>(r.command).IsActive);
    }
    EXPECT_EQ(published, c.published);
}

// False must come before true, as the board would otherwise stay off after the popup is gone. The
// forced hide sends the same pair, so skipping the animation does not skip the switch.
INSTANTIATE_TEST_SUITE_P(Popups, FullScreenPopupMapSwitch,
                         ::testing::Values(MapSwitchCase{"Animated", true, false, {false, true}},
                                           MapSwitchCase{"ForcedHide", true, true, {false, true}},
                                           MapSwitchCase{"KeepsTheMap", false, false, {}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(UIMediator, BackWithoutOverrideOnlyPlaysTheCancelSound)
{
    MediatorWorld world;
    world.Add<1>();
    world.ShowForced<1>();
    world.audio->sounds.clear();
    // The qualified name calls the base method directly, past the overrides, so this is the
    // behaviour of a mediator that does not define its own back step. Nothing hides it.
    world.Mediator<1>().gui::UIMediatorBase::Back();
    EXPECT_THAT(world.audio->sounds, ElementsAre("sfx_cancel_button_click"));
    EXPECT_TRUE(world.Mediator<1>().IsShown());
}

// Raises the view's own event in place of a key press. The popup is already off the stack and
// counts as hidden when the event returns, with no frame run in between.
TEST(UIMediator, APopupsOnScreenBackButtonActsOnTheTopOfTheStack)
{
    MediatorWorld world;
    world.Add<1>();
    world.ShowForced<1>();
    world.Take();
    world.Mediator<1>().TheView()->BackButtonPressed().Raise();
    EXPECT_EQ(world.Take().front(), "1 back");
    EXPECT_FALSE(world.Mediator<1>().IsShown());
    EXPECT_TRUE(world.Manager().StackedViews().empty());
}

TEST(UIMediator, AShowDuringTheHideWaitsForItAndEndsShownWithOneOfEverything)
{
    MediatorWorld world;
    world.Add<1>();
    auto& mediator = world.Mediator<1>();
    world.Show<1>();
    world.RunUntilIdle();
    int hidden = 0, shown = 0;
    world.Hide<1>([&] { ++hidden; });
    world.Frame();
    world.Show<1>(2, [&] { ++shown; });
    EXPECT_EQ(mediator.TheView()->State(), UIViewState::Hiding) << "the hide runs on";
    // Drops the steps of the first show and the start of the hide, so the later comparison begins
    // in the middle of the hide.
    world.Take();
    world.RunUntilIdle();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(mediator.IsShown());
    EXPECT_TRUE(mediator.TheView()->IsActive());
    ASSERT_NE(mediator.CurrentTracker(), nullptr);
    EXPECT_FALSE(mediator.CurrentTracker()->IsDisposed());
    // The pending show starts only after "deactivation completed". Starting earlier would let the
    // end of the old hide switch off the view that was just shown again.
    EXPECT_THAT(world.Take(),
                ElementsAre("1 deactivation completed", "1 setup 2", "1 activation started", "1 activation completed"));
    world.bus->PublishCommand(PingCmd{});
    // A second registration left over from the first showing would deliver the command twice and
    // give two entries.
    EXPECT_THAT(world.Take(), ElementsAre("1 ping")) << "registered on the bus once";
}

// The second request joins the hide in progress instead of starting another one, and keeps its own
// completion. Both callers are told, neither of them twice.
TEST(UIMediator, TwoHidesDuringOneTransitionEachCompleteOnce)
{
    MediatorWorld world;
    world.Add<1>();
    world.ShowForced<1>();
    int first = 0, second = 0;
    world.Hide<1>([&] { ++first; });
    world.Hide<1>([&] { ++second; });
    world.RunUntilIdle();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    world.Take();
    world.Mediator<1>().Hide({}, true);
    EXPECT_TRUE(world.Take().empty()) << "nothing is left to hide";
}

TEST(UIMediator, AForcedHideDuringAnAnimatedHideFinishesItAtOnce)
{
    MediatorWorld world;
    world.Add<1>();
    world.ShowForced<1>();
    int first = 0, second = 0;
    world.Hide<1>([&] { ++first; });
    // Ends the running animation inside this call, so the earlier caller's completion runs as well
    // and no frame is needed to reach Hidden.
    world.Mediator<1>().Hide([&] { ++second; }, true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(world.Mediator<1>().TheView()->State(), UIViewState::Hidden);
}

TEST(UIMediator, HidingDuringTheShowCompletesTheShowFirst)
{
    MediatorWorld world;
    world.Add<1>();
    Steps order;
    world.Show<1>(1, [&] { order.push_back("shown"); });
    world.Frame();
    world.Hide<1>([&] { order.push_back("hidden"); });
    // The hide had to finish the show first, so "shown" is reported within the Hide call, while
    // the hide itself is still animating.
    EXPECT_THAT(order, ElementsAre("shown"));
    world.RunUntilIdle();
    EXPECT_THAT(order, ElementsAre("shown", "hidden"));
}

TEST(UIMediator, TheTrackerOfAShowingIsDisposedWhenItsHideBegins)
{
    MediatorWorld world;
    world.Add<1>();
    world.ShowForced<1>();
    auto& mediator = world.Mediator<1>();
    // Counts how often it is disposed, so that a second disposal would show as 2.
    struct Flag final : app::IDisposable
    {
        int* count;
        explicit Flag(int* c) : count(c) {}
        void Dispose() override { ++*count; }
    };
    int disposed = 0;
    // Added after the show, because the tracker belongs to one showing and is gone once its hide
    // has ended.
    mediator.CurrentTracker()->Add(std::make_shared<Flag>(&disposed));
    world.Hide<1>();
    // Checked before any frame runs: what belongs to the showing is released at the start of the
    // hide and does not wait for the animation.
    EXPECT_EQ(disposed, 1);
    world.RunUntilIdle();
    EXPECT_EQ(mediator.CurrentTracker(), nullptr);
}

} // namespace
} // namespace bh_test
