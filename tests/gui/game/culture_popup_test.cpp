// The culture popup: the upgrade prediction of a track (price, permission, trade offer, top level) over the cases
// of levels, cities and metropolises; the buttons' actions; the chips, the players tooltip and the refreshes.
#include <gtest/gtest.h>

#include "gui/game/culture_popup/culture_popup_mediator.hpp"
#include "gui/keys/trading_popup_key.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/economy_world.hpp"

namespace bh_test {
namespace {

using contract::BrimholtCultureType;
using gui::IUICulturePopupMediator;
using gui::UICulturePopupMediator;
using gui::UICulturePopupView;

constexpr auto Science = BrimholtCultureType::Science;

// Every case of the popup starts from joined players held in the game cache; levels, buildings and
// cards are then set straight on the player models before the popup is shown.
struct CultureWorld : EconomyWorld<GuiHarness>
{
    explicit CultureWorld(int players = 2)
    {
        Join(players);
        CachePlayers();
    }
    // Read from the configuration, so the tests follow the resource that the science track is paid
    // with there.
    contract::Guid Paper() const { return meta->CultureConfig().ScienceUpgradeResource; }
    void HoldScienceMetropolis(int holder, int level)
    {
        // The level is set before the command goes out, so a receiver that looks at the holder
        // already finds it. The previous level is overwritten.
        Player(holder).CultureScience = level;
        bus->PublishCommand(session::MetropolisAddedCmd(M::MetropolisModel{PlayerId(holder), PlayerId(80), Science}));
    }
    UICulturePopupView& View() { return ViewOf<UICulturePopupView, IUICulturePopupMediator>(); }
    UICulturePopupMediator& Mediator()
    {
        // Throws std::bad_cast if the mediator registered under this key is of another class.
        return dynamic_cast<UICulturePopupMediator&>(Manager().GetMediatorByKey(typeid(IUICulturePopupMediator)));
    }
    int ChipsAt(BrimholtCultureType type, int level)
    {
        int chips = 0;
        for (const auto& child : View().PanelOf(type).avatars[level]->Children()) {
            // Hidden children are skipped, so a chip that is kept but not active does not count as
            // a player.
            chips += child->ActiveSelf() ? 1 : 0;
        }
        return chips;
    }
};

enum class Holder { None, Me, OpponentAtNewLevel, OpponentBelow };

// The fields down to tradePossible set up the game and the rest are the expected prediction. The
// order matters, because the cases below fill them by position.
struct PredictionCase
{
    const char* name;
    int level;
    int paper;
    bool city;
    Holder holder;
    bool crane;
    // The answer the fake trading logic gives when asked whether the bank can cover the missing
    // cards.
    bool tradePossible;
    // expected
    bool canUpgrade;
    bool canTrade;
    // One more than the level, less the crane's reduction: level 1 costs 2, and level 0 with the
    // crane costs 0.
    int price;
};

class CulturePrediction : public ::testing::TestWithParam<PredictionCase>
{
};

// Sets up the game of one case, opens the popup and compares the prediction of the mediator as
// well as what the track's panel makes of it.
TEST_P(CulturePrediction, PriceUpgradeAndTrade)
{
    const PredictionCase& c = GetParam();
    CultureWorld w;
    w.Me().CultureScience = c.level;
    w.Me().GetResource(w.Paper()).Amount = c.paper;
    if (c.city) {
        w.GiveBuilding(1, contract::BuildingType::City);
    }
    if (c.holder == Holder::Me) {
        // The holder gets a metropolis and no city, so a trade offered to him cannot rest on a
        // city. The call below writes the same level back.
        w.GiveBuilding(1, contract::BuildingType::Metropolis);
        w.HoldScienceMetropolis(1, c.level);
    } else if (c.holder != Holder::None) {
        // For my level 3 the opponent stands at 4 or at 3.
        w.HoldScienceMetropolis(2, c.holder == Holder::OpponentAtNewLevel ? c.level + 1 : c.level);
    }
    if (c.crane) {
        auto crane = std::make_shared<M::DevCardModifierCrane>();
        // Takes one off the price, so at level 0 the upgrade costs nothing.
        crane->CostReduction = 1;
        w.Me().DevCardModifiers.push_back(crane);
    }
    w.trading->autoTradePossible = c.tradePossible;
    // Shown last, as the prediction is made from the state found at the showing.
    w.Show<IUICulturePopupMediator>();
    const auto& model = w.Mediator().Prediction(Science);
    EXPECT_EQ(model.UpgradeResourcesAmount, c.price);
    EXPECT_EQ(model.CanUpgrade, c.canUpgrade);
    EXPECT_EQ(model.CanTrade, c.canTrade);
    EXPECT_EQ(model.IsMaximumLevel, c.level >= 6);
    // Must hold before the entry is read by index below.
    ASSERT_EQ(model.RequiredResources.size(), 1u);
    EXPECT_EQ(model.RequiredResources[0].ResourceId, w.Paper());
    EXPECT_EQ(model.RequiredResources[0].Amount, c.price);
    const auto& panel = w.View().PanelOf(Science);
    // At level 6 the buttons stay off whatever the prediction says, and the look for the top level
    // takes the place of the price.
    EXPECT_EQ(panel.upgrade->IsInteractable(), c.canUpgrade && c.level < 6);
    EXPECT_EQ(panel.upgrade->tradeButton.Get()->ActiveSelf(), c.canTrade && c.level < 6);
    EXPECT_EQ(panel.price->ActiveSelf(), c.level < 6);
    EXPECT_EQ(panel.maxState->ActiveSelf(), c.level >= 6);
}

// Read the cases as pairs that differ in one point. With level 1 and no Paper a city brings the
// trade offer, and without a city or without a possible bank trade there is none. From 3 to 4
// without a city, drawing level with the holder may be traded for, while overtaking him or taking
// the first metropolis may not. At the top level nine Paper against a price of 7 still allow no
// upgrade.
INSTANTIATE_TEST_SUITE_P(
    Cases, CulturePrediction,
    ::testing::Values(
        PredictionCase{"TopLevelShowsOnlyItsLook", 6, 9, true, Holder::None, false, true, false, false, 7},
        PredictionCase{"TheCraneLowersThePriceToZero", 0, 0, true, Holder::None, true, true, true, false, 0},
        PredictionCase{"PaidWithACity", 1, 2, true, Holder::None, false, true, true, false, 2},
        PredictionCase{"NoCityNoMetropolisNoTrade", 1, 0, false, Holder::None, false, true, false, false, 2},
        PredictionCase{"ACityMayTradeForIt", 1, 0, true, Holder::None, false, true, false, true, 2},
        PredictionCase{"NoTradeTheBankCannotCover", 1, 0, true, Holder::None, false, false, false, false, 2},
        PredictionCase{"OwningThePriceWithoutACityIsNoTrade", 1, 5, false, Holder::None, false, true, false, false, 2},
        PredictionCase{"TheHolderTradesWithoutACity", 4, 0, false, Holder::Me, false, true, false, true, 5},
        PredictionCase{"AnOpponentHolderAtTheNewLevel", 3, 0, false, Holder::OpponentAtNewLevel, false, true, false,
                       true, 4},
        PredictionCase{"OvertakingTheHolderNeedsACity", 3, 0, false, Holder::OpponentBelow, false, true, false, false,
                       4},
        PredictionCase{"TakingTheFirstMetropolisNeedsACity", 3, 0, false, Holder::None, false, true, false, false, 4},
        PredictionCase{"TakingTheFirstMetropolisWithACity", 3, 0, true, Holder::None, false, true, false, true, 4}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(UICulturePopup, TheButtonsUpgradeTradeOrDoNothing)
{
    CultureWorld w;
    w.GiveBuilding(1, contract::BuildingType::City);
    // One Paper is the exact price of the step from level 0 to 1.
    w.Me().GetResource(w.Paper()).Amount = 1;
    w.Show<IUICulturePopupMediator>();
    auto& science = *w.View().PanelOf(Science).upgrade;
    science.OnClick().Raise();
    ASSERT_EQ(w.Sent<contract::UpgradeCultureOperation>().size(), 1u);
    EXPECT_EQ(w.audio->Count("sfx_culture_upgrade_commerce"), 1u);
    auto& commerce = *w.View().PanelOf(BrimholtCultureType::Commerce).upgrade;
    commerce.OnClick().Raise();
    EXPECT_EQ(w.Sent<contract::UpgradeCultureOperation>().size(), 1u) << "no cloth: no upgrade and no sound";
    EXPECT_EQ(w.audio->Count("sfx_culture_upgrade_commerce"), 1u);

    w.trading->autoTradePossible = true;
    // The popup asks the trading logic again when my resources change. The trade button is checked
    // right after this, without a tick, so this refresh must not wait a frame.
    w.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(PlayerId(1), {}));
    ASSERT_TRUE(commerce.tradeButton.Get()->ActiveSelf());
    // Trading asks the game for an offer; it does not upgrade by itself.
    commerce.OnTrade();
    const auto asked = w.Sent<contract::GetAutoTradeDataOperation>();
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].RequiredResources.size(), 1u);
    EXPECT_EQ(asked[0].RequiredResources[0].ResourceId, w.meta->CultureConfig().CommerceUpgradeResource);
    // The commerce track is at level 0, so a single card is missing.
    EXPECT_EQ(asked[0].RequiredResources[0].Amount, 1);
    w.View().PanelOf(BrimholtCultureType::Commerce).bankTrade->GetComponent<platform::ui::Button>()->OnClick().Raise();
    // The trading popup opens in work started by the click, so it must run before the check.
    w.RunUntilIdle();
    EXPECT_TRUE(w.Shown<gui::IUITradingMediator>()) << "the bank trade opens above";
}

// With four players, 1, 3 and 4 stand at Science 0 and player 2 at Science 2, which makes three
// chips and one. Nobody has moved in Commerce, so all four stand at 0 there.
TEST(UICulturePopup, EveryPlayerOncePerTrackAndAgainAfterReopening)
{
    CultureWorld w(4);
    w.Player(2).CultureScience = 2;
    w.Player(3).CulturePolitics = 5;
    // The second round would find doubled or lost chips if closing the popup did not give them
    // back.
    for (int round = 0; round < 2; ++round) {
        w.Show<IUICulturePopupMediator>();
        EXPECT_EQ(w.ChipsAt(Science, 0), 3);
        EXPECT_EQ(w.ChipsAt(Science, 2), 1);
        EXPECT_EQ(w.ChipsAt(BrimholtCultureType::Politics, 5), 1);
        EXPECT_EQ(w.ChipsAt(BrimholtCultureType::Commerce, 0), 4);
        w.PressBack();
        w.RunUntilIdle();
    }
}

TEST(UICulturePopup, ThePlayersTooltipHasAtMostFourColumns)
{
    CultureWorld w(6);
    // Moves one of six players away, so five are left at level 0: more than one row of four.
    w.Player(6).CultureScience = 1;
    w.Show<IUICulturePopupMediator>();
    w.View().OnPlayerTooltipHolderClicked(Science, 0);
    EXPECT_EQ(w.View().TooltipPlayers().size(), 5u);
    EXPECT_EQ(w.View().TooltipColumns(), 4);
    EXPECT_TRUE(w.View().Parts().Node(gui::CulturePopupWidget::PlayersTooltip).ActiveSelf());
    // Nobody stands at Science 3, so the tooltip must empty its list and hide, not keep the five
    // from before.
    w.View().OnPlayerTooltipHolderClicked(Science, 3);
    EXPECT_TRUE(w.View().TooltipPlayers().empty());
    EXPECT_FALSE(w.View().Parts().Node(gui::CulturePopupWidget::PlayersTooltip).ActiveSelf());
}

// The tooltip is an overlay: it must say what it lists and keep off the other tracks, or its chips read as more
// players on the track they cover.
TEST(UICulturePopup, ThePlayersTooltipNamesItsTrackAndLevelAndStaysInsideThatTrack)
{
    CultureWorld w(6);
    w.Show<IUICulturePopupMediator>();
    struct Case
    {
        BrimholtCultureType type;
        const char* column;
        const char* title;
    };
    // The column names are those of the nodes in the view; the titles carry both the track and the
    // level that was clicked.
    for (const auto& c : {Case{Science, "culture_science", "Science, level 0"},
                          Case{BrimholtCultureType::Commerce, "culture_commerce", "Commerce, level 0"},
                          Case{BrimholtCultureType::Politics, "culture_politics", "Politics, level 0"}}) {
        w.View().OnPlayerTooltipHolderClicked(c.type, 0);
        // Lays the tooltip out at its new place; the rectangles read below would otherwise be
        // those from before the click.
        w.Frame();
        const auto& tooltip = w.View().Parts().Node(gui::CulturePopupWidget::PlayersTooltip);
        ASSERT_TRUE(tooltip.ActiveSelf()) << c.title;
        EXPECT_EQ(tooltip.Child(0)->GetComponent<platform::ui::Text>()->GetText(), c.title);
        const platform::ui::Node* column = nullptr;
        for (const auto& child : w.View().Parts().Node(gui::CulturePopupWidget::Columns).Children()) {
            // Searches the columns by node name and keeps null if none matches, which the
            // assertion below catches.
            column = child->Name() == c.column ? child.get() : column;
        }
        ASSERT_NE(column, nullptr) << c.column;
        const auto inside = column->ScreenRect();
        const auto shown = tooltip.ScreenRect();
        // Half a pixel of slack on each side allows for rounding in the layout.
        EXPECT_GE(shown.x, inside.x - 0.5f) << c.title;
        EXPECT_LE(shown.Right(), inside.Right() + 0.5f) << c.title;
        // Screen y grows downwards here, so the tooltip's bottom edge must not pass the top edge
        // of the upgrade button.
        EXPECT_LE(shown.Bottom(), w.View().PanelOf(c.type).upgrade->Owner().ScreenRect().y + 0.5f)
            << c.title << ": the upgrade button stays free";
    }
}

TEST(UICulturePopup, OnlyMyUpdatesRefresh)
{
    CultureWorld w;
    w.Show<IUICulturePopupMediator>();
    // The number of questions to the trading logic serves as a sign of a refresh: if it does not
    // grow, nothing was predicted anew.
    const auto asked = w.trading->asked.size();
    w.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(PlayerId(2), {}));
    // The model changes too, so a refresh caused by the opponent's command would show a chip at
    // level 3.
    w.Player(2).CultureScience = 3;
    w.bus->PublishCommand(session::PlayerCultureUpdatedCmd(PlayerId(2), Science, 3, {}));
    // Gives a delayed refresh its chance to run, or the two checks below would pass too early.
    w.Tick();
    EXPECT_EQ(w.trading->asked.size(), asked);
    EXPECT_EQ(w.ChipsAt(Science, 3), 0) << "another player's update is not shown";
    w.Me().CultureScience = 2;
    w.bus->PublishCommand(session::PlayerCultureUpdatedCmd(PlayerId(1), Science, 2, {}));
    EXPECT_EQ(w.ChipsAt(Science, 2), 0) << "the refresh waits a frame";
    // The culture refresh is put off to a later frame, unlike the one for my resources.
    w.Tick();
    w.Tick();
    EXPECT_EQ(w.ChipsAt(Science, 2), 1);
    // The opponent's move from above becomes visible only now, as my refresh places the chips of
    // both players again.
    EXPECT_EQ(w.ChipsAt(Science, 3), 1) << "the refresh moves every player";
    EXPECT_EQ(w.View().PanelOf(Science).level, 2);
}

TEST(UICulturePopup, AMetropolisShowsInItsHoldersColour)
{
    CultureWorld w;
    // At level 4 the metropolis appears in the temporary slot, and the permanent one stays hidden.
    w.HoldScienceMetropolis(2, 4);
    w.Show<IUICulturePopupMediator>();
    const auto& slot = *w.View().PanelOf(Science).temporaryMetropolis;
    ASSERT_TRUE(slot.ActiveSelf());
    EXPECT_TRUE(slot.Child(1)->ActiveSelf()) << "the holder's chip";
    // The chip must carry the holder's model, not mine, since its colour comes with the player.
    EXPECT_EQ(slot.Child(1)->GetComponent<gui::UIAvatarView>()->Model()->PlayerId(), PlayerId(2));
    EXPECT_FALSE(w.View().PanelOf(Science).permanentMetropolis->ActiveSelf());
}

} // namespace
} // namespace bh_test
