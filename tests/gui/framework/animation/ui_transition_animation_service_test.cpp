// The animation service on a hand-ticked tween clock: the three view transitions, interrupted transitions, button
// press and selection, pulse, warning, building appear and disappear, and named animations.
#include <gtest/gtest.h>

#include "gui/framework/animation/attention_animations.hpp"
#include "gui/framework/animation/ui_animation_controller.hpp"
#include "gui/framework/animation/ui_transition_animation_service.hpp"
#include "gui/framework/ui_view.hpp"
#include "platform/tween/jump_animation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/pointer_events.hpp"

namespace bh_test {
namespace {

using gui::UIViewAnimationType;
using platform::ui::Node;

// Adds nothing to UIView but its constructors and the Clone that copies it, so what the tests see
// of Show and Hide is the base view's own behaviour.
class AnimatedView final : public gui::UIView
{
  public:
    using gui::UIView::UIView;
    std::unique_ptr<platform::ui::Component> Clone() const override { return std::make_unique<AnimatedView>(*this); }
};

// Time passes only through Tick, so between two calls no tween moves and a test can tell what
// happens at once from what needs time. The animated panel is 400 by 300; the BottomSlide case
// below divides by that 300, so the two numbers must change together.
class Animations : public ::testing::Test
{
  protected:
    Animations()
    {
        gui::InstallTransitionAnimations(provider, service, gui::UITransitionAnimationMeta::Default());
        panel.SetSize({400, 300});
    }
    // Feeds the clock steps of 0.01 s, then lays the canvas out once. The 1e-9 slack absorbs
    // rounding in the running sum: if ten additions of 0.01 came out a hair under 0.1, Tick(0.1)
    // would otherwise run an eleventh step.
    void Tick(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            tweens.Tick(0.01, 0.01);
        }
        canvas.Layout();
    }
    // The view sits on viewNode while the transition plays on its child panel, named as
    // animationRoot. Root and type are set before Initialize, so the view already has its look
    // when it is initialised.
    AnimatedView& MakeView(UIViewAnimationType type)
    {
        auto& view = viewNode.AddComponent<AnimatedView>(provider);
        view.Look().animationRoot = panel.Ref();
        view.Look().animationType = type;
        view.Initialize();
        return view;
    }

  public:
    // Reads the group unchecked, so the node must have one by then. No test adds a CanvasGroup
    // itself, which is why this is called only after Show or PlayPulse. It is public because the
    // case table's lambdas call it from outside the fixture.
    float Alpha(Node& node) { return node.GetComponent<platform::ui::CanvasGroup>()->alpha; }

  protected:
    // The order of these members matters: the service is built on the tween manager, and the two
    // node references are made from the canvas. On destruction the canvas goes first, while the
    // service and the tweens still exist.
    platform::tween::TweenManager tweens;
    std::shared_ptr<gui::UITransitionAnimationService> service =
        std::make_shared<gui::UITransitionAnimationService>(tweens);
    gui::UIAnimationProvider provider;
    platform::ui::Canvas canvas;
    Node& viewNode = canvas.Root().CreateChild("View");
    Node& panel = viewNode.CreateChild("Panel");
};

struct TransitionCase
{
    const char* name;
    UIViewAnimationType type;
    float duration;
    // Brings scale, alpha and position onto one scale, so the same test body can check every
    // transition type.
    std::function<float(Animations&, Node&)> progress; // 0 hidden .. 1 shown
};

class ViewTransitions : public Animations, public ::testing::WithParamInterface<TransitionCase>
{
};

// Checks four moments: the start state is set by Show itself, before any tick; halfway the value
// is clearly between the ends; just past the duration it has arrived and the callback has run
// once; and Hide takes the same way back.
TEST_P(ViewTransitions, RunFromTheStartStateToTheEndInTheirDuration)
{
    const auto& c = GetParam();
    auto& view = MakeView(c.type);
    canvas.Layout();
    int shown = 0;
    view.Show([&] { ++shown; }, false);
    EXPECT_NEAR(c.progress(*this, panel), 0, 1e-4);
    Tick(c.duration * 0.5);
    // The wide band leaves room for easing, since half the time need not mean half the way.
    EXPECT_GT(c.progress(*this, panel), 0.05f);
    EXPECT_LT(c.progress(*this, panel), 0.95f);
    EXPECT_EQ(shown, 0);
    // The extra 0.02 s is two clock steps, enough to pass the end despite rounding of the float
    // duration.
    Tick(c.duration * 0.5 + 0.02);
    EXPECT_NEAR(c.progress(*this, panel), 1, 1e-4);
    EXPECT_EQ(shown, 1);

    int hidden = 0;
    view.Hide([&] { ++hidden; }, false);
    Tick(c.duration + 0.02);
    EXPECT_NEAR(c.progress(*this, panel), 0, 1e-4);
    EXPECT_EQ(hidden, 1);
}

// There is no Tick here, so the end state and the callback must both come from within Show,
// leaving no tween behind.
TEST_P(ViewTransitions, AForcedShowPutsTheEndStateAndCompletesAtOnce)
{
    const auto& c = GetParam();
    auto& view = MakeView(c.type);
    canvas.Layout();
    int shown = 0;
    view.Show([&] { ++shown; }, true);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(c.progress(*this, panel), 1, 1e-4);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// After Destroy the clock runs on for a full duration, longer than the half that was left, so a
// surviving tween would have had time to report. Only the counter and the tween manager are read
// by then, not the view or panel.
TEST_P(ViewTransitions, AViewDestroyedMidwayIsNotToldItsTransitionEnded)
{
    const auto& c = GetParam();
    auto& view = MakeView(c.type);
    canvas.Layout();
    int shown = 0;
    view.Show([&] { ++shown; }, false);
    Tick(c.duration * 0.5);
    // The application going down takes the screens with their transitions half run.
    viewNode.Destroy();
    Tick(c.duration);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// For BottomSlide the panel starts its own height below its place: y = -300 gives 1 - 1 = 0, -150
// gives 0.5 and 0 gives 1. The names become parts of test names, so they must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Types, ViewTransitions,
    ::testing::Values(TransitionCase{"PopupScales", UIViewAnimationType::Popup, 0.4f,
                                     [](Animations&, Node& n) { return n.Transform().scale.x; }},
                      TransitionCase{"WindowFades", UIViewAnimationType::Window, 0.5f,
                                     [](Animations& a, Node& n) { return a.Alpha(n) * 1.0f; }},
                      TransitionCase{"BottomSlideRisesByItsHeight", UIViewAnimationType::BottomSlide, 0.4f,
                                     [](Animations&, Node& n) { return 1 + n.Transform().anchoredPosition.y / 300; }}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(Animations, HidingDuringTheShowCompletesTheShowFirst)
{
    auto& view = MakeView(UIViewAnimationType::Popup);
    std::vector<std::string> order;
    view.Show([&] { order.push_back("shown"); }, false);
    Tick(0.1);
    // Only 0.1 s of the 0.4 s show has run. Hide must call the pending show callback before it
    // returns, as no tick separates it from the assertion below.
    view.Hide([&] { order.push_back("hidden"); }, false);
    ASSERT_EQ(order, std::vector<std::string>{"shown"});
    Tick(0.45);
    EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(viewNode.ActiveSelf());
}

TEST_F(Animations, ButtonsJumpOutOnPressAndBackOnRelease)
{
    Node& button = canvas.Root().CreateChild("Button");
    provider.SetupButton(button);
    platform::ui::PointerEventData data;
    // The handlers are found by interface, so the test does not depend on which component class
    // SetupButton adds.
    for (const auto& c : button.Components()) {
        if (auto* down = dynamic_cast<platform::ui::IPointerDownHandler*>(c.get())) {
            down->OnPointerDown(data);
        }
    }
    Tick(0.11);
    EXPECT_NEAR(button.Transform().scale.x, 0.95f, 1e-3);
    for (const auto& c : button.Components()) {
        if (auto* up = dynamic_cast<platform::ui::IPointerUpHandler*>(c.get())) {
            up->OnPointerUp(data);
        }
    }
    Tick(0.11);
    EXPECT_NEAR(button.Transform().scale.x, 1.0f, 1e-3);
}

TEST_F(Animations, SelectionScalesOnlyButtonsSetUpForIt)
{
    Node& plain = canvas.Root().CreateChild("Plain");
    provider.SelectButton(plain);
    Tick(0.5);
    EXPECT_EQ(plain.Transform().scale.x, 1.0f);

    Node& card = canvas.Root().CreateChild("Card");
    provider.SetupSelectedButton(card, 1.2f, 0.2f);
    provider.SetupSelectedButton(card, 3.0f, 9.0f); // the first settings stay
    provider.SelectButton(card);
    // One step beyond the 0.2 s of the first setup. Had the second setup won, the card would be
    // heading for 3.0 over 9 s and would not rest at 1.2.
    Tick(0.21);
    EXPECT_NEAR(card.Transform().scale.x, 1.2f, 1e-4);
    provider.UnselectButton(card);
    Tick(0.21);
    EXPECT_NEAR(card.Transform().scale.x, 1.0f, 1e-4);
}

TEST_F(Animations, APulseStoppedMidwayLeavesTheObjectWhereItWas)
{
    Node& badge = canvas.Root().CreateChild("Badge");
    provider.PlayPulse(badge);
    Tick(1.0 + 1.0); // the delay, then half the pulse
    const float scale = badge.Transform().scale.x;
    const float alpha = Alpha(badge);
    EXPECT_GT(scale, 1.05f);
    EXPECT_LT(alpha, 0.95f);
    provider.StopPulse(badge);
    Tick(1.0);
    // Compared exactly: stopping neither resets the values nor lets a later tick write to them.
    EXPECT_EQ(badge.Transform().scale.x, scale);
    EXPECT_EQ(Alpha(badge), alpha);
}

TEST_F(Animations, ASecondWarningDoesNotRestartTheShakeButOneAfterStopDoes)
{
    Node& button = canvas.Root().CreateChild("EndTurn");
    provider.PlayWarning(button);
    auto* first = button.GetComponent<gui::UIWarningAnimation>();
    provider.PlayWarning(button);
    // Both calls come at the same clock time, so the shake's timing could not reveal a restart;
    // the unchanged component does.
    EXPECT_EQ(button.GetComponent<gui::UIWarningAnimation>(), first);
    Tick(5.4);
    EXPECT_NE(button.Transform().anchoredPosition, (platform::ui::Vec2{0, 0})) << "shaking after the 5 s delay";
    provider.StopPlayWarning(button);
    EXPECT_EQ(button.GetComponent<gui::UIWarningAnimation>(), nullptr);
    provider.PlayWarning(button);
    EXPECT_NE(button.GetComponent<gui::UIWarningAnimation>(), nullptr);
}

// HideBuilding has three outcomes for its callback: after the animation for a building that was
// shown, immediately for one that never was, and not at all for a null node. A caller must not
// wait for the callback after passing null.
TEST_F(Animations, BuildingsAppearAndTheirDisappearanceReportsItsEnd)
{
    Node& piece = canvas.Root().CreateChild("Village");
    provider.ShowBuilding(&piece);
    Tick(0.31);
    EXPECT_NEAR(piece.Transform().scale.x, 1, 1e-4);
    int gone = 0;
    provider.HideBuilding(&piece, [&] { ++gone; });
    Tick(0.31);
    EXPECT_EQ(gone, 1);
    EXPECT_NEAR(piece.Transform().scale.x, 0, 1e-4);

    Node& never = canvas.Root().CreateChild("Road");
    provider.HideBuilding(&never, [&] { ++gone; });
    EXPECT_EQ(gone, 2) << "nothing to animate: at once";
    provider.HideBuilding(nullptr, [&] { ++gone; });
    EXPECT_EQ(gone, 2) << "no object: never";
}

TEST_F(Animations, NamedAnimationsCompleteAtOnceForAnUnknownName)
{
    Node& root = canvas.Root().CreateChild("Popup");
    auto& controller = root.AddComponent<gui::UITweenAnimationController>(tweens);
    controller.Add(gui::UITweenAnimation{"Show", root.Ref(),
                                         [](Node& target) { return platform::tween::ScaleTo(target, 2, 0.25f); }});
    int done = 0;
    controller.Play("Bounce", [&] { ++done; });
    EXPECT_EQ(done, 1);
    // No tick separates the two calls, so the first is still running when the second restarts it.
    // Its callback must survive: done goes from 1 to 3.
    controller.Play("Show", [&] { ++done; });
    controller.Play("Show", [&] { ++done; }); // restarts; both callers hear the end
    Tick(0.26);
    EXPECT_EQ(done, 3);
    EXPECT_NEAR(root.Transform().scale.x, 2, 1e-4);
}

TEST_F(Animations, AShakeOfNoObjectDoesNothingAndOfAnObjectEndsAtFullSize)
{
    EXPECT_NO_THROW(provider.Shake(nullptr));
    Node& panelToShake = canvas.Root().CreateChild("Military");
    provider.Shake(&panelToShake);
    Tick(0.05);
    EXPECT_LT(panelToShake.Transform().scale.x, 1);
    Tick(0.5);
    EXPECT_NEAR(panelToShake.Transform().scale.x, 1, 1e-3);
}

} // namespace
} // namespace bh_test
