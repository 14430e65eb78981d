// The bank trade: what each kind of table sends, the special card laid by itself and its hint, the taps the
// table refuses, the sounds of a laid and a taken-back card, my resource updates and my trade's success marker.
#include <gtest/gtest.h>

#include <map>

#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/trading_popup/trading_popup_mediator.hpp"
#include "platform/input/pointer_router.hpp"
#include "tests/gui/game/economy_world.hpp"

namespace bh_test {
namespace {

using gui::IUITradingMediator;
using gui::UITradingView;

// Every address gets its own sprite, so hints and cards can be told apart.
struct NumberedPictures
{
    std::map<std::string, platform::ui::SpriteId> numbers;
    gui::PictureSource Source()
    {
        // The lambda keeps a pointer to this struct, so the source works only while the struct
        // stays where it is. A copied world would still number its pictures in the old one.
        return [this](const std::string& address) {
            // The size is read before the new entry goes in, so the first address gets 1 and the
            // second gets 2. A repeated address leaves the map as it is and returns the number it
            // got the first time.
            auto [it, added] = numbers.emplace(address, static_cast<platform::ui::SpriteId>(numbers.size() + 1));
            return it->second;
        };
    }
};

enum class Perk { None, WoolPort, WoolMerchant, WoolPortAndMerchant, Bank };

// The order of the bases matters: NumberedPictures comes first, so its map is already built when
// the world's constructor asks for pictures, and it is destroyed after the world that uses it.
struct TradingWorld : NumberedPictures, EconomyWorld<GuiHarness>
{
    explicit TradingWorld(Perk perk = Perk::None) : EconomyWorld<GuiHarness>({1920, 1080}, Source())
    {
        // Everything goes into the model before Show, so the popup opens on the finished state.
        // The hand is picked for the cases below: wool for a pair or three of a kind, a single ore
        // and wood as last cards of their kind, and two paper for a pair of commodities.
        Join(2);
        Give(1, "Wool", 3);
        Give(1, "Ore", 1);
        Give(1, "Wood", 1);
        Give(1, "Paper", 2);
        const auto wool = Resource("Wool");
        if (perk == Perk::WoolPort || perk == Perk::WoolPortAndMerchant) {
            // PlayerId serves here as a maker of plain ids. 7, 8 and 9 name the port, the merchant
            // and the development card, apart from the players' own small numbers.
            Me().Ports.push_back(M::PortModel{PlayerId(7), {}, PlayerId(1), {}, wool});
        }
        if (perk == Perk::WoolMerchant || perk == Perk::WoolPortAndMerchant) {
            Me().Merchant = M::MerchantModel{PlayerId(8), wool};
        }
        if (perk == Perk::Bank) {
            // This level is the only thing that separates the bank case from the default world,
            // where a pair of paper stays incomplete.
            Me().CultureCommerce = 3;
        }
        M::DevCards::DevCardModel card;
        // The trade sends this id of the owned card. The ConfigId below only says which
        // development card it is.
        card.Id = PlayerId(9);
        card.ConfigId = meta->DevCards().front().Id;
        Me().DevCards.push_back(card);
        Show<IUITradingMediator>();
    }
    UITradingView& View() { return ViewOf<UITradingView, IUITradingMediator>(); }
    // This and Lay call the slot's click directly, without a pointer or a hit test. The test of
    // the remove mark goes through the router instead.
    void Receive(const std::string& name) { View().ReceiveSlot(Resource(name))->OnClick(); }
    void Lay(const std::string& name) { View().HandSlot(Resource(name))->OnClick(); }
    void Trade()
    {
        View().Parts().Get<gui::UIButtonWithStates>(gui::TradingPopupWidget::TradeButton).OnClick().Raise();
    }
    const gui::UITradingModel& Cards() { return View().Catalogue(); }
    // Reads the three give slots from left to right and skips the empty ones. The result gives the
    // laid cards in order but not which slot stayed free. A special card the table laid by itself
    // counts too, so two wool with a port give three ids.
    std::vector<contract::Guid> Table()
    {
        std::vector<contract::Guid> ids;
        for (int i = 0; i < 3; ++i) {
            if (!View().GiveSlot(i).IsEmpty()) {
                ids.push_back(View().GiveSlot(i).CardModel().Id);
            }
        }
        return ids;
    }
};

// One table to lay and the ids the server should get for it. Cards are written as names because
// their ids exist only once a world does.
struct SentCase
{
    // Becomes the end of the test's name, so it must be unique in the list and use only letters,
    // digits and underscores.
    const char* name;
    Perk perk;
    std::vector<std::string> laid;     // "Dev" lays the development card
    std::vector<std::string> expected; // "Port", "Merchant", "Bank", "Dev", "Placeholder" or a resource
};

class TradingSends : public ::testing::TestWithParam<SentCase>
{
};

TEST_P(TradingSends, TheTableInSlotOrder)
{
    const SentCase& c = GetParam();
    TradingWorld w(c.perk);
    // Clay suits each case because none of them lays it, so the received card cannot be mistaken
    // for a given one.
    w.Receive("Clay");
    for (const auto& card : c.laid) {
        if (card == "Dev") {
            w.View().DevCardSlots().front()->OnClick();
        } else {
            w.Lay(card);
        }
    }
    // A pair is only two taps and the development card only one. The table must count as ready
    // here without a further tap, since the remaining slots fill by themselves.
    ASSERT_TRUE(w.View().IsReady());
    // Turns an expected name into an id. The special names are looked up in the view's own
    // catalogue, and whatever is left is taken as the name of a resource.
    auto idOf = [&](const std::string& name) {
        if (name == "Port")
            return w.Cards().Port.Id;
        if (name == "Merchant")
            return w.Cards().Merchant.Id;
        if (name == "Bank")
            return w.Cards().Bank.Id;
        // The filler beside a development card has an id of its own from the catalogue, while
        // "Dev" is the owned card's id. One tap on "Dev" therefore sends id 9 followed by the
        // filler's id twice.
        if (name == "Placeholder")
            return w.Cards().DevCard.Id;
        if (name == "Dev")
            return PlayerId(9);
        return w.Resource(name);
    };
    std::vector<contract::Guid> expected;
    for (const auto& name : c.expected) {
        expected.push_back(idOf(name));
    }
    w.Trade();
    const auto trades = w.Sent<contract::ResourceTradeOperation>();
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].Trading.ReceiveResource, w.Resource("Clay"));
    EXPECT_EQ(trades[0].Trading.GiveResources, expected);
    // Clearing happens in answer to the press itself: no resource update has been published in
    // this world.
    EXPECT_TRUE(w.Table().empty()) << "the table is cleared after a trade";
    EXPECT_TRUE(w.View().ReceiveTableSlot().IsEmpty());
    EXPECT_FALSE(w.View().IsReady());
    EXPECT_FALSE(w.View().Parts().Get<gui::UIButtonWithStates>(gui::TradingPopupWidget::TradeButton).IsInteractable());
}

// Each row is a way to fill three slots. In the port row two taps on wool send wool, wool and the
// port's id. The row with both perks differs from it only in the merchant, which must change
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Tables, TradingSends,
    ::testing::Values(
        SentCase{"ThreeOfAnyKind", Perk::None, {"Wool", "Ore", "Wood"}, {"Wool", "Ore", "Wood"}},
        SentCase{"PairWithAPort", Perk::WoolPort, {"Wool", "Wool"}, {"Wool", "Wool", "Port"}},
        SentCase{"PairWithTheMerchant", Perk::WoolMerchant, {"Wool", "Wool"}, {"Wool", "Wool", "Merchant"}},
        SentCase{"ThePortWinsOverTheMerchant", Perk::WoolPortAndMerchant, {"Wool", "Wool"}, {"Wool", "Wool", "Port"}},
        SentCase{"CommoditiesWithTheBank", Perk::Bank, {"Paper", "Paper"}, {"Paper", "Paper", "Bank"}},
        SentCase{"OneDevelopmentCard", Perk::None, {"Dev"}, {"Dev", "Placeholder", "Placeholder"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(UITradingPopup, AnotherCardAfterTheFirstShowsTheDefaultBackground)
{
    TradingWorld w(Perk::WoolPort);
    w.Receive("Clay");
    w.Lay("Wool");
    // One wool is laid and two are left in the hand, so a second would complete the trade with the
    // port. The third slot announces this by taking the port's picture as its background.
    EXPECT_EQ(w.View().GiveSlot(2).Background(), w.Cards().Port.HolderCardSprite) << "the hint after one wool";
    // Wool and ore are no pair, so the port no longer helps and its hint has to go.
    w.Lay("Ore");
    EXPECT_EQ(w.View().GiveSlot(2).Background(), w.View().GiveSlot(2).defaultBackgroundSprite);
    EXPECT_FALSE(w.View().IsReady()) << "a third card is needed";
}

TEST(UITradingPopup, TakingTheLaidPortBackKeepsCountsAndLeavesItsHint)
{
    TradingWorld w(Perk::WoolPort);
    w.Receive("Clay");
    w.Lay("Wool");
    w.Lay("Wool");
    ASSERT_EQ(w.Table().size(), 3u);
    // Three ids lie on the table but only two came from the hand: 3 wool less 2 leaves 1.
    EXPECT_EQ(w.View().WorkingCount(w.Resource("Wool")), 1);
    w.View().GiveSlot(2).OnClick();
    EXPECT_EQ(w.View().WorkingCount(w.Resource("Wool")), 1) << "the special card costs nothing";
    // With the port gone, the second wool is the card laid last, and that slot must take taps
    // again.
    EXPECT_TRUE(w.View().GiveSlot(1).IsActive());
    EXPECT_EQ(w.View().GiveSlot(2).Background(), w.Cards().Port.HolderCardSprite);
    // The third wool goes into the slot the port left, and the table becomes three of a kind. The
    // hand drops from 1 to 0.
    w.Lay("Wool");
    const std::vector<contract::Guid> three(3, w.Resource("Wool"));
    EXPECT_EQ(w.Table(), three);
    EXPECT_EQ(w.View().WorkingCount(w.Resource("Wool")), 0);
}

// The remove mark of the card laid last is a finger's size to press: a press beside the card's corner, outside the
// card itself, takes the card back as a press on the card does.
TEST(UITradingPopup, APressOnTheRemoveMarkBesideTheCardTakesItBack)
{
    // Without a port or merchant nothing is laid by itself, so the second wool stays the last card
    // and carries the mark.
    TradingWorld w;
    w.Receive("Clay");
    w.Lay("Wool");
    w.Lay("Wool");
    ASSERT_EQ(w.Table().size(), 2u);
    // The rectangle is read only after the popup has come to rest. A position taken during a
    // transition would send the press to the wrong place.
    w.RunUntilIdle();
    const auto card = w.View().GiveSlot(1).Owner().ScreenRect();
    // The offset of 16 is in canvas units, and the pointer works in screen units, so it is
    // multiplied by the canvas scale.
    const float scale = w.canvas.Scale();
    // Past the card's upper right corner, where the mark reaches but the card does not.
    const platform::ui::Vec2 beside{card.Right() + 16 * scale, card.y - 16 * scale};
    // If the point lay on the card, the press would succeed through the card itself and prove
    // nothing about the mark.
    ASSERT_FALSE(card.Contains(beside));
    platform::input::PointerRouter router(w.canvas);
    router.PointerDown(0, beside);
    router.PointerUp(0, beside);
    w.RunUntilIdle();
    EXPECT_EQ(w.Table().size(), 1u) << "the second wool went back to the hand";
    EXPECT_EQ(w.View().WorkingCount(w.Resource("Wool")), 2);
}

TEST(UITradingPopup, RefusedTaps)
{
    TradingWorld w;
    w.Lay("Ore");
    EXPECT_EQ(w.View().WorkingCount(w.Resource("Ore")), 0);
    // The only ore is on the table, so no pair can follow and the next slot keeps its default
    // background.
    EXPECT_EQ(w.View().GiveSlot(1).Background(), w.View().GiveSlot(1).defaultBackgroundSprite)
        << "the last card of a kind shows no hints";
    w.Lay("Ore");
    EXPECT_EQ(w.Table().size(), 1u) << "no card is left of it";
    w.View().DevCardSlots().front()->OnClick();
    EXPECT_EQ(w.Table().size(), 1u) << "a development card needs an empty table";
    // Takes the ore back. It is the only card and therefore the last laid one, and the paper below
    // starts on an empty table.
    w.View().GiveSlot(0).OnClick();
    w.Lay("Paper");
    w.Lay("Paper");
    EXPECT_EQ(w.Table().size(), 2u) << "two commodities without the bank need a third card";
    // The same tap worked with a single card. Now slot 1 holds the last card, so slot 0 ignores
    // it.
    w.View().GiveSlot(0).OnClick();
    EXPECT_EQ(w.Table().size(), 2u) << "only the last laid slot takes taps";
}

TEST(UITradingPopup, ALaidCardSelectsATakenBackCardCancels)
{
    TradingWorld w;
    w.Lay("Wool");
    EXPECT_EQ(w.audio->Count("sfx_ui_select"), 1u);
    w.View().GiveSlot(0).OnClick();
    EXPECT_EQ(w.audio->Count("sfx_cancel_button_click"), 1u);
    EXPECT_EQ(w.View().WorkingCount(w.Resource("Wool")), 3);
}

TEST(UITradingPopup, OnlyMyResourceUpdateClearsTheTableAndTheDevelopmentCards)
{
    TradingWorld w;
    w.Lay("Wool");
    w.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(PlayerId(2), {}));
    EXPECT_EQ(w.Table().size(), 1u);
    EXPECT_EQ(w.View().DevCardSlots().size(), 1u);
    // The model changes first and the command only tells the popup to read it again. The count
    // ends at 5, so the new amount replaces the old 3 and the wool that lay on the table is not
    // added to it.
    w.Give(1, "Wool", 5);
    w.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(PlayerId(1), {}));
    EXPECT_TRUE(w.Table().empty());
    // The slots go although the model still holds the development card, so the update itself
    // empties them.
    EXPECT_TRUE(w.View().DevCardSlots().empty());
    EXPECT_EQ(w.View().WorkingCount(w.Resource("Wool")), 5);
}

TEST(UITradingPopup, MyTradeShowsTheMarkerForASecondAndSounds)
{
    TradingWorld w;
    w.bus->PublishCommand(session::PlayerTradeCmd(PlayerId(2), {}));
    EXPECT_FALSE(w.View().IsTradeSuccessShown()) << "another player's trade answers nothing here";
    EXPECT_EQ(w.audio->Count("sfx_trade_successful"), 0u);
    w.bus->PublishCommand(session::PlayerTradeCmd(PlayerId(1), {}));
    EXPECT_EQ(w.audio->Count("sfx_trade_successful"), 1u);
    EXPECT_TRUE(w.View().Parts().Node(gui::TradingPopupWidget::TradeSuccess).ActiveSelf());
    // Five steps of 0.19 make 0.95 seconds, just short of the second the marker is shown for.
    for (int k = 0; k < 5; ++k) {
        w.Tick(0.19f);
    }
    w.bus->PublishCommand(session::PlayerTradeCmd(PlayerId(1), {}));
    EXPECT_TRUE(w.View().IsTradeSuccessShown()) << "a second trade does not lengthen the showing";
    // The time since the first trade is now 1.05 seconds. Had the second trade started the second
    // anew, the marker would stay until 1.95.
    w.Tick(0.1f);
    EXPECT_FALSE(w.View().IsTradeSuccessShown());
    EXPECT_FALSE(w.View().Parts().Node(gui::TradingPopupWidget::TradeSuccess).ActiveSelf());
}

} // namespace
} // namespace bh_test
