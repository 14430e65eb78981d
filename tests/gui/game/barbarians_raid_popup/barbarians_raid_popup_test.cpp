// The barbarians' result: each outcome's header, strengths, marker and chips as one table; an empty result; the
// chips and markers of one attack gone at the next; and the dice display hidden exactly while the popup is on
// screen, not brought back by an earlier hide once it is shown again.
#include <gtest/gtest.h>

#include <optional>

#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_mediator.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/turn_popups_world.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using gui::BarbariansRaidPopupWidget;
using gui::BarbariansRaidResult;
using Key = gui::IUIBarbariansRaidPopupMediator;

// Builds a raid that the barbarians lose. Each number in rewarded becomes a player with a default
// reward, and winner is a separate single player worth 5; with nullopt the result carries no
// winner at all, which the popup must tell apart from a winner without rewards.
BarbariansRaidResult Lose(int barbarians, int realm, int realmAfter, std::vector<int> rewarded,
                          std::optional<int> winner)
{
    contract::BarbariansLoseDto result;
    result.BarbariansStrength = barbarians;
    result.RealmStrength = realm;
    result.RealmStrengthAfter = realmAfter;
    for (int n : rewarded) {
        result.Rewards.push_back({PlayerId(n), {}});
    }
    if (winner) {
        result.Winner = contract::BarbarianWinnerDto{PlayerId(*winner), 5};
    }
    return result;
}

// Builds a raid that the barbarians win. The realm loses one point of strength for each razed
// city, so Win(9, 5, {1, 3}) leaves it at 3 while the strength before the attack stays 5; the two
// differ so that a popup showing the wrong one is caught.
BarbariansRaidResult Win(int barbarians, int realm, std::vector<int> razed)
{
    contract::BarbariansWinDto result;
    result.BarbariansStrength = barbarians;
    result.RealmStrength = realm;
    result.BarbariansStrengthAfter = 0;
    result.RealmStrengthAfter = realm - static_cast<int>(razed.size());
    for (int n : razed) {
        // The second id is 80 plus the player's number, so 81 for player 1, and cannot be confused
        // with a player of this game.
        result.RazedCities.push_back({PlayerId(n), PlayerId(80 + n), 3});
    }
    return result;
}

// A joined game of players 1 to 4 whose data is cached before any popup opens. Number 9, used by
// one case below, is therefore a player the game does not know.
struct BarbariansWorld : TurnPopupsWorld<GuiHarness>
{
    BarbariansWorld()
    {
        Join(4);
        CachePlayers();
    }
    gui::UIBarbariansRaidPopupView& View() { return ViewOf<gui::UIBarbariansRaidPopupView, Key>(); }
    bool On(BarbariansRaidPopupWidget part) { return View().Parts().Node(part).ActiveSelf(); }
    std::string Text(BarbariansRaidPopupWidget part) { return View().Parts().Get<platform::ui::Text>(part).GetText(); }
    // Collects the ids in the order in which the view lists its chips, so comparing with Ids
    // checks the order and any duplicates as well as who is there.
    std::vector<contract::Guid> Chips()
    {
        std::vector<contract::Guid> ids;
        for (const auto* chip : View().Players()) {
            ids.push_back(chip->Model()->PlayerId());
        }
        return ids;
    }
};

// Turns player numbers into ids in the same order, so that the cases can be written with short
// numbers.
std::vector<contract::Guid> Ids(std::vector<int> numbers)
{
    std::vector<contract::Guid> ids;
    for (int n : numbers) {
        ids.push_back(PlayerId(n));
    }
    return ids;
}

// One row of the table: the result given to the popup and what has to be seen and heard. The
// strengths are texts because they are compared with the labels, and the chips are player numbers.
struct OutcomeCase
{
    const char* name;
    BarbariansRaidResult result;
    const char* sound;
    bool barbariansWin;
    const char* realm;
    const char* barbarians;
    std::vector<int> chips;
    std::optional<BarbariansRaidPopupWidget> marker; // the one marker shown, if any
};

class BarbariansOutcome : public ::testing::TestWithParam<OutcomeCase>
{
};

// Opens the popup once per row in a world of its own, so the sounds and chips come from that
// showing alone.
TEST_P(BarbariansOutcome, ShowsTheHeaderStrengthsMarkerAndChips)
{
    const OutcomeCase& c = GetParam();
    BarbariansWorld w;
    w.Show<Key>(c.result);
    // Compares the whole list of sounds, so a second sound fails the test as surely as a wrong
    // one.
    EXPECT_EQ(w.audio->sounds, std::vector<std::string>{c.sound});
    // Both parts of the winning side must agree with the flag and both parts of the losing side
    // must be its opposite, which rules out a header of one outcome over the body of the other.
    EXPECT_EQ(w.On(BarbariansRaidPopupWidget::WinTop), c.barbariansWin);
    EXPECT_EQ(w.On(BarbariansRaidPopupWidget::WinBody), c.barbariansWin);
    EXPECT_EQ(w.On(BarbariansRaidPopupWidget::LoseTop), !c.barbariansWin);
    EXPECT_EQ(w.On(BarbariansRaidPopupWidget::LoseBody), !c.barbariansWin);
    EXPECT_EQ(w.Text(BarbariansRaidPopupWidget::RealmStrength), c.realm);
    EXPECT_EQ(w.Text(BarbariansRaidPopupWidget::BarbarianStrength), c.barbarians);
    EXPECT_EQ(w.Chips(), Ids(c.chips));
    // Checks each marker against the expected one. A row with nullopt equals none of them, so all
    // three must then be hidden.
    for (const auto marker :
         {BarbariansRaidPopupWidget::ExpectedOutcomeWinVP, BarbariansRaidPopupWidget::ExpectedOutcomeWinDevCard,
          BarbariansRaidPopupWidget::ExpectedOutcomeLose}) {
        EXPECT_EQ(w.On(marker), c.marker == marker) << static_cast<int>(marker);
    }
}

// The last argument takes the test's name from the row, so names must be unique and made of
// letters, digits or underscores. Each row keeps the realm's and the barbarians' strengths
// different, which would expose swapped labels.
INSTANTIATE_TEST_SUITE_P(
    Popup, BarbariansOutcome,
    ::testing::Values(
        // Several share the strongest military: each gets a card, and no one the point.
        OutcomeCase{"TieForTheStrongest",
                    Lose(6, 9, 9, {2, 4}, std::nullopt),
                    "sfx_barbarian_attack_lose",
                    false,
                    "9",
                    "6",
                    {2, 4},
                    BarbariansRaidPopupWidget::ExpectedOutcomeWinDevCard},
        OutcomeCase{"OneStrongest",
                    Lose(6, 9, 9, {}, 3),
                    "sfx_barbarian_attack_lose",
                    false,
                    "9",
                    "6",
                    {3},
                    BarbariansRaidPopupWidget::ExpectedOutcomeWinVP},
        OutcomeCase{"NoOneRewarded",
                    Lose(2, 3, 3, {}, std::nullopt),
                    "sfx_barbarian_attack_lose",
                    false,
                    "3",
                    "2",
                    {},
                    std::nullopt},
        // The strengths before the attack, though the attack lowered the realm's.
        OutcomeCase{"CitiesRazed",
                    Win(9, 5, {1, 3}),
                    "sfx_barbarian_attack_win",
                    true,
                    "5",
                    "9",
                    {1, 3},
                    BarbariansRaidPopupWidget::ExpectedOutcomeLose},
        OutcomeCase{"NoCityToRaze", Win(9, 5, {}), "sfx_barbarian_attack_win", true, "5", "9", {}, std::nullopt},
        // A player the game does not know (a malformed record) is left out rather than shown blank.
        OutcomeCase{"UnknownPlayerLeftOut",
                    Lose(4, 7, 7, {2, 9}, std::nullopt),
                    "sfx_barbarian_attack_lose",
                    false,
                    "7",
                    "4",
                    {2},
                    BarbariansRaidPopupWidget::ExpectedOutcomeWinDevCard}),
    [](const auto& row) { return std::string(row.param.name); });

// Goes from three razed cities to none and then to a lost raid with one winner. The middle step
// would show chips or a marker left over from the first, and the last one a header left over from
// the wins.
TEST(BarbariansRaidPopup, TheNextAttackStartsFromAnEmptyList)
{
    BarbariansWorld w;
    w.Show<Key>(Win(9, 5, {1, 2, 3}));
    ASSERT_EQ(w.Chips().size(), 3u);
    w.Hide<Key>();
    EXPECT_TRUE(w.View().Players().empty()) << "the chips go back to the pool when the popup has hidden";
    w.Show<Key>(Win(8, 4, {}));
    EXPECT_TRUE(w.Chips().empty());
    EXPECT_FALSE(w.On(BarbariansRaidPopupWidget::ExpectedOutcomeLose));
    w.Hide<Key>();
    // The rewards are empty and player 4 is the winner, so the one chip must come from the winner.
    w.Show<Key>(Lose(3, 8, 8, {}, 4));
    EXPECT_EQ(w.Chips(), Ids({4}));
    EXPECT_FALSE(w.On(BarbariansRaidPopupWidget::WinTop));
}

TEST(BarbariansRaidPopup, AnEmptyResultChangesNothingAndPlaysNothing)
{
    BarbariansWorld w;
    // Fills the popup with a real result first, so there is something for the empty one to leave
    // alone.
    w.Show<Key>(Win(9, 5, {2}));
    w.Hide<Key>();
    // Forgets the sound of the first showing, so that any entry found later belongs to the empty
    // result.
    w.audio->sounds.clear();
    w.Show<Key>(BarbariansRaidResult{});
    EXPECT_TRUE(w.Shown<Key>());
    EXPECT_TRUE(w.audio->sounds.empty());
    // The header and the strength of 9 are still those of the first raid: an empty result opens
    // the popup but does not reset it.
    EXPECT_TRUE(w.On(BarbariansRaidPopupWidget::WinTop));
    EXPECT_EQ(w.Text(BarbariansRaidPopupWidget::BarbarianStrength), "9");
}

TEST(BarbariansRaidPopup, TheDiceDisplayIsHiddenWhileItIsOnScreenAndTheHudUnblockedAsItLeaves)
{
    using session::testing::CommandRecorder;
    BarbariansWorld w;
    // Three kinds of command go into one recorder, which keeps their order relative to each other
    // for the comparison below.
    CommandRecorder<app::DisplayDicesCmd, app::ActivateMapCmd, app::GameHudUnblockedUICmd> seen(*w.bus);
    // Picks the dice commands out of all that was received and returns their flags in order. It
    // refers to the recorder and reads it at each call, so it also follows the clearing further
    // down.
    const auto dice = [&seen] {
        std::vector<bool> shown;
        for (const auto& r : seen.received) {
            if (r.type == typeid(app::DisplayDicesCmd)) {
                shown.push_back(std::any_cast<const app::DisplayDicesCmd&>(r.command).Display);
            }
        }
        return shown;
    };
    w.Show<Key>(Lose(6, 9, 9, {}, 2));
    w.PressBack();
    w.RunUntilIdle();
    EXPECT_FALSE(w.Shown<Key>());
    // Idle does not include the wait: the popup has gone, yet the dice return only on the tick
    // that follows.
    EXPECT_EQ(dice(), std::vector<bool>{false}) << "not back before the wait after the hide";
    w.Tick();
    EXPECT_EQ(dice(), (std::vector<bool>{false, true}));
    // Fixes the full order: the dice go first, the map is switched twice, the HUD is unblocked,
    // and the dice come back last. Showing them any earlier would put them over a popup that is
    // still leaving.
    EXPECT_EQ(seen.Types(), (std::vector<std::type_index>{
                                typeid(app::DisplayDicesCmd), typeid(app::ActivateMapCmd), typeid(app::ActivateMapCmd),
                                typeid(app::GameHudUnblockedUICmd), typeid(app::DisplayDicesCmd)}));

    // Shown again before the wait ended: the earlier hide does not bring the dice back over it.
    seen.received.clear();
    w.Show<Key>(Win(9, 5, {}));
    w.Hide<Key>();
    // No tick runs between the hide and this showing, so the wait begun by the hide is still
    // pending.
    w.Show<Key>(Win(9, 5, {1}));
    // One tick was enough above, so five leave ample room for a stale wait to fire. The two false
    // entries come from the two showings, and no true may follow them.
    for (int i = 0; i < 5; ++i) {
        w.Tick();
    }
    EXPECT_EQ(dice(), (std::vector<bool>{false, false}));
    // The hide that counts now brings the dice back, once: a single true after the two false
    // entries.
    w.Hide<Key>();
    w.Tick();
    EXPECT_EQ(dice(), (std::vector<bool>{false, false, true}));
}

} // namespace
} // namespace bh_test
