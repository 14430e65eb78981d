// The military popup: the forecast of the next attack, the upgrade and its trade offer with the barracks rule, the
// raid's gating and its press, and the refreshes on the bus and on coming back to the top.
#include <gtest/gtest.h>

#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/military_popup/military_popup_mediator.hpp"
#include "gui/keys/auto_trade_popup_key.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/economy_world.hpp"

namespace bh_test {
namespace {

using gui::IUIMilitaryPopupMediator;
using gui::MilitaryPopupWidget;
using gui::UIMilitaryPopupView;

// Drives the military popup in a simulated game and checks what it forecasts, what it allows and
// what it sends. The fixture joins the players, writes their powers straight into the cached
// models and publishes the barbarians' strength on the bus. The tests put the remaining state in
// place, show the popup, press its buttons and compare chips, markers, recorded operations and
// sounds. A plain write to a model announces nothing by itself, so state is set before Show, or is
// followed by a command or a return to the popup that makes it refresh.
struct MilitaryWorld : EconomyWorld<GuiHarness>
{
    // The length of powers decides how many players join, and entry n belongs to player n + 1: {2,
    // 1} gives player 1 a power of 2 and player 2 a power of 1.
    explicit MilitaryWorld(std::vector<int> powers = {0, 0})
    {
        Join(static_cast<int>(powers.size()));
        CachePlayers();
        for (std::size_t n = 0; n < powers.size(); ++n) {
            Player(static_cast<int>(n) + 1).MilitaryPower = powers[n];
        }
    }
    void Barbarians(int step, int barbarians, int realm)
    {
        bus->PublishCommand(app::BarbariansUpdateCmd(step, barbarians, realm));
    }
    void GiveCost()
    {
        for (const auto& entry : meta->MilitaryUpgradeResources()) {
            Me().GetResource(entry.ResourceId).Amount = entry.Amount;
        }
    }
    UIMilitaryPopupView& View() { return ViewOf<UIMilitaryPopupView, IUIMilitaryPopupMediator>(); }
    gui::UIMilitaryPopupMediator& Mediator()
    {
        // CanUpgrade and CanTrade are called on the concrete class, hence the cast. In its
        // reference form it throws when another type is registered under the key, so the test
        // fails here and not on a null pointer.
        return dynamic_cast<gui::UIMilitaryPopupMediator&>(
            Manager().GetMediatorByKey(typeid(IUIMilitaryPopupMediator)));
    }
    // Keeps the order of the chips on screen, so comparing with a vector checks order and
    // duplicates as well as who is listed.
    std::vector<contract::Guid> Forecast()
    {
        std::vector<contract::Guid> ids;
        for (const auto* chip : View().Players()) {
            ids.push_back(chip->Model()->PlayerId());
        }
        return ids;
    }
    bool Marker(MilitaryPopupWidget marker) { return View().Parts().Node(marker).ActiveSelf(); }
};

// The numbers in expected count players from 1, while powers is indexed from 0: powers {0, 1, 0}
// with expected {1, 3} means the two players at zero.
struct ForecastCase
{
    const char* name;
    int barbarians, realm;
    std::vector<int> powers;
    std::vector<int> expected;
    MilitaryPopupWidget marker;
};

class MilitaryForecast : public ::testing::TestWithParam<ForecastCase>
{
};

TEST_P(MilitaryForecast, ChipsAndMarker)
{
    const ForecastCase& c = GetParam();
    MilitaryWorld w(c.powers);
    w.Barbarians(3, c.barbarians, c.realm);
    w.Show<IUIMilitaryPopupMediator>();
    std::vector<contract::Guid> expected;
    for (int n : c.expected) {
        expected.push_back(PlayerId(n));
    }
    EXPECT_EQ(w.Forecast(), expected);
    // All three markers are compared, so a case also fails when a second outcome shows beside the
    // right one.
    for (const auto marker : {MilitaryPopupWidget::ExpectedOutcomeWinVP, MilitaryPopupWidget::ExpectedOutcomeWinDevCard,
                              MilitaryPopupWidget::ExpectedOutcomeLose}) {
        EXPECT_EQ(w.Marker(marker), marker == c.marker);
    }
    EXPECT_EQ(w.View().Step(), 3);
}

// 3 against 3 already counts as a win, and player 1 with 2 over 1 is the single strongest. With 2
// against 5, players 1 and 2 tie at 2 and the card marker replaces the points marker. With 4
// against 1 the chips switch to the weakest. The realm figures match the sums of the powers, but
// they are typed in by hand.
INSTANTIATE_TEST_SUITE_P(
    Attacks, MilitaryForecast,
    ::testing::Values(
        ForecastCase{"EqualStrengthsAreARealmWin", 3, 3, {2, 1}, {1}, MilitaryPopupWidget::ExpectedOutcomeWinVP},
        ForecastCase{
            "TiedStrongestShareCards", 2, 5, {2, 2, 1}, {1, 2}, MilitaryPopupWidget::ExpectedOutcomeWinDevCard},
        ForecastCase{
            "TheWeakestLoseWhenTheRealmIsWeaker", 4, 1, {0, 1, 0}, {1, 3}, MilitaryPopupWidget::ExpectedOutcomeLose},
        ForecastCase{"EverybodyAtZeroWins", 0, 0, {0, 0}, {1, 2}, MilitaryPopupWidget::ExpectedOutcomeWinDevCard}),
    [](const auto& c) { return std::string(c.param.name); });

struct UpgradeCase
{
    const char* name;
    int power, politics;
    bool cost, tradePossible;
    bool canUpgrade, canTrade;
};

class MilitaryUpgrade : public ::testing::TestWithParam<UpgradeCase>
{
};

TEST_P(MilitaryUpgrade, BarracksCostAndTrade)
{
    const UpgradeCase& c = GetParam();
    MilitaryWorld w({c.power, 0});
    w.Me().CulturePolitics = c.politics;
    if (c.cost) {
        w.GiveCost();
    }
    w.trading->autoTradePossible = c.tradePossible;
    w.Show<IUIMilitaryPopupMediator>();
    EXPECT_EQ(w.Mediator().CanUpgrade(), c.canUpgrade);
    EXPECT_EQ(w.Mediator().CanTrade(), c.canTrade);
    auto& upgrade = w.View().Parts().Get<gui::UITradingButton>(MilitaryPopupWidget::Upgrade);
    EXPECT_EQ(upgrade.ActionEnable(), c.canUpgrade);
    EXPECT_TRUE(upgrade.IsInteractable()) << "it stays pressable";
    EXPECT_EQ(upgrade.tradeButton.Get()->ActiveSelf(), c.canTrade);
    // Raised for blocked upgrades too: the button stays pressable, so the mediator itself has to
    // hold back both the operation and the sound.
    upgrade.OnClick().Raise();
    EXPECT_EQ(w.Sent<contract::UpgradeMilitaryOperation>().size(), c.canUpgrade ? 1u : 0u);
    EXPECT_EQ(w.audio->Count("sfx_military_power_increased"), c.canUpgrade ? 1u : 0u);
    if (c.canTrade) {
        upgrade.OnTrade();
        const auto asked = w.Sent<contract::GetAutoTradeDataOperation>();
        // Has to stop the test on failure, since asked[0] would read past the end of an empty
        // vector.
        ASSERT_EQ(asked.size(), 1u);
        const auto& cost = w.meta->MilitaryUpgradeResources();
        ASSERT_EQ(asked[0].RequiredResources.size(), cost.size());
        for (std::size_t i = 0; i < cost.size(); ++i) {
            EXPECT_EQ(asked[0].RequiredResources[i].ResourceId, cost[i].ResourceId);
            EXPECT_EQ(asked[0].RequiredResources[i].Amount, cost[i].Amount);
        }
    }
}

// The first row shows that a trade is not offered while the price is in hand, even though one is
// possible. Rows two and three have the same power of 3 and the full price; politics 0 blocks the
// upgrade and politics 3 allows it.
INSTANTIATE_TEST_SUITE_P(Gates, MilitaryUpgrade,
                         ::testing::Values(UpgradeCase{"PaidUpgrade", 1, 0, true, true, true, false},
                                           UpgradeCase{"BarracksMissingDespiteTheCost", 3, 0, true, true, false, false},
                                           UpgradeCase{"WithBarracks", 3, 3, true, false, true, false},
                                           UpgradeCase{"TradeForTheCost", 1, 0, false, true, false, true},
                                           UpgradeCase{"NeitherCostNorTrade", 1, 0, false, false, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(UIMilitaryPopup, TheRaidNeedsPowerAndAFreeTurnThenLeavesForTheBoard)
{
    struct Case
    {
        int power;
        bool raided;
        bool expected;
    };
    // A new world per case, so a sent operation or a closed popup cannot carry over into the next
    // counts.
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{1, false, true}}) {
        MilitaryWorld w({c.power, 0});
        w.Me().HasTurnRaid = c.raided;
        w.Show<IUIMilitaryPopupMediator>();
        auto& raid = w.View().Parts().Get<gui::UIButtonWithStates>(MilitaryPopupWidget::Raid);
        EXPECT_EQ(raid.IsInteractable(), c.expected);
        raid.OnClick().Raise();
        w.RunUntilIdle();
        EXPECT_EQ(w.Sent<contract::GetAvailableRaidPlacesOperation>().size(), c.expected ? 1u : 0u);
        EXPECT_EQ(w.audio->Count("sfx_carry_a_raid"), c.expected ? 1u : 0u);
        EXPECT_EQ(w.Shown<IUIMilitaryPopupMediator>(), !c.expected);
    }
}

TEST(UIMilitaryPopup, RefreshesOnTheBusAndWhenOnTopAgain)
{
    MilitaryWorld w({1, 2});
    w.Show<IUIMilitaryPopupMediator>();
    // Showing the popup may already have asked, so the checks compare against this count and not
    // against zero.
    const auto asked = w.trading->asked.size();
    w.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(PlayerId(2), {}));
    EXPECT_EQ(w.trading->asked.size(), asked) << "another player's resources change nothing here";
    w.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(PlayerId(1), {}));
    EXPECT_EQ(w.trading->asked.size(), asked + 1);
    w.Player(2).MilitaryPower = 4;
    w.bus->PublishCommand(app::PlayerMilitaryPowerChangedCmd(PlayerId(2), 4));
    EXPECT_EQ(w.Forecast(), std::vector<contract::Guid>{PlayerId(2)}) << "any player's change refreshes";
    // My own power stays 1; the 4 in the command belongs to player 2 and must not reach this
    // label.
    EXPECT_EQ(w.View().Parts().Get<platform::ui::Text>(MilitaryPopupWidget::YourMilitaryPower).GetText(),
              "Your military: 1");
    // 9 against 6 is a defeat. The 6 comes from the command and is not the sum of the powers,
    // which is 1 + 4 = 5.
    w.Barbarians(5, 9, 6);
    EXPECT_EQ(w.View().Step(), 5);
    EXPECT_TRUE(w.View().InTrouble());
    EXPECT_TRUE(w.Marker(MilitaryPopupWidget::ExpectedOutcomeLose));

    // Switched while nothing tells the popup about it, so CanTrade at the end can be true only if
    // the return asked again.
    w.trading->autoTradePossible = true;
    gui::AutoTradePossibilities offers;
    w.Show<gui::IUIAutoTradePopupMediator>(offers);
    const auto beforeBack = w.trading->asked.size();
    w.PressBack();
    w.RunUntilIdle();
    EXPECT_EQ(w.trading->asked.size(), beforeBack + 1) << "on top again, it refreshes";
    EXPECT_TRUE(w.Mediator().CanTrade());
}

} // namespace
} // namespace bh_test
