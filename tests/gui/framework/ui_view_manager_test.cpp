// The view manager: mediators made once per key, the back stack and its focus rules, the back step and the back key,
// closing every popup at once, and its failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/gui/framework/test_views.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests drive the view manager through a small world of numbered test mediators, whose
// lifecycle steps go into one shared log. Keys 1 to 3 use the default settings and land on the
// back stack, while key 9 is an unstacked screen. A test usually shows some views, empties the log
// with Take, performs one action, then compares the new steps and the stack from bottom to top.
// The later tests cover back steps that are refused or re-entered, closing all popups, missing
// layers and keys, and how nodes are placed in the layers.
class ViewManager : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        world.Add<1>();
        world.Add<2>();
        world.Add<3>();
        MediatorSettings screen;
        screen.stacked = false;
        screen.group = gui::UIViewGroup::Screen;
        world.Add<9>(screen);
    }
    MediatorWorld world;
};

// Shows, hides and shows the same key again. The count staying at 1 proves that the second showing
// reuses the first mediator and its built view.
TEST_F(ViewManager, OneMediatorPerKeyWhoseTemplateIsCopiedOnce)
{
    EXPECT_EQ(world.Manager().GetView<TestKey<1>>(), world.Manager().GetView<TestKey<1>>());
    world.ShowForced<1>();
    world.Hide<1>({}, true);
    world.ShowForced<1>();
    EXPECT_EQ(*world.initializations, 1);
}

// One row of the back stack table. The steps of `before` are thrown away, so `log` lists exactly
// what `act` causes, in order, and `stack` gives the keys left afterwards, bottom first.
struct StackCase
{
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    std::function<void(MediatorWorld&)> before;
    std::function<void(MediatorWorld&)> act;
    Steps log;
    std::vector<int> stack;
};

class BackStack : public ViewManager, public ::testing::WithParamInterface<StackCase>
{
};

// Turns the stack into key numbers by comparing mediator addresses, keeping the stack's order.
// Only keys 1 to 3 are tried, so a stacked mediator of another key, such as 9, would be left out
// without an error.
std::vector<int> StackIds(MediatorWorld& world)
{
    std::vector<int> ids;
    for (gui::IUIMediator* m : world.Manager().StackedViews()) {
        for (int n : {1, 2, 3}) {
            if (m == &world.Manager().GetMediatorByKey(n == 1   ? typeid(TestKey<1>)
                                                       : n == 2 ? typeid(TestKey<2>)
                                                                : typeid(TestKey<3>))) {
                ids.push_back(n);
            }
        }
    }
    return ids;
}

TEST_P(BackStack, KeepsItsFocusRules)
{
    const auto& c = GetParam();
    c.before(world);
    // Empties the log of the preparation, so that the next Take returns the steps of `act` alone.
    world.Take();
    c.act(world);
    EXPECT_EQ(world.Take(), c.log);
    EXPECT_EQ(StackIds(world), c.stack);
}

// The lambdas are generic, which makes `w` a dependent type, so each call with an explicit key
// needs the `template` keyword.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackStack,
    ::testing::Values(StackCase{"PushUnfocusesTheFormerTop",
                                [](auto& w) { w.template ShowForced<1>(); },
                                [](auto& w) { w.template ShowForced<2>(); },
                                {"1 unfocused", "2 setup 2", "2 activation started", "2 activation completed"},
                                {1, 2}},
                      StackCase{"ShowingTheTopAgainFocusesItAndIgnoresThePayload",
                                [](auto& w) {
                                    // With 2 already on top, showing it again logs no setup step,
                                    // so the payload 77 never arrives. The one beneath is still
                                    // told that it is unfocused.
                                    w.template ShowForced<1>();
                                    w.template ShowForced<2>();
                                },
                                [](auto& w) { w.template ShowForced<2>(77); },
                                {"1 unfocused", "2 focused"},
                                {1, 2}},
                      StackCase{"ShowingTheMiddleMovesItOnTop",
                                [](auto& w) {
                                    // Starting from 1, 2, 3, showing 2 takes it out of the middle
                                    // and puts it back at the end, giving 1, 3, 2. Only the former
                                    // top, 3, is unfocused; 1 hears nothing.
                                    w.template ShowForced<1>();
                                    w.template ShowForced<2>();
                                    w.template ShowForced<3>();
                                },
                                [](auto& w) { w.template ShowForced<2>(); },
                                {"3 unfocused", "2 focused"},
                                {1, 3, 2}},
                      StackCase{"HidingBelowTheTopFocusesTheUnchangedTop",
                                [](auto& w) {
                                    // Removing 1 from 1, 2 leaves the top as it was, yet 2 is
                                    // focused again, and that happens before 1 starts to
                                    // deactivate.
                                    w.template ShowForced<1>();
                                    w.template ShowForced<2>();
                                },
                                [](auto& w) { w.template Hide<1>({}, true); },
                                {"2 focused", "1 deactivation started", "1 deactivation completed"},
                                {2}},
                      StackCase{"BackHidesTheTopAndFocusesTheOneBeneath",
                                [](auto& w) {
                                    // The order matters here: 1 gets its focus once 2 has started
                                    // to deactivate, without waiting for 2 to finish.
                                    w.template ShowForced<1>();
                                    w.template ShowForced<2>();
                                },
                                [](auto& w) {
                                    // Back does not force the hiding, so the world has to run
                                    // until idle before the completed step of 2 appears in the
                                    // log.
                                    w.Manager().Back();
                                    w.RunUntilIdle();
                                },
                                {"2 back", "2 deactivation started", "1 focused", "2 deactivation completed"},
                                {1}},
                      StackCase{"BackWithAnEmptyStackAsksEveryShownMediatorAndHidesNone",
                                [](auto& w) {
                                    // Hiding 1 again empties the stack while 9 stays shown outside
                                    // it. The back step then reaches 9 alone, since 1 is no longer
                                    // shown.
                                    w.template ShowForced<9>();
                                    w.template ShowForced<1>();
                                    w.template Hide<1>({}, true);
                                },
                                [](auto& w) { w.Manager().Back(); },
                                {"9 back"},
                                {}},
                      StackCase{"BackKeyReadsEachFrameOnceInitialised",
                                [](auto& w) {
                                    w.template ShowForced<1>();
                                    w.template ShowForced<2>();
                                },
                                [](auto& w) {
                                    // The key has to give the same log as a direct call of Back,
                                    // once frames have run to read it.
                                    w.PressBack();
                                    w.RunUntilIdle();
                                },
                                {"2 back", "2 deactivation started", "1 focused", "2 deactivation completed"},
                                {1}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(ViewManager, BackDoesNothingAtAllWhenTheTopDisallowsIt)
{
    // A world of its own is needed because the fixture has already added key 1 with settings that
    // allow the back step.
    MediatorWorld other;
    MediatorSettings settings;
    settings.backAllowed = false;
    other.Add<1>(settings);
    other.ShowForced<1>();
    // Showing the popup leaves steps and perhaps sounds behind; both records are cleared so that
    // anything found later comes from Back.
    other.Take();
    other.audio->sounds.clear();
    other.Manager().Back();
    EXPECT_THAT(other.Take(), IsEmpty());
    EXPECT_THAT(other.audio->sounds, IsEmpty());
    EXPECT_TRUE(other.Mediator<1>().IsShown());
}

// A caller waiting for the completion must not hang when there is nothing to hide, so the callback
// runs exactly once even though key 2 was never shown.
TEST_F(ViewManager, HideViewOfAKeyNeverAskedForCompletesAndMakesNothing)
{
    int done = 0;
    world.Hide<2>([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(world.Manager().IsViewShownByKey(typeid(TestKey<2>)));
    EXPECT_THAT(world.Take(), IsEmpty());
}

TEST_F(ViewManager, HideAllStackedViewsClosesEveryPopupAtOnceThenCompletes)
{
    session::testing::CommandRecorder<app::ActivateMapCmd> recorder(*world.bus);
    world.ShowForced<9>();
    world.ShowForced<1>();
    world.ShowForced<2>();
    // Shown without force, so 3 is still on its way in when everything is closed.
    world.Show<3>();
    // Drops the map commands sent while the popups opened; only those sent by the closing are
    // counted below.
    recorder.received.clear();
    bool stackEmptyAtCompletion = false;
    // The stack is read inside the callback, and the flag is checked without running a frame. A
    // callback that came late, or before the stack was emptied, would leave it false.
    world.Manager().HideAllStackedViews([&] { stackEmptyAtCompletion = world.Manager().StackedViews().empty(); });
    EXPECT_TRUE(stackEmptyAtCompletion);
    for (int shown : {world.Mediator<1>().IsShown(), world.Mediator<2>().IsShown(), world.Mediator<3>().IsShown()}) {
        EXPECT_FALSE(shown);
    }
    EXPECT_TRUE(world.Mediator<9>().IsShown()) << "screens are not stacked";
    std::size_t mapOn = 0;
    for (const auto& r : recorder.received) {
        mapOn += std::any_cast<const app::ActivateMapCmd&>(r.command).IsActive ? 1 : 0;
    }
    EXPECT_EQ(mapOn, 3u) << "once per full-screen popup, the one still showing included";
    Steps log = world.Take();
    // Closing everything is not a series of back steps, so no mediator may be asked for one.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.ends_with("back"); }), 0);
}

// A harness on its own is not initialised, so it has no layers: the key press is ignored and even
// the popup layer cannot be found.
TEST_F(ViewManager, TheBackKeyDoesNothingBeforeInitialize)
{
    GuiHarness fresh;
    EXPECT_FALSE(fresh.Manager().IsInitialized());
    EXPECT_NO_THROW(fresh.PressBack());
    EXPECT_THROW(fresh.Manager().GetLayout(gui::UIViewGroup::Popup), std::out_of_range);
}

// The None group has no layer even after the start, and key 5 was never added to this world, so
// the container cannot resolve it.
TEST_F(ViewManager, FailsForGroupsWithoutLayerAndKeysNobodyRegistered)
{
    EXPECT_THROW(world.Manager().GetLayout(gui::UIViewGroup::None), std::out_of_range);
    EXPECT_THROW(world.Manager().GetView<TestKey<5>>(), platform::di::ResolutionError);
}

// Popups opened in a game cover the HUD of the top panel, not the other way round.
TEST_F(ViewManager, TheLayersAreDrawnScreenTopPanelPopupOverlay)
{
    platform::ui::Node& root = world.GuiRoot();
    // Children are listed from the bottom layer to the top one, so the index in this array must
    // equal the child index under the root.
    const gui::UIViewGroup order[] = {gui::UIViewGroup::Screen, gui::UIViewGroup::TopPanel, gui::UIViewGroup::Popup,
                                      gui::UIViewGroup::Overlay};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(root.Child(static_cast<std::size_t>(i)), &world.Manager().GetLayout(order[i]));
    }
}

// Starting from 1, 2, the back step opens 3 while 2 is still stacked. The manager must then remove
// 2 itself and not whatever is last: the result is 1, 3, whereas dropping the last entry would
// leave 1, 2.
TEST_F(ViewManager, AResultHandlerOpeningAnotherPopupFromBackKeepsTheNewOneStacked)
{
    world.ShowForced<1>();
    world.ShowForced<2>();
    // The top's back step opens another popup before the manager takes the top off.
    auto opened = world.Mediator<2>().TheView()->HideStarted().Subscribe([&] { world.ShowForced<3>(); });
    world.Manager().Back();
    EXPECT_EQ(StackIds(world), (std::vector<int>{1, 3}));
}

TEST_F(ViewManager, AddViewToLayoutKeepsTheObjectWhereItIsOnScreen)
{
    platform::ui::Node& loose = world.GuiRoot().CreateChild("Loose");
    loose.SetSize({200, 100});
    loose.SetAnchoredPosition({300, -120});
    // A frame runs before each reading so that the layout is current; the rectangle on screen, not
    // the anchored position, is what must survive the change of parent.
    world.Frame();
    const platform::ui::Rect before = loose.ScreenRect();
    world.Manager().AddViewToLayout(loose, gui::UIViewGroup::Overlay);
    world.Frame();
    EXPECT_EQ(loose.Parent(), &world.Manager().GetLayout(gui::UIViewGroup::Overlay));
    EXPECT_NEAR(loose.ScreenRect().x, before.x, 0.5f);
    EXPECT_NEAR(loose.ScreenRect().y, before.y, 0.5f);
}

} // namespace
} // namespace bh_test
