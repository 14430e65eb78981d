// The widgets the HUD shares with the military and automatic-trade popups and the build popup's type button: the
// barbarian track's steps, strengths and trouble look, a bar slot, and the type button's pictures and copies.
#include <gtest/gtest.h>

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/barbarian_attack_view.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/framework/widgets/ui_building_button.hpp"
#include "gui/framework/widgets/ui_game_hud_resource_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/framework/widgets/recording_animations.hpp"

namespace bh_test {
namespace {

using platform::ui::Node;

// Each test gets its own fixture object, so the step, the strengths and the recorded shakes start
// afresh and no test depends on the order in which the tests run.
class BarbarianTrack : public ::testing::Test
{
  protected:
    std::string Text(const platform::ui::NodeRef& ref) const
    {
        return ref.Get()->GetComponent<platform::ui::Text>()->GetText();
    }
    // Reads the ticks in the order of track.turns, so element i of the result belongs to step i.
    std::vector<bool> Toggles() const
    {
        std::vector<bool> on;
        for (const auto& step : track.turns) {
            on.push_back(step.Get()->GetComponent<gui::BarbarianAttackTurnView>()->Active());
        }
        return on;
    }

    // The order of these three members matters: Build takes both the root and the provider while
    // the fixture is being constructed, so both have to be declared above the track.
    RecordedAnimations animations;
    Node root{"Track"};
    gui::BarbarianAttackView& track = gui::BarbarianAttackView::Build(root, animations.provider);
};

struct StepCase
{
    int given;
    int standsOn; // clamped onto the track
    int ticked;   // steps below it
};

// Adds a parameter to the plain fixture, so that the same track serves both the TEST_F and the
// TEST_P tests.
class BarbarianSteps : public BarbarianTrack, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(BarbarianSteps, TheShipStandsOnItsStepAndEveryEarlierStepIsTicked)
{
    const StepCase c = GetParam();
    track.SetBarbariansStep(c.given);
    EXPECT_EQ(track.TurnNumber(), c.standsOn);
    // The ship's position is checked through its parent node: moving it means hanging it under the
    // node of the step it stands on.
    EXPECT_EQ(track.barbarians.Get()->Parent(), track.turns[static_cast<std::size_t>(c.standsOn)].Get());
    const auto on = Toggles();
    // An ASSERT, because the loop below indexes eight elements and would read past the end of a
    // shorter vector.
    ASSERT_EQ(on.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // The step under the ship is itself not ticked: for step 3, steps 0 to 2 are on and 3 to 7
        // are off.
        EXPECT_EQ(on[static_cast<std::size_t>(i)], i < c.ticked) << "step " << i;
    }
}

// With eight steps the last index is 7, so 9 is held at 7 and -2 at 0; the ticks follow the
// clamped step and not the given one.
INSTANTIATE_TEST_SUITE_P(Steps, BarbarianSteps,
                         ::testing::Values(StepCase{0, 0, 0}, StepCase{3, 3, 3}, StepCase{7, 7, 7}, StepCase{9, 7, 7},
                                           StepCase{-2, 0, 0}));

TEST_F(BarbarianTrack, TheBarbariansTakeTheTroubleColourAndTheRealmShakesOnlyWhileTheRealmIsWeaker)
{
    struct Case
    {
        int realm, barbarians;
        bool trouble;
    };
    int shakes = 0;
    // One track goes through all the cases in turn, so the third case also shows that the colour
    // goes back once the realm is strong enough. Equal strengths, as in 4 against 4, are no
    // trouble.
    for (const Case c : {Case{4, 4, false}, Case{3, 4, true}, Case{5, 4, false}, Case{0, 1, true}}) {
        // Between the two calls the new realm strength stands against the barbarians of the
        // previous case, and that moment may shake as well. The cases are ordered so that it
        // agrees with the expected result: 0 first meets the old 4, then the new 1, which gives
        // two shakes. A case {3, 3, false} straight after {3, 4, true} would shake once on the
        // first call and upset the count.
        track.SetRealmStrength(c.realm);
        track.SetBarbariansStrength(c.barbarians);
        EXPECT_EQ(Text(track.playersStrengthCounter), std::to_string(c.realm));
        EXPECT_EQ(Text(track.barbariansStrengthCounter), std::to_string(c.barbarians));
        const auto colour = track.barbariansStrengthCounter.Get()->GetComponent<platform::ui::Text>()->GetColor();
        EXPECT_EQ(colour, c.trouble ? gui::look::RefuseText : gui::look::Text)
            << c.realm << " against " << c.barbarians;
        // One shake per strength update while in trouble.
        shakes += c.trouble ? 2 : 0;
        // The recorder does not reset between cases, so the running total is compared: 0, 2, 2, 4.
        EXPECT_EQ(animations.service->Shakes(*track.playersStrengthRoot.Get()), shakes);
    }
}

TEST_F(BarbarianTrack, TheFirstActivationStartsTheStrengthsOverAndSaysSo)
{
    // The strengths are set while the root is inactive, so that the activation below has something
    // to discard. The step is not discarded: the ship still stands on step 2 afterwards.
    root.SetActive(false);
    track.SetBarbariansStep(2);
    track.SetRealmStrength(6);
    track.SetBarbariansStrength(3);
    root.SetActive(true);
    EXPECT_EQ(track.RealmStrength(), 0);
    EXPECT_EQ(Text(track.playersStrengthCounter), "0");
    EXPECT_EQ(Text(track.barbariansStrengthCounter), "0");
    EXPECT_EQ(track.barbarians.Get()->Parent(), track.turns[2].Get());
}

TEST(HudResourceSlot, ShowsItsPictureAndAmountAndShakesItsAnimatedPart)
{
    RecordedAnimations animations;
    Node root("Slot");
    Node& icon = root.CreateChild("Icon");
    icon.AddComponent<platform::ui::Image>();
    Node& count = root.CreateChild("Count");
    count.AddComponent<platform::ui::Text>();
    // The counter sits on the same node as the text it writes, which is why counterText refers
    // back to its own node.
    auto& counter = count.AddComponent<gui::InfoCounterView>();
    counter.counterText = count.Ref();
    // A threshold of -1 leaves an amount of 0 visible, which the last check of this test relies on
    // after ResetAmount.
    counter.hideIfLessOrEquals = -1;
    Node& shake = root.CreateChild("Shake");
    auto& slot = root.AddComponent<gui::UIGameHudResourceView>(animations.provider);
    // The slot is put together by hand, so its references have to be filled in before Setup and
    // the later calls use them.
    slot.icon = icon.Ref();
    slot.counter = count.Ref();
    slot.animationRoot = shake.Ref();

    // Of the three numbers after the id, the first is the sprite that ends up on the icon. The
    // amount reads 0 until UpdateAmount is called.
    slot.Setup({contract::Guid::Parse("5f3c2a10-0000-4000-8000-000000000001"), 7, 8, 9});
    EXPECT_EQ(icon.GetComponent<platform::ui::Image>()->Sprite(), 7u);
    EXPECT_EQ(count.GetComponent<platform::ui::Text>()->GetText(), "0");
    slot.UpdateAmount(4);
    EXPECT_EQ(count.GetComponent<platform::ui::Text>()->GetText(), "4");
    slot.Shake();
    // The shake is counted for the node given as animationRoot, not for the slot's own root.
    EXPECT_EQ(animations.service->Shakes(shake), 1);
    slot.ResetAmount();
    EXPECT_EQ(slot.Amount(), 0);
    EXPECT_TRUE(count.ActiveSelf());
}

TEST(BuildingButton, PutsItsPictureOnEveryStateIconAndCopiesWithoutTheTradeAction)
{
    Node root("Button");
    auto& button = root.AddComponent<gui::UIBuildingButton>();
    button.buildingType = contract::BuildingType::CityWall;
    // Two icons, so that a SetupIcon reaching only the first one would be noticed.
    for (const char* name : {"Normal", "Disabled"}) {
        Node& icon = root.CreateChild(name);
        icon.AddComponent<platform::ui::Image>();
        button.stateIcons.push_back(icon.Ref());
    }
    session::UIBuildingModel model;
    model.ConfigId = contract::Guid::Parse("5f3c2a10-0000-4000-8000-000000000001");
    model.BuildingType = contract::BuildingType::CityWall;
    button.Setup(model);
    button.SetupIcon(42);
    for (const auto& icon : button.stateIcons) {
        EXPECT_EQ(icon.Get()->GetComponent<platform::ui::Image>()->Sprite(), 42u);
    }
    int traded = 0;
    // The action is set before the clone is taken; otherwise the copy would have had no action to
    // leave behind and the check would prove nothing.
    button.SetTrade([&traded](const gui::ResourceAmounts&) { ++traded; }, {});
    auto copy = root.Clone();
    auto* copied = copy->GetComponent<gui::UIBuildingButton>();
    EXPECT_EQ(copied->BuildingType(), contract::BuildingType::CityWall);
    EXPECT_EQ(copied->Model().ConfigId, model.ConfigId);
    // Calling a copy that has no action must do nothing, while the building type and the model
    // have been carried over. The original keeps its action and still counts one trade.
    copied->OnTrade();
    EXPECT_EQ(traded, 0);
    button.OnTrade();
    EXPECT_EQ(traded, 1);
}

} // namespace
} // namespace bh_test
