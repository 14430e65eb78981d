// The in-game menu: each switch plays the toggle sound, then switches and stores its setting, which the menu shows
// at the next start; the switches show the settings of their first showing; surrender leaves the game at once in
// any round, without a sound; back closes with the cancel sound.
#include <gtest/gtest.h>

#include "app/commands/ui_commands.hpp"
#include "gui/game/burger_menu_popup/burger_menu_popup_mediator.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/gui/game/turn_popups_world.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using gui::BurgerMenuPopupWidget;
using Key = gui::IUIBurgerMenuPopupMediator;

// The settings come in as a shared pointer, so a test can hand the same store to a second world
// and play the next start of the program with it.
struct MenuWorld : TurnPopupsWorld<GuiHarness>
{
    explicit MenuWorld(std::shared_ptr<FakeSettings> stored = std::make_shared<FakeSettings>())
        : TurnPopupsWorld<GuiHarness>({1920, 1080}, {}, std::move(stored))
    {
        // Three players, so that the surrender test can look up player 2 as the one whose round it
        // is.
        Join(3);
        CachePlayers();
    }
    gui::UIBurgerMenuPopupView& View() { return ViewOf<gui::UIBurgerMenuPopupView, Key>(); }
    // Looks the switch up anew at each call, so the popup must have been shown by then.
    platform::ui::Toggle& Switch(BurgerMenuPopupWidget id) { return View().Parts().Get<platform::ui::Toggle>(id); }
};

// Covers both switches in both directions. The first case starts with everything on and taps
// Sound: the call is "sound off", the store then holds sound off and music on, and a second world
// shows just that.
TEST(BurgerMenuPopup, ASwitchPlaysTheToggleSoundThenStoresWhatTheNextStartShows)
{
    const struct
    {
        BurgerMenuPopupWidget tapped;
        bool soundBefore, musicBefore;
        // The recorded text names the switch made and the sound heard by then, so it differs if
        // the setting changes before the sound plays.
        const char* call;
        bool soundAfter, musicAfter;
    } cases[] = {
        {BurgerMenuPopupWidget::Sound, true, true, "sound off after sfx_ui_toggle", false, true},
        {BurgerMenuPopupWidget::Sound, false, true, "sound on after sfx_ui_toggle", true, true},
        {BurgerMenuPopupWidget::Music, true, true, "music off after sfx_ui_toggle", true, false},
        {BurgerMenuPopupWidget::Music, true, false, "music on after sfx_ui_toggle", true, true},
    };
    for (const auto& c : cases) {
        auto stored = std::make_shared<FakeSettings>();
        stored->local->IsSoundEnabled = c.soundBefore;
        stored->local->IsMusicEnabled = c.musicBefore;
        {
            // The inner block ends this world before the restarted one is built; only the stored
            // settings live on.
            MenuWorld w(stored);
            w.Show<Key>();
            EXPECT_EQ(w.Switch(BurgerMenuPopupWidget::Sound).IsOn(), c.soundBefore);
            EXPECT_EQ(w.Switch(BurgerMenuPopupWidget::Music).IsOn(), c.musicBefore);
            // Putting a switch into its stored position must not run its handler, or opening the
            // menu would already switch something.
            EXPECT_TRUE(w.Tasks().calls.empty()) << "showing the stored settings switches nothing";
            w.Tap(w.View().Parts().Node(c.tapped));
            EXPECT_EQ(w.Tasks().calls, std::vector<std::string>{c.call});
            EXPECT_EQ(w.audio->Count("sfx_ui_toggle"), 1u);
        }
        // Read after the first world is gone, so the value has to be in the store itself.
        EXPECT_EQ(stored->local->IsSoundEnabled, c.soundAfter) << c.call;
        EXPECT_EQ(stored->local->IsMusicEnabled, c.musicAfter) << c.call;
        MenuWorld restarted(stored);
        restarted.Show<Key>();
        EXPECT_EQ(restarted.Switch(BurgerMenuPopupWidget::Sound).IsOn(), c.soundAfter) << c.call;
        EXPECT_EQ(restarted.Switch(BurgerMenuPopupWidget::Music).IsOn(), c.musicAfter) << c.call;
    }
}

TEST(BurgerMenuPopup, TheSwitchesKeepTheirFirstShowingUntilTheNextStart)
{
    MenuWorld w;
    // Set here rather than left to the fake's default, as the test depends on the first showing
    // being on.
    w.settings->local->IsMusicEnabled = true;
    w.Show<Key>();
    w.Hide<Key>();
    // Changed while the menu is hidden, so the store now says off while the switch still says on.
    w.settings->local->IsMusicEnabled = false; // the main menu's own switch
    w.Show<Key>();
    EXPECT_TRUE(w.Switch(BurgerMenuPopupWidget::Music).IsOn());
    w.Tap(w.View().Parts().Node(BurgerMenuPopupWidget::Sound));
    // After two showings a handler added per showing would run twice on this one tap and give two
    // calls.
    EXPECT_EQ(w.Tasks().calls.size(), 1u) << "one handler, not one per showing";
}

TEST(BurgerMenuPopup, SurrenderLeavesTheGameAtOnceInAnyRoundWithoutASound)
{
    // Player 1 is me and player 2 an opponent, so surrender is tried in my round and outside it.
    for (const int current : {1, 2}) {
        MenuWorld w;
        session::testing::CommandRecorder<app::ExitGameCmd> exits(*w.bus);
        w.bus->PublishCommand(
            session::PlayerRoundCmd(w.clientGame->GetPlayerById(PlayerId(current)), {}, contract::RoundType::Move));
        w.Show<Key>();
        // Forgets the sounds of the showing, so the list below holds just what the tap caused.
        w.audio->sounds.clear();
        w.Tap(w.View().Parts().Node(BurgerMenuPopupWidget::Surrender));
        EXPECT_EQ(exits.Count<app::ExitGameCmd>(), 1u) << "round of player " << current;
        EXPECT_TRUE(w.audio->sounds.empty()) << "no prompt, no sound";
    }
}

TEST(BurgerMenuPopup, BackClosesWithTheCancelSound)
{
    MenuWorld w;
    session::testing::CommandRecorder<app::ExitGameCmd> exits(*w.bus);
    w.Show<Key>();
    w.audio->sounds.clear();
    w.PressBack();
    // The popup closes in work that the back key starts, so it has to run before the popup can
    // count as hidden.
    w.RunUntilIdle();
    EXPECT_FALSE(w.Shown<Key>());
    EXPECT_EQ(w.audio->sounds, std::vector<std::string>{"sfx_cancel_button_click"});
    // Back must not be taken for a surrender: the menu closes and the game goes on.
    EXPECT_EQ(exits.Count<app::ExitGameCmd>(), 0u);
}

} // namespace
} // namespace bh_test
