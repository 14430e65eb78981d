// The small controls: the state objects a button with states shows, its selection and disabled action, the label
// colours, the trade action, the badge threshold, the notification look, the image fade and the mirrored text.
#include <gtest/gtest.h>

#include <map>

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/framework/widgets/notification_button.hpp"
#include "gui/framework/widgets/standard_widgets.hpp"
#include "gui/framework/widgets/ui_button_with_label.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/framework/widgets/ui_image_fader.hpp"
#include "gui/framework/widgets/ui_text_with_duplicate.hpp"
#include "gui/framework/widgets/ui_trading_button.hpp"
#include "platform/draw/draw_list.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/platform/ui/fake_measurer.hpp"

namespace bh_test {
namespace {

using platform::ui::Node;
using platform::ui::SelectionState;

// A button with every state object, or only some.
struct StatesButton
{
    explicit StatesButton(Node& parent, bool withSelectedWithoutAction = true)
    {
        Node& root = parent.CreateChild("Button");
        root.SetActive(false); // appears once its state objects are set
        button = &root.AddComponent<gui::UIButtonWithStates>();
        // Every state object starts inactive, so the button itself has to switch on the one that
        // fits its state.
        auto state = [&](const char* name) {
            Node& n = root.CreateChild(name);
            n.SetActive(false);
            return n.Ref();
        };
        button->statesBlock.normalState = state("Normal");
        button->statesBlock.highlightedState = state("Highlighted");
        button->statesBlock.pressedState = state("Pressed");
        button->statesBlock.selectedState = state("Selected");
        button->statesBlock.disabledState = state("Disabled");
        if (withSelectedWithoutAction) {
            button->statesBlock.selectedWithoutActionState = state("SelectedWithoutAction");
        }
        Node& icon = root.CreateChild("Icon");
        icon.AddComponent<platform::ui::Image>();
        button->stateIcons.push_back(icon.Ref());
        button->grayscaleMaterial = std::make_shared<platform::graphics::Material>("grayscale");
        // Activation comes last because it triggers the first choice of state object: the
        // AppearsNormal case does nothing more and already expects "Normal". Earlier, the
        // references would still have been empty.
        root.SetActive(true);
    }
    // Returns the name of the state node, which the cases compare as text. "none" stands for a
    // null pointer, so a failed check prints something readable.
    std::string Showing() const
    {
        Node* current = button->CurrentStateObject();
        return current ? current->Name() : "none";
    }
    // The component belongs to the parent's node tree, so this pointer must not be used after the
    // canvas is gone.
    gui::UIButtonWithStates* button;
};

// Each case starts from a fresh button, runs act once and names the state node that must be
// showing afterwards. The name also becomes part of the test's name, so it has to be unique and
// may hold only letters, digits and underscores.
struct StateStepCase
{
    const char* name;
    std::function<void(gui::UIButtonWithStates&)> act;
    const char* showing;
};

class ButtonWithStates : public ::testing::TestWithParam<StateStepCase>
{
};

TEST_P(ButtonWithStates, ShowsTheStateObjectOfEachStep)
{
    platform::ui::Canvas canvas;
    StatesButton b(canvas.Root());
    GetParam().act(*b.button);
    EXPECT_EQ(b.Showing(), GetParam().showing);
}

// The cases fix an order of precedence. A button that is not interactable shows Disabled even when
// selected. With only its action off it shows Disabled, or SelectedWithoutAction once selected.
// Otherwise selection wins over a return to Normal.
INSTANTIATE_TEST_SUITE_P(
    Steps, ButtonWithStates,
    ::testing::Values(StateStepCase{"AppearsNormal", [](auto&) {}, "Normal"},
                      StateStepCase{"Pressed", [](auto& b) { b.DoStateTransition(SelectionState::Pressed, false); },
                                    "Pressed"},
                      StateStepCase{"Selected", [](auto& b) { b.SetSelected(true); }, "Selected"},
                      StateStepCase{"SelectedThenNormalStaysSelected",
                                    [](auto& b) {
                                        b.SetSelected(true);
                                        // Transitions keep arriving as the pointer moves, so a
                                        // selected button has to hold its look when it is told to
                                        // go back to Normal.
                                        b.DoStateTransition(SelectionState::Normal, false);
                                    },
                                    "Selected"},
                      StateStepCase{"ActionOffShowsDisabledWhileClickable",
                                    [](auto& b) { b.SetActionEnable(false, true); }, "Disabled"},
                      StateStepCase{"SelectedWithActionOff",
                                    [](auto& b) {
                                        b.SetSelected(true);
                                        b.SetActionEnable(false, true);
                                    },
                                    "SelectedWithoutAction"},
                      StateStepCase{"NotInteractableIgnoresSelection",
                                    [](auto& b) {
                                        // Interaction is switched off first, so the later
                                        // SetSelected must not replace the disabled look.
                                        b.SetInteractable(false);
                                        b.SetSelected(true);
                                    },
                                    "Disabled"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ButtonWithStatesControl, ActionOffGreysTheIconsAndKeepsTheEngineStateNormal)
{
    platform::ui::Canvas canvas;
    StatesButton b(canvas.Root());
    // The first argument turns the action off and the second keeps the button clickable, so it
    // looks disabled but can still be pressed.
    b.button->SetActionEnable(false, true);
    EXPECT_EQ(b.button->stateIcons[0].Get()->GetComponent<platform::ui::Image>()->material,
              b.button->grayscaleMaterial);
    // Only the look changes. The state object is Disabled while the engine's own state stays
    // Normal, so CurrentState does not tell whether the action is on.
    EXPECT_EQ(b.button->CurrentState(), SelectionState::Normal);
    b.button->SetActionEnable(true, true);
    // Turning the action on again has to remove the material, otherwise the icon would stay grey
    // on a button that works.
    EXPECT_EQ(b.button->stateIcons[0].Get()->GetComponent<platform::ui::Image>()->material, nullptr);
    EXPECT_EQ(b.Showing(), "Normal");
}

TEST(ButtonWithStatesControl, AnEmptyStatesBlockKeepsWhateverIsShowing)
{
    platform::ui::Canvas canvas;
    Node& root = canvas.Root().CreateChild("Bare");
    // This child is not registered in the states block, so no transition may hide it.
    Node& face = root.CreateChild("Face");
    auto& button = root.AddComponent<gui::UIButtonWithStates>();
    // Every state reference is unset here, so both calls have to cope with finding no object to
    // show.
    button.DoStateTransition(SelectionState::Pressed, true);
    button.SetSelected(true);
    EXPECT_TRUE(face.ActiveSelf());
    EXPECT_EQ(button.CurrentStateObject(), nullptr);
}

// What the player sees of a standard button: its face, label and icon drawn at full strength while it can be
// pressed; while it cannot, the face and icon fade alike and the label dims to the disabled label's colour, which
// stays readable on the faded face.
TEST(ButtonWithStatesControl, ADisabledButtonsLabelAndIconFadeWithItsFace)
{
    platform::ui::Canvas canvas;
    platform::ui::testing::FakeMeasurer measurer;
    // Set before the first Layout, so that the label has something to measure its text with.
    canvas.SetMeasurer(&measurer);
    canvas.SetScreenSize({1920, 1080});
    Node& root = canvas.Root().CreateChild("Button");
    root.EditTransform().sizeDelta = {400, 96};
    gui::widgets::StateButton(gui::look::Control, gui::look::Text, "Campaign")(root);
    Node& icon = root.CreateChild("Icon");
    icon.EditTransform().sizeDelta = {56, 56};
    // The sprite makes the icon a Sprite command. The face is drawn as a Fill, so the two can be
    // told apart in the draw list.
    icon.AddComponent<platform::ui::Image>(platform::ui::Color{1, 1, 1, 1}).SetSprite(1);
    auto& button = *root.GetComponent<gui::UIButtonWithStates>();
    // The builder knows nothing of this icon; being in stateIcons is what ties its look to the
    // button's state.
    button.stateIcons.push_back(icon.Ref());

    // Lays out and draws a full frame, then keeps one alpha for each kind of command. A later
    // command of the same kind overwrites an earlier one, which is enough for one face, one label
    // and one icon. Invisible commands are left out, so a part that vanished is missing from the
    // map.
    const auto drawnAlphas = [&canvas] {
        canvas.Layout();
        platform::render::DrawList list;
        canvas.Draw(list);
        std::map<platform::render::DrawKind, float> alphas;
        for (const auto& command : list.Commands()) {
            if (command.color.a > 0) {
                alphas[command.kind] = command.color.a;
            }
        }
        return alphas;
    };
    using Kind = platform::render::DrawKind;
    // The second disabling catches a fade that builds on the previous one: the alphas must return
    // to full in between and then reach the same disabled values again.
    for (const bool interactable : {false, true, false}) {
        SCOPED_TRACE(interactable ? "enabled" : "disabled");
        button.SetInteractable(interactable);
        const float expected = interactable ? 1.0f : gui::look::DisabledAlpha;
        const auto alphas = drawnAlphas();
        // This stops the test when a part is missing, because the at() calls below would throw on
        // an absent kind.
        ASSERT_EQ(alphas.size(), 3u) << "drawn: " << (alphas.contains(Kind::Fill) ? "face " : "")
                                     << (alphas.contains(Kind::Text) ? "label " : "")
                                     << (alphas.contains(Kind::Sprite) ? "icon" : "");
        EXPECT_FLOAT_EQ(alphas.at(Kind::Fill), expected);
        EXPECT_FLOAT_EQ(alphas.at(Kind::Text), interactable ? 1.0f : gui::look::DisabledLabel.a);
        EXPECT_FLOAT_EQ(alphas.at(Kind::Sprite), expected);
    }
}

TEST(ButtonWithLabel, TheLabelTakesTheColourOfEachState)
{
    platform::ui::Canvas canvas;
    Node& root = canvas.Root().CreateChild("Button");
    Node& label = root.CreateChild("Label");
    auto& text = label.AddComponent<platform::ui::Text>("Build");
    auto& button = root.AddComponent<gui::UIButtonWithLabel>();
    button.label = label.Ref();
    button.labelColors.pressed = platform::ui::Color{1, 0, 0, 1};
    button.DoStateTransition(SelectionState::Pressed, true);
    EXPECT_EQ(text.GetColor(), (platform::ui::Color{1, 0, 0, 1}));
    button.DoStateTransition(SelectionState::Normal, true);
    // Compared with the button's own field and not a fixed colour, so the test holds when the
    // default changes.
    EXPECT_EQ(text.GetColor(), button.labelColors.normal);
}

TEST(TradingButton, TradeRaisesTheClickAndThenTheStoredAction)
{
    platform::ui::Canvas canvas;
    Node& root = canvas.Root().CreateChild("Build");
    Node& trade = root.CreateChild("Trade");
    auto& button = root.AddComponent<gui::UITradingButton>();
    button.tradeButton = trade.Ref();
    std::vector<std::string> order;
    // The subscription is kept in a variable so that it lasts for the whole test; dropping it
    // would end the counting.
    auto clicks = button.OnClick().Subscribe([&] { order.push_back("click"); });
    button.OnTrade();
    EXPECT_EQ(order, std::vector<std::string>{"click"}) << "without an action only the click";
    button.SetTrade([&](const gui::ResourceAmounts& r) { order.push_back("trade " + std::to_string(r.size())); },
                    gui::ResourceAmounts(2));
    button.OnTrade();
    // The list still holds the click of the first OnTrade. The second call adds "click" and then
    // "trade 2", the number being the size of the stored amounts.
    EXPECT_EQ(order, (std::vector<std::string>{"click", "click", "trade 2"}));
    button.SetTradingEnable(false);
    EXPECT_FALSE(trade.ActiveSelf());
}

// One badge: its threshold, the number it is given, whether it is visible beforehand and whether
// it must be visible afterwards.
struct CounterCase
{
    int threshold;
    int value;
    bool startsActive;
    bool active;
};

class InfoCounter : public ::testing::TestWithParam<CounterCase>
{
};

TEST_P(InfoCounter, HidesAtOrBelowItsThresholdAndAlwaysWritesTheNumber)
{
    const auto& c = GetParam();
    platform::ui::Canvas canvas;
    Node& badge = canvas.Root().CreateChild("Badge");
    Node& label = badge.CreateChild("Text");
    auto& text = label.AddComponent<platform::ui::Text>();
    auto& counter = badge.AddComponent<gui::InfoCounterView>();
    counter.counterText = label.Ref();
    counter.hideIfLessOrEquals = c.threshold;
    badge.SetActive(c.startsActive);
    counter.SetCounter(c.value);
    // The text is checked in the hidden cases too, so a badge that is shown later already carries
    // the current number.
    EXPECT_EQ(text.GetText(), std::to_string(c.value));
    EXPECT_EQ(badge.ActiveSelf(), c.active);
}

// With threshold 2 the value 2 hides the badge, as equal counts. With 0 the value 1 brings a
// hidden badge back. With -1 the badge keeps the visibility it had: 0 leaves it shown, and 5
// leaves a hidden one hidden.
INSTANTIATE_TEST_SUITE_P(Thresholds, InfoCounter,
                         ::testing::Values(CounterCase{0, 0, true, false}, CounterCase{0, 1, false, true},
                                           CounterCase{2, 2, true, false}, CounterCase{-1, 0, true, true},
                                           CounterCase{-1, 5, false, false}));

TEST(NotificationButtonControl, ShowsTheLookOfItsStateAndThePressedSpriteWhilePressed)
{
    platform::ui::Canvas canvas;
    Node& root = canvas.Root().CreateChild("Chat");
    auto& control = root.AddComponent<platform::ui::Button>();
    Node& iconNode = root.CreateChild("Icon");
    auto& icon = iconNode.AddComponent<platform::ui::Image>();
    auto& notification = root.AddComponent<gui::NotificationButton>();
    notification.button = root.Ref();
    notification.icon = iconNode.Ref();
    notification.activeIcon = 1;
    notification.pressedActiveIcon = 2;
    notification.inActiveIcon = 3;
    notification.pressedInactiveIcon = 4;
    notification.SetActive(true);
    EXPECT_EQ(icon.Sprite(), 1u);
    platform::ui::PointerEventData data;
    control.OnPointerDown(data);
    // The press is expected to reach the icon after a canvas update, so the test runs one before
    // it looks.
    canvas.Update(0.016);
    EXPECT_EQ(icon.Sprite(), 2u);
    notification.SetActive(false);
    // Unlike a press, a change of activity shows at once. The button is still held down, so the
    // icon goes from the pressed active sprite 2 to the pressed inactive sprite 4.
    EXPECT_EQ(icon.Sprite(), 4u);
    control.OnPointerUp(data);
    canvas.Update(0.016);
    EXPECT_EQ(icon.Sprite(), 3u);
}

TEST(ImageFader, FadesInToItsValueAndOutToNothing)
{
    // Declared before the canvas so that it is destroyed after it, since the fader in the canvas's
    // tree is built with this manager.
    platform::tween::TweenManager tweens;
    platform::ui::Canvas canvas;
    Node& node = canvas.Root().CreateChild("Shade");
    auto& image = node.AddComponent<platform::ui::Image>();
    auto& fader = node.AddComponent<gui::UIImageFader>(tweens);
    fader.image = node.Ref();
    fader.FadeIn();
    EXPECT_EQ(image.GetColor().a, 0);
    // Thirty ticks of 0.01 add up to 0.3 seconds, by which time the fade must have finished.
    for (int i = 0; i < 30; ++i) {
        tweens.Tick(0.01, 0.01);
    }
    EXPECT_NEAR(image.GetColor().a, 0.8f, 1e-4);
    fader.FadeOut();
    // Fading out begins at full alpha and not at the 0.8 that the fade in reached, so the image
    // jumps to 1 before it fades.
    EXPECT_EQ(image.GetColor().a, 1);
    for (int i = 0; i < 30; ++i) {
        tweens.Tick(0.01, 0.01);
    }
    EXPECT_NEAR(image.GetColor().a, 0, 1e-4);
}

TEST(TextWithDuplicate, MirrorsTheOriginFromTheStartAndOnEveryChangeUntilItGoes)
{
    platform::ui::Canvas canvas;
    Node& originNode = canvas.Root().CreateChild("Origin");
    auto& origin = originNode.AddComponent<platform::ui::Text>("12");
    Node& copyNode = canvas.Root().CreateChild("Shadow");
    auto& copy = copyNode.AddComponent<platform::ui::Text>();
    Node& holder = canvas.Root().CreateChild("Holder");
    // The holder stays inactive until both references are set, because its activation makes the
    // first copy.
    holder.SetActive(false);
    auto& mirror = holder.AddComponent<gui::UITextWithDuplicate>();
    mirror.origin = originNode.Ref();
    mirror.duplicate = copyNode.Ref();
    holder.SetActive(true);
    EXPECT_EQ(copy.GetText(), "12");
    origin.SetText("13");
    EXPECT_EQ(copy.GetText(), "13");
    holder.Destroy();
    origin.SetText("14");
    // Destroying the holder must end its listening to the origin. The copy keeps the last mirrored
    // text and does not follow to "14".
    EXPECT_EQ(copy.GetText(), "13");
}

} // namespace
} // namespace bh_test
