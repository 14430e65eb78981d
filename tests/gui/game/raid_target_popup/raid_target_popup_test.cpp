// The raid target: the opponents of the latest request only, the raid button and highlight following the taps, one
// command for the tapped opponent and the popup gone, back sending nothing, a choice of an earlier showing never
// sent, and the chip's hand against the safe hand.
#include <gtest/gtest.h>

#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/game/raid_target_popup/raid_target_popup_mediator.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/turn_popups_world.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using gui::RaidTargetPopupWidget;
using Key = gui::IUIPlayerRaidSelectionMediator;
using Confirmations = session::testing::CommandRecorder<app::PlayerRaidSelectConfirmationCmd>;

// Plays the raid target popup through taps and records the confirmation commands that reach the
// bus. Open builds a request from player numbers and shows it, the tap helpers work on the chips
// and the raid button, and Listed and Highlighted turn the chips back into player numbers.
// Recorders are made before the first Open, so they see whatever is sent from then on. Tile
// borrows the player id helper for a hex; 70 is outside the five joined players, so a hex cannot
// pass for a sender or receiver.
const contract::Guid Tile = PlayerId(70);

// Player 1 sends the requests. Five players leave four opponents, enough for two requests that
// overlap only in part.
struct RaidWorld : TurnPopupsWorld<GuiHarness>
{
    RaidWorld()
    {
        Join(5);
        CachePlayers();
    }
    // The chips are expected in the order of opponents, so callers choose it on purpose, as with
    // {5, 2}.
    void Open(std::vector<int> opponents, contract::Guid hex = Tile)
    {
        gui::PlayerRaidSelectionInfo info{PlayerId(1), hex, {}};
        for (int n : opponents) {
            info.Players.push_back(clientGame->GetPlayerById(PlayerId(n)));
        }
        Show<Key>(info);
    }
    gui::UIPlayerRaidSelectionView& View() { return ViewOf<gui::UIPlayerRaidSelectionView, Key>(); }
    gui::PlayerRaidSelectionAvatar& Chip(int n)
    {
        for (auto* chip : View().Avatars()) {
            if (chip->PlayerId() == PlayerId(n)) {
                return *chip;
            }
        }
        // A missing chip ends the test with its number instead of handing a null to the tap.
        throw std::out_of_range("no chip of player " + std::to_string(n));
    }
    void TapChip(int n) { Tap(Chip(n).Owner()); }
    void TapRaid() { Tap(View().Parts().Node(RaidTargetPopupWidget::Select)); }
    bool RaidEnabled()
    {
        return View().Parts().Get<gui::UIButtonWithStates>(RaidTargetPopupWidget::Select).IsInteractable();
    }
    // The players of the chips shown, in order.
    std::vector<int> Listed()
    {
        std::vector<int> numbers;
        for (const auto* chip : View().Avatars()) {
            // The upper limit matches Join(5). With more players it has to grow too, or their
            // chips would be left out of the list.
            for (int n = 1; n <= 5; ++n) {
                if (chip->PlayerId() == PlayerId(n)) {
                    numbers.push_back(n);
                }
            }
        }
        return numbers;
    }
    // Follows the order of the chips, not of the taps.
    std::vector<int> Highlighted()
    {
        std::vector<int> numbers;
        for (int n : Listed()) {
            if (Chip(n).IsSelected()) {
                numbers.push_back(n);
            }
        }
        return numbers;
    }
};

TEST(RaidTargetPopup, ASecondRequestShowsOnlyItsOwnOpponentsEachOnce)
{
    RaidWorld w;
    w.Open({2, 3, 4});
    w.Hide<Key>();
    // Player 2 is in both requests, 3 and 4 must go and 5 is new. Asking for 5 before 2 shows that
    // the request's order is kept and not sorted by number.
    w.Open({5, 2});
    EXPECT_EQ(w.Listed(), (std::vector<int>{5, 2}));
    for (int n : {5, 2}) {
        EXPECT_TRUE(w.Chip(n).Owner().ActiveInHierarchy());
        EXPECT_EQ(w.Chip(n).Model()->PlayerId(), PlayerId(n)) << "the chip shows its player";
    }
}

TEST(RaidTargetPopup, TheRaidButtonAndTheHighlightFollowTheTaps)
{
    // One opponent is chosen at a time: taps on 3 and 4 leave only 4 highlighted, and a further
    // tap on 3 moves the choice back.
    const struct
    {
        std::vector<int> taps;
        bool enabled;
        std::vector<int> highlighted;
    } cases[] = {
        {{}, false, {}},
        {{3}, true, {3}},
        {{3, 4}, true, {4}},
        {{3, 4, 3}, true, {3}},
    };
    for (const auto& c : cases) {
        RaidWorld w;
        w.Open({2, 3, 4});
        for (int n : c.taps) {
            w.TapChip(n);
        }
        EXPECT_EQ(w.RaidEnabled(), c.enabled) << c.taps.size() << " taps";
        EXPECT_EQ(w.Highlighted(), c.highlighted) << c.taps.size() << " taps";
    }
}

TEST(RaidTargetPopup, RaidingSendsOneCommandForTheTappedOpponentAndCloses)
{
    RaidWorld w;
    Confirmations sent(*w.bus);
    w.Open({2, 3});
    w.TapRaid();
    EXPECT_EQ(sent.Count<app::PlayerRaidSelectConfirmationCmd>(), 0u) << "the button is disabled before a tap";
    // Two different taps, so the receiver must be the latest choice, player 3, and not the first
    // one.
    w.TapChip(2);
    w.TapChip(3);
    w.TapRaid();
    // The second press comes before the popup has settled and must not send the command again.
    w.TapRaid();
    w.RunUntilIdle();
    ASSERT_EQ(sent.Count<app::PlayerRaidSelectConfirmationCmd>(), 1u);
    const auto& command = sent.Last<app::PlayerRaidSelectConfirmationCmd>();
    EXPECT_EQ(command.HexId, Tile);
    EXPECT_EQ(command.SenderId, PlayerId(1));
    EXPECT_EQ(command.ReceiverId, PlayerId(3));
    EXPECT_FALSE(w.Shown<Key>());
}

TEST(RaidTargetPopup, BackSendsNothingAndAnEarlierChoiceIsNeverSent)
{
    RaidWorld w;
    Confirmations sent(*w.bus);
    w.Open({2, 3});
    w.TapChip(3);
    w.PressBack();
    w.RunUntilIdle();
    EXPECT_FALSE(w.Shown<Key>());
    EXPECT_EQ(sent.Count<app::PlayerRaidSelectConfirmationCmd>(), 0u);

    // The reused chip of player 3 starts without its old highlight, and the raid waits for a new tap.
    w.Open({3, 4}, PlayerId(71));
    EXPECT_TRUE(w.Highlighted().empty());
    EXPECT_FALSE(w.RaidEnabled());
    // Pressed with no new tap: had the choice of player 3 survived the first showing, it would be
    // sent here.
    w.TapRaid();
    EXPECT_EQ(sent.Count<app::PlayerRaidSelectConfirmationCmd>(), 0u);
    w.TapChip(4);
    w.TapRaid();
    ASSERT_EQ(sent.Count<app::PlayerRaidSelectConfirmationCmd>(), 1u);
    // The first showing was for Tile, so 71 proves that the hex comes from the current request.
    EXPECT_EQ(sent.Last<app::PlayerRaidSelectConfirmationCmd>().HexId, PlayerId(71));
    EXPECT_EQ(sent.Last<app::PlayerRaidSelectConfirmationCmd>().ReceiverId, PlayerId(4));
}

TEST(RaidTargetPopup, TheChipShowsTheHandAgainstTheSafeHand)
{
    // The first number is the sum over the hand, 2 + 1 + 2 = 5 in the second case, and the second
    // is the safe hand. A hand above the limit is not capped: 9 cards against 7 read 9/7.
    const struct
    {
        std::vector<std::pair<const char*, int>> hand;
        int safeHand;
        const char* text;
    } cases[] = {
        {{{"Wool", 5}}, 7, "5/7"},
        {{{"Wool", 2}, {"Ore", 1}, {"Paper", 2}}, 7, "5/7"}, // commodities count as cards
        {{}, 7, "0/7"},
        {{{"Wheat", 9}}, 7, "9/7"},
        {{{"Clay", 3}}, 9, "3/9"},
    };
    for (const auto& c : cases) {
        RaidWorld w;
        for (const auto& [name, amount] : c.hand) {
            w.Give(2, name, amount);
        }
        // Set before Open, so the chip finds both the hand and the limit in place when it is first
        // shown.
        w.Player(2).SafeHand = c.safeHand;
        w.Open({2, 3});
        EXPECT_EQ(w.Chip(2).cards.Get()->GetComponent<platform::ui::Text>()->GetText(), c.text);
    }
}

} // namespace
} // namespace bh_test
