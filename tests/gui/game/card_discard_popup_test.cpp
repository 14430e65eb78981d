// The discard after a seven: the number due, the taps between hand and pile, what is sent, the refused back key,
// a failed discard that keeps the popup open, and my hand record left alone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "gui/framework/look.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/card_discard_popup/card_discard_popup_mediator.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/economy_world.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using gui::CardDiscardsPopupWidget;
using gui::IUICardDiscardsPopupMediator;
using gui::UICardDiscardsPopupView;

// Deals the hand to player 1, who is me, and opens the popup last, because the popup works on a
// copy of the hand that it takes when shown.
struct DiscardWorld : EconomyWorld<GuiHarness>
{
    explicit DiscardWorld(std::vector<std::pair<std::string, int>> hand)
    {
        Join(2);
        for (const auto& [name, amount] : hand) {
            Give(1, name, amount);
        }
        Show<IUICardDiscardsPopupMediator>();
    }
    UICardDiscardsPopupView& View() { return ViewOf<UICardDiscardsPopupView, IUICardDiscardsPopupMediator>(); }
    // Hand slots exist for empty kinds too, so a tap on a kind with no cards is a valid call that
    // must have no effect.
    void TapHand(const std::string& name) { View().HandSlot(Resource(name))->OnClick(); }
    // A pile slot exists only while its kind lies in the pile; otherwise the lookup gives null, so
    // tap here only what was put there.
    void TapPile(const std::string& name) { View().PileSlot(Resource(name))->OnClick(); }
    std::string Counter() { return View().Parts().Get<platform::ui::Text>(CardDiscardsPopupWidget::Counter).GetText(); }
    bool ArrowsReady()
    {
        // Both arrows must be fully opaque; a dimmed one has an alpha below 1 and counts as not
        // ready.
        return View().Parts().Get<platform::ui::Image>(CardDiscardsPopupWidget::LeftArrow).GetColor().a == 1.0f &&
               View().Parts().Get<platform::ui::Image>(CardDiscardsPopupWidget::RightArrow).GetColor().a == 1.0f;
    }
    bool ButtonReady()
    {
        return View().Parts().Get<gui::UIButtonWithStates>(CardDiscardsPopupWidget::DiscardButton).IsInteractable();
    }
    void Discard()
    {
        // Raises the click event itself, past the interactable check, so a test asks ButtonReady
        // separately. Running until idle then lets the send and its answer finish.
        View().Parts().Get<gui::UIButtonWithStates>(CardDiscardsPopupWidget::DiscardButton).OnClick().Raise();
        RunUntilIdle();
    }
    // Flattens the sent discards into pairs of resource and amount in sending order. Entries with
    // amount 0 are kept, since one test expects such an entry.
    std::vector<std::pair<contract::Guid, int>> SentDiscard()
    {
        std::vector<std::pair<contract::Guid, int>> sent;
        for (const auto& op : Sent<contract::ResourceDiscardOperation>()) {
            for (const auto& entry : op.Resources) {
                sent.emplace_back(entry.ResourceId, entry.Amount);
            }
        }
        return sent;
    }
};

struct DueCase
{
    const char* name;
    std::vector<std::pair<std::string, int>> hand;
    // Half the number of cards, rounded down: 9 / 2 gives 4.
    int due;
};

class DiscardDue : public ::testing::TestWithParam<DueCase>
{
};

// Fills the pile to the due number, tries one card too many, then takes one back, checking
// counter, button and arrows on the way.
TEST_P(DiscardDue, HalfTheHandRoundedDownThenThePileIsFull)
{
    DiscardWorld w(GetParam().hand);
    const int due = GetParam().due;
    EXPECT_EQ(w.Counter(), "0 / " + std::to_string(due));
    EXPECT_FALSE(w.ButtonReady());
    EXPECT_FALSE(w.ArrowsReady());
    for (int k = 0; k < due; ++k) {
        // Alternates two kinds: a due of 4 takes two Wood and two Wool, which both hands hold.
        w.TapHand(k % 2 == 0 ? "Wood" : "Wool");
    }
    EXPECT_EQ(w.Counter(), std::to_string(due) + " / " + std::to_string(due));
    EXPECT_TRUE(w.ButtonReady());
    EXPECT_TRUE(w.ArrowsReady());
    // Both hands still hold Ore, so the refusal comes from the full pile and not from an empty
    // kind.
    w.TapHand("Ore");
    EXPECT_EQ(w.View().CurrentDiscardedCardsCount(), due) << "a full pile takes no more";
    EXPECT_EQ(w.View().PileSlot(w.Resource("Ore")), nullptr);
    // Taking one card back leaves 3 of 4, so the button and the arrows must go off again.
    w.TapPile("Wood");
    EXPECT_EQ(w.View().CurrentDiscardedCardsCount(), due - 1);
    EXPECT_FALSE(w.ButtonReady());
    EXPECT_FALSE(w.ArrowsReady());
}

// Nine and eight cards both give 4, which shows the rounding. The two Paper must count: without
// them the first hand would be seven cards and give 3.
INSTANTIATE_TEST_SUITE_P(Hands, DiscardDue,
                         ::testing::Values(DueCase{"Nine", {{"Wood", 3}, {"Wool", 2}, {"Ore", 2}, {"Paper", 2}}, 4},
                                           DueCase{"Eight", {{"Wood", 3}, {"Wool", 2}, {"Ore", 3}}, 4}),
                         [](const auto& c) { return c.param.name; });

TEST(UICardDiscardsPopup, AnEmptyKindShowsDisabledAndTakesNoTap)
{
    DiscardWorld w({{"Wood", 4}, {"Clay", 4}});
    auto* ore = w.View().HandSlot(w.Resource("Ore"));
    ASSERT_NE(ore, nullptr);
    EXPECT_FLOAT_EQ(ore->disabledGroup.Get()->GetComponent<platform::ui::CanvasGroup>()->alpha,
                    gui::look::DisabledAlpha);
    ore->OnClick();
    EXPECT_EQ(w.View().CurrentDiscardedCardsCount(), 0);
    EXPECT_TRUE(w.View().Pile().empty());
}

TEST(UICardDiscardsPopup, AKindTakenBackIsSentAsZeroAndCommoditiesCount)
{
    DiscardWorld w({{"Wood", 2}, {"Paper", 4}});
    // Two Wood and four Paper are six cards, so 3 are due; with Paper left out it would be 1.
    EXPECT_EQ(w.View().CardToDiscard(), 3);
    w.TapHand("Wood");
    w.TapPile("Wood");
    EXPECT_TRUE(w.View().Pile().empty()) << "the pile slot went back to its pool";
    for (int k = 0; k < 3; ++k) {
        w.TapHand("Paper");
    }
    w.Discard();
    // Wood was put in the pile and taken back, so it is still listed, with amount 0, and stands
    // before Paper.
    const std::vector<std::pair<contract::Guid, int>> expected = {{w.Resource("Wood"), 0}, {w.Resource("Paper"), 3}};
    EXPECT_EQ(w.SentDiscard(), expected);
    EXPECT_FALSE(w.Shown<IUICardDiscardsPopupMediator>());
}

TEST(UICardDiscardsPopup, TheBackKeyDoesNothing)
{
    DiscardWorld w({{"Wood", 4}});
    w.PressBack();
    w.RunUntilIdle();
    EXPECT_TRUE(w.Shown<IUICardDiscardsPopupMediator>());
    // No cancel sound either: the key is refused, not answered by a popup that stays by chance.
    EXPECT_EQ(w.audio->Count("sfx_cancel_button_click"), 0u);
}

TEST(UICardDiscardsPopup, AFailedDiscardKeepsThePopupAndTheHandAnAcceptedOneUnblocksTheHud)
{
    DiscardWorld w({{"Wood", 3}, {"Wool", 3}});
    session::testing::CommandRecorder<app::GameHudUnblockedUICmd, app::ActivateMapCmd> bus(*w.bus);
    // Makes the fake controller fail the next send, which stands for a refusal by the game.
    w.gameController->failure = std::make_exception_ptr(std::runtime_error("Discard refused"));
    for (int k = 0; k < 3; ++k) {
        w.TapHand("Wood");
    }
    EXPECT_EQ(w.Me().GetResource(w.Resource("Wood")).Amount, 3) << "the taps work on a copy of the hand";
    w.Discard();
    EXPECT_TRUE(w.Shown<IUICardDiscardsPopupMediator>());
    EXPECT_TRUE(w.View().Parts().Node(CardDiscardsPopupWidget::Error).ActiveSelf());
    EXPECT_EQ(w.Me().GetResource(w.Resource("Wood")).Amount, 3);
    EXPECT_EQ(w.View().CurrentDiscardedCardsCount(), 0);
    // Six cards make 3 due. The failed choice is dropped and the counter starts again from the
    // unchanged hand.
    EXPECT_EQ(w.Counter(), "0 / 3") << "the hand as the game holds it, to choose again";
    EXPECT_EQ(bus.Count<app::GameHudUnblockedUICmd>(), 0u);

    // The same popup must accept a second try, this time with Wool, so that nothing of the refused
    // Wood choice can help it.
    w.gameController->failure = nullptr;
    for (int k = 0; k < 3; ++k) {
        w.TapHand("Wool");
    }
    w.Discard();
    EXPECT_FALSE(w.Shown<IUICardDiscardsPopupMediator>());
    // The count was 0 after the failure, so this one command belongs to the accepted discard.
    EXPECT_EQ(bus.Count<app::GameHudUnblockedUICmd>(), 1u);
    EXPECT_TRUE(bus.Last<app::ActivateMapCmd>().IsActive) << "board input back on as it hides";
}

} // namespace
} // namespace bh_test
