// The automatic-trade popup: rows per offer, the multi-trade of the pressed offer, my hand with its zeros, the
// back button, a reopening that shows only the new offers, and the opening on the game's offers.
#include <gtest/gtest.h>

#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/game/auto_trade_popup/auto_trade_popup_view.hpp"
#include "gui/keys/auto_trade_popup_key.hpp"
#include "platform/ui/text.hpp"
#include "session/game/game_model_commands.hpp"
#include "tests/gui/game/economy_world.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using gui::IUIAutoTradePopupMediator;
using gui::UIAutoTradePopupView;

// A joined game of two, in which player 1 is the one whose hand the popup shows. Player 2 is there
// to hold cards and rounds that must not leak into it.
struct AutoTradeWorld : EconomyWorld<GuiHarness>
{
    AutoTradeWorld() { Join(2); }

    M::ResourceWithAmountModel R(const std::string& name, int amount) const { return {Resource(name), amount}; }
    // One missing ore and three offers that differ in both resource and amount, so the give list
    // of a sent trade tells which row was pressed: index 0 gives 3 wood, index 1 gives 2 wool, and
    // index 2 gives 1 clay and 2 wheat.
    gui::AutoTradePossibilities ThreeOffersForAnOre() const
    {
        gui::AutoTradePossibilities p;
        p.MissingResources = {R("Ore", 1)};
        p.TradeOptions = {M::AutoTradeOption{{R("Wood", 3)}}, M::AutoTradeOption{{R("Wool", 2)}},
                          M::AutoTradeOption{{R("Clay", 1), R("Wheat", 2)}}};
        return p;
    }
    UIAutoTradePopupView& View() { return ViewOf<UIAutoTradePopupView, IUIAutoTradePopupMediator>(); }
    // Reads the number back from the text on the card, so it checks what the player sees and not
    // the model. A counter without a number makes stoi throw and fails the test, so a blank cannot
    // pass for zero.
    static int Count(const gui::UIHandTradingCardHolder& card)
    {
        return std::stoi(card.counter.Get()
                             ->GetComponent<gui::InfoCounterView>()
                             ->counterText.Get()
                             ->GetComponent<platform::ui::Text>()
                             ->GetText());
    }
};

TEST(UIAutoTradePopup, TheSecondOfThreeOffersSendsItsGiveListAndCloses)
{
    AutoTradeWorld w;
    w.Show<IUIAutoTradePopupMediator>(w.ThreeOffersForAnOre());
    auto& view = w.View();
    ASSERT_EQ(view.Options().size(), 3u);
    // Each row repeats the missing card on its receive side, so all three show one ore whatever
    // they ask for in return.
    for (const auto* row : view.Options()) {
        ASSERT_EQ(row->ReceiveCards().size(), 1u);
        EXPECT_EQ(row->ReceiveCards()[0]->CardModel().Id, w.Resource("Ore"));
        EXPECT_EQ(AutoTradeWorld::Count(*row->ReceiveCards()[0]), 1);
    }
    EXPECT_EQ(view.Options()[2]->GiveCards().size(), 2u);
    ASSERT_EQ(view.MissingCards().size(), 1u);

    // Index 1 is the wool offer, so the trade has to carry 2 wool against the ore.
    view.Options()[1]->OnAutoTrade();
    const auto trades = w.Sent<contract::ResourceMultiTradeOperation>();
    ASSERT_EQ(trades.size(), 1u);
    ASSERT_EQ(trades[0].Trading.GiveResources.size(), 1u);
    EXPECT_EQ(trades[0].Trading.GiveResources[0].ResourceId, w.Resource("Wool"));
    EXPECT_EQ(trades[0].Trading.GiveResources[0].Amount, 2);
    ASSERT_EQ(trades[0].Trading.ReceiveResources.size(), 1u);
    EXPECT_EQ(trades[0].Trading.ReceiveResources[0].ResourceId, w.Resource("Ore"));
    // The hide has to finish before the view counts as gone.
    w.RunUntilIdle();
    EXPECT_FALSE(w.Shown<IUIAutoTradePopupMediator>());
    // Recording starts only after the popup has closed, so the count covers just this one press of
    // back. A popup left on the back stack would still answer it.
    session::testing::CommandRecorder<app::AutoTradeBackCmd> backs(*w.bus);
    w.PressBack();
    EXPECT_EQ(backs.Count<app::AutoTradeBackCmd>(), 0u) << "closed through the view manager: off the stack";
}

TEST(UIAutoTradePopup, ASecondTapWhileThePopupClosesTradesNoMore)
{
    AutoTradeWorld w;
    w.Show<IUIAutoTradePopupMediator>(w.ThreeOffersForAnOre());
    auto& view = w.View();
    ASSERT_EQ(view.Options().size(), 3u);
    // Two quick taps: the second lands before the hide animation has taken the rows away.
    view.Options()[1]->OnAutoTrade();
    // The second tap falls on a different row, the one giving 3 wood. A single trade with wool
    // therefore shows both that nothing more was sent and that the first press is the one that
    // counted.
    view.Options()[0]->OnAutoTrade();
    w.RunUntilIdle();
    const auto trades = w.Sent<contract::ResourceMultiTradeOperation>();
    ASSERT_EQ(trades.size(), 1u);
    ASSERT_EQ(trades[0].Trading.GiveResources.size(), 1u);
    EXPECT_EQ(trades[0].Trading.GiveResources[0].ResourceId, w.Resource("Wool"));
    EXPECT_FALSE(w.Shown<IUIAutoTradePopupMediator>());
}

TEST(UIAutoTradePopup, TheHandIsMineWithItsZeros)
{
    AutoTradeWorld w;
    w.Give(1, "Wood", 4);
    w.Give(1, "Paper", 1);
    w.Give(2, "Ore", 9);
    auto current = std::make_shared<M::GamePlayerModel>();
    current->PlayerId = PlayerId(2);
    w.bus->PublishCommand(session::PlayerRoundCmd(current, contract::DateTime{}, contract::RoundType::Move));
    // Makes sure that the round really changed hands; without this the test could pass while both
    // players are the same.
    ASSERT_EQ(w.clientGame->CurrentPlayer()->PlayerId, PlayerId(2)) << "another player's round";
    w.Show<IUIAutoTradePopupMediator>(w.ThreeOffersForAnOre());
    auto& view = w.View();
    const auto& hud = w.meta->UIGameHudConfig();
    // Walks the resources and the commodities of the HUD's configuration, since the hand needs a
    // slot for each id there, held or not.
    for (const auto* ids : {&hud.Resources, &hud.Commodities}) {
        for (const auto& id : *ids) {
            const auto* slot = view.HandSlot(id);
            ASSERT_NE(slot, nullptr);
            // Wood expects 4, paper 1 and all the rest 0, including the ore that player 2 holds.
            const int expected = id == w.Resource("Wood") ? 4 : id == w.Resource("Paper") ? 1 : 0;
            EXPECT_EQ(AutoTradeWorld::Count(*slot), expected);
        }
    }
}

TEST(UIAutoTradePopup, BackPlaysTheCancelSoundAndTradesNothing)
{
    AutoTradeWorld w;
    // The recorder is attached before the popup opens, so that it hears the back command sent
    // while the popup closes.
    session::testing::CommandRecorder<app::AutoTradeBackCmd> backs(*w.bus);
    w.Show<IUIAutoTradePopupMediator>(w.ThreeOffersForAnOre());
    w.PressBack();
    w.RunUntilIdle();
    EXPECT_EQ(backs.Count<app::AutoTradeBackCmd>(), 1u);
    EXPECT_EQ(w.audio->Count("sfx_cancel_button_click"), 1u);
    EXPECT_TRUE(w.Sent<contract::ResourceMultiTradeOperation>().empty());
    EXPECT_FALSE(w.Shown<IUIAutoTradePopupMediator>());
}

TEST(UIAutoTradePopup, AReopeningShowsOnlyTheNewOffers)
{
    AutoTradeWorld w;
    w.Show<IUIAutoTradePopupMediator>(w.ThreeOffersForAnOre());
    // Closes the first showing by trading, the usual way out, so the three rows have been through
    // a full hide before the popup opens again.
    w.View().Options()[0]->OnAutoTrade();
    w.RunUntilIdle();
    // Differs from the first set in all that is checked: one offer instead of three, and wheat
    // missing instead of ore.
    gui::AutoTradePossibilities next;
    next.MissingResources = {w.R("Wheat", 2)};
    next.TradeOptions = {M::AutoTradeOption{{w.R("Ore", 4)}}};
    w.Show<IUIAutoTradePopupMediator>(next);
    auto& view = w.View();
    ASSERT_EQ(view.Options().size(), 1u);
    EXPECT_EQ(view.Options()[0]->GiveCards().size(), 1u);
    ASSERT_EQ(view.MissingCards().size(), 1u);
    EXPECT_EQ(view.MissingCards()[0]->CardModel().Id, w.Resource("Wheat"));
    // Counts the visible children of the options node as well as the view's own list. A row kept
    // in the tree after its release does no harm while it is inactive, but one left active would
    // still be seen, though the list no longer names it.
    int activeRows = 0;
    const auto& options = view.Parts().Node(gui::AutoTradePopupWidget::Options);
    for (const auto& child : options.Children()) {
        activeRows += child->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(activeRows, 1) << "the rows of the first showing went back to their pool";
}

// An empty offer list is a valid opening: the popup still shows, with the no-options node in place
// of rows and the missing cards above a plain way back.
TEST(UIAutoTradePopup, WithoutOffersOnlyTheMissingCardsAndBackRemain)
{
    AutoTradeWorld w;
    gui::AutoTradePossibilities none;
    none.MissingResources = {w.R("Ore", 2)};
    w.Show<IUIAutoTradePopupMediator>(none);
    EXPECT_TRUE(w.View().Options().empty());
    EXPECT_TRUE(w.View().Parts().Node(gui::AutoTradePopupWidget::NoOptions).ActiveSelf());
    EXPECT_EQ(w.View().MissingCards().size(), 1u);
}

TEST(UIAutoTradePopup, OpensWithTheOffersTheGameSends)
{
    AutoTradeWorld w;
    const auto offers = w.ThreeOffersForAnOre();
    // Sends the game's own command and never calls Show, so this covers the step from the message
    // to the opened popup. The offers are the same three, which makes the row count comparable
    // with the tests above.
    w.bus->PublishCommand(session::AutoTradeDataCmd(offers.MissingResources, offers.TradeOptions));
    w.RunUntilIdle();
    ASSERT_TRUE(w.Shown<IUIAutoTradePopupMediator>());
    EXPECT_EQ(w.View().Options().size(), 3u);
    EXPECT_EQ(w.View().MissingCards().size(), 1u);
}

} // namespace
} // namespace bh_test
