// The trade cards and their slots: the catalogue lines built from the trading layout asset, the hand slot's count
// and disabled look, the port slot's indicators, and the table slot's taps, close marker and hint background.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/config/config_asset_loader.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/widgets/info_counter_view.hpp"
#include "gui/framework/widgets/ui_trading_card_holder.hpp"
#include "platform/assets/text_asset_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "session/client/game_meta_data_service.hpp"

namespace bh_test {
namespace {

using gui::TradeSlotKind;
using platform::ui::Node;

// The two background sprites differ from each other and from the faces 2 to 5 used for cards
// below, so a check on the background cannot pass by picking up a card's picture.
constexpr platform::ui::SpriteId DefaultBackground = 7;
constexpr platform::ui::SpriteId Hint = 8;

// Holds the canvas that the slot lives in and the tap count its handler raises. The handler keeps
// a pointer to this bench, so the bench must stay in place and outlive any use of the slot.
struct SlotBench
{
    // T has to be the component that the template for this kind carries, because the lookup is
    // dereferenced without a check. The slot is wired before its handler is set, and the returned
    // reference points into the canvas's tree.
    template <class T> T& Make(TradeSlotKind kind)
    {
        canvas.SetScreenSize({1920, 1080});
        Node& node = canvas.Root().AddChild(gui::BuildTradeSlotTemplate(kind, {120, 168}, DefaultBackground));
        node.SetActive(true);
        auto& slot = *node.GetComponent<T>();
        slot.Wire();
        slot.SetupClickHandler([this](gui::IUICardHolder&) { ++taps; });
        return slot;
    }
    // Reads the opacity of the slot's disabled group, where 1 is the full look.
    static float Alpha(const gui::UITradingCardHolder& slot)
    {
        return slot.disabledGroup.Get()->GetComponent<platform::ui::CanvasGroup>()->alpha;
    }

    platform::ui::Canvas canvas;
    int taps = 0;
};

// The face must be a single digit: it completes the last group of the id, so face 3 gives an id
// ending in 0003, while 10 would make the text one character too long. The same number serves as
// the sprite, which keeps cards of different faces apart in both.
gui::UITradingResourceModel Card(int face)
{
    gui::UITradingResourceModel card;
    card.Id = contract::Guid::Parse("00000000-0000-0000-0000-00000000000" + std::to_string(face));
    card.CardSprite = static_cast<platform::ui::SpriteId>(face);
    card.HolderCardSprite = Hint;
    return card;
}

// The card is laid first because its id is then passed back with the count. A count of 0 dims the
// slot but keeps the counter visible, and SetCounter(1) alone must lift the dimming, with no
// second SetupGameResource.
TEST(UIHandTradingCardHolder, AnEmptyCountTakesTheDisabledLookAndShowsItsZero)
{
    SlotBench bench;
    auto& slot = bench.Make<gui::UIHandTradingCardHolder>(TradeSlotKind::Hand);
    slot.AddCard(Card(3));
    const auto& counter = *slot.counter.Get()->GetComponent<gui::InfoCounterView>();
    const auto& text = *counter.counterText.Get()->GetComponent<platform::ui::Text>();
    slot.SetupGameResource({slot.CardModel().Id, 0, false, false});
    EXPECT_FLOAT_EQ(SlotBench::Alpha(slot), gui::look::DisabledAlpha);
    EXPECT_EQ(text.GetText(), "0");
    EXPECT_TRUE(slot.counter.Get()->ActiveSelf()) << "a hand shows its zeros";
    slot.SetCounter(1);
    EXPECT_FLOAT_EQ(SlotBench::Alpha(slot), 1.0f);
    EXPECT_EQ(text.GetText(), "1");
}

// Runs all four combinations, each on a fresh bench so that no toggle state carries over. The two
// mixed cases matter most: with the port on and the merchant off, toggles wired the wrong way
// round would fail both checks.
TEST(UIPortTradingCardHolder, IndicatorsFollowThePortAndTheMerchant)
{
    struct Case
    {
        bool port, merchant;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SlotBench bench;
        auto& slot = bench.Make<gui::UIPortTradingCardHolder>(TradeSlotKind::PortHand);
        slot.AddCard(Card(2));
        slot.SetupGameResource({slot.CardModel().Id, 2, c.port, c.merchant});
        EXPECT_EQ(gui::UIPortTradingCardHolder::IsIndicatorOn(slot.portToggle), c.port);
        EXPECT_EQ(gui::UIPortTradingCardHolder::IsIndicatorOn(slot.merchantToggle), c.merchant);
    }
}

// Calls OnClick directly, so the slot's own active state decides whether the tap counts, not the
// canvas's hit test. The close marker follows the same state, and the count goes from 0 to 1 once
// the slot is active again, without laying the card a second time.
TEST(UITableTradingCardHolder, TakesTapsOnlyWhileActive)
{
    SlotBench bench;
    auto& slot = bench.Make<gui::UITableTradingCardHolder>(TradeSlotKind::Table);
    slot.AddCard(Card(4));
    EXPECT_TRUE(slot.IsActive()) << "a laid card makes its slot the active one";
    EXPECT_TRUE(slot.closeButton.Get()->ActiveSelf());
    slot.SetActive(false);
    EXPECT_FALSE(slot.closeButton.Get()->ActiveSelf());
    slot.OnClick();
    EXPECT_EQ(bench.taps, 0) << "an inactive table slot ignores taps";
    slot.SetActive(true);
    slot.OnClick();
    EXPECT_EQ(bench.taps, 1);
}

// The remove mark on a laid card is a button of its own, a finger's size across: a press on the mark reaches it, and
// its tap takes the card back as a tap on the slot does.
TEST(UITableTradingCardHolder, TheRemoveMarkIsAFingerSizedButtonThatTakesTheCardBack)
{
    SlotBench bench;
    auto& slot = bench.Make<gui::UITableTradingCardHolder>(TradeSlotKind::Table);
    slot.AddCard(Card(4));
    // The rectangles read below come from the layout, so it has to run after the card is laid.
    bench.canvas.Layout();
    Node& close = *slot.closeButton.Get();
    const auto rect = close.ScreenRect();
    // Dividing by the canvas scale turns the screen size back into canvas units before it is
    // compared with the minimum: at a scale of 2, a mark 100 pixels wide counts as 50.
    EXPECT_GE(rect.w / bench.canvas.Scale(), gui::look::MinTouchTarget);
    EXPECT_GE(rect.h / bench.canvas.Scale(), gui::look::MinTouchTarget);
    // Aims at the middle of the mark's first child, the spot a player would press, and not at the
    // middle of the larger button around it.
    const Node* hit = bench.canvas.Raycast(close.Child(0)->ScreenRect().Center());
    ASSERT_NE(hit, nullptr);
    // The hit may be the button's node or something drawn inside it; a hit on the slot or card
    // behind would mean that the mark does not receive its own press.
    EXPECT_TRUE(hit == &close || hit->IsDescendantOf(close)) << hit->Name();
    auto* button = close.GetComponent<platform::ui::Button>();
    ASSERT_NE(button, nullptr) << "the mark is no control of its own";
    platform::ui::PointerEventData press;
    button->OnPointerClick(press);
    // Exactly one tap: the button reaches the same handler as the slot, and a single press does
    // not count twice.
    EXPECT_EQ(bench.taps, 1);
}

// The hint is set before the card is laid, so there are two candidates for the background once the
// card goes. The default has to win, otherwise an emptied slot would keep showing a hint for a
// card that has left.
TEST(UITableTradingCardHolder, RemovingTheCardShowsTheDefaultBackgroundAfterAHint)
{
    SlotBench bench;
    auto& slot = bench.Make<gui::UITableTradingCardHolder>(TradeSlotKind::Table);
    slot.SetupBackground(Hint);
    EXPECT_EQ(slot.Background(), Hint);
    slot.AddCard(Card(5));
    EXPECT_FALSE(slot.backgroundImage.Get()->ActiveSelf()) << "the card covers the background";
    slot.RemoveCard();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_TRUE(slot.backgroundImage.Get()->ActiveSelf());
    EXPECT_EQ(slot.Background(), DefaultBackground);
}

TEST(UITradingModel, LinesFollowTheLayoutAssetAndSkipUnknownIds)
{
    // Reads the real asset from the source tree, so a change to the trading layout is checked here
    // too.
    const platform::assets::TextAssetStore store(std::filesystem::path(BH_SOURCE_DIR) / "assets");
    auto meta = std::make_shared<app::config::MetaDataScriptable>(app::config::LoadMetaData(store));
    const session::GameMetaDataService service(nullptr, meta);
    std::vector<platform::ui::SpriteId> asked;
    // Numbers the pictures in the order they are asked for: the first request returns 1, the
    // second 2.
    gui::PictureSource pictures = [&](const std::string&) {
        asked.push_back(static_cast<platform::ui::SpriteId>(asked.size() + 1));
        return asked.back();
    };
    const auto& layout = service.TradingConfig();
    auto ids = layout.ReceiveSecondLineCards;
    // The list is a copy, so the layout itself stays intact for the comparison. The unknown id
    // goes into second place, which needs at least one card in the line; if it were kept, the
    // layout's second card would land at index 2 instead of 1.
    ids.insert(ids.begin() + 1, contract::Guid::Parse("12345678-0000-0000-0000-000000000000"));
    std::vector<gui::UITradingResourceModel> line;
    gui::UITradingModel::FillModel(line, ids, true, service, pictures);
    // Stops the test on a wrong length, since the loop indexes both lists with the same counter.
    ASSERT_EQ(line.size(), layout.ReceiveSecondLineCards.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_EQ(line[i].Id, layout.ReceiveSecondLineCards[i]);
        EXPECT_TRUE(line[i].IsReceive);
        EXPECT_TRUE(line[i].IsCommodity) << "the second lines hold the commodities";
        EXPECT_FALSE(line[i].IsSpecial || line[i].IsDevCard);
        EXPECT_NE(line[i].HolderCardSprite, platform::ui::NoSprite);
    }
    // The give side fills its own lines and leaves the receive line empty. Its first card must
    // carry neither the receive nor the commodity mark, the opposite of the line checked above.
    const auto give = gui::UITradingModel::GiveLines(service, pictures);
    EXPECT_EQ(give.GiveFirstLineResources.size(), layout.GiveFirstLineCards.size());
    EXPECT_TRUE(give.ReceiveFirstLineResources.empty());
    EXPECT_FALSE(give.GiveFirstLineResources.front().IsReceive || give.GiveFirstLineResources.front().IsCommodity);
}

} // namespace
} // namespace bh_test
