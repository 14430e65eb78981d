// The settings popup: the saved language among the offered ones, a change of language, and the music and sound
// switches with their tasks and sound, all read once for the application's life.
#include <gtest/gtest.h>

#include "platform/ui/dropdown.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/gui/framework/meta_popups_world.hpp"

namespace bh_test {
namespace {

using gui::MainSettingsPopupWidget;
using Key = gui::IUIMainSettingsPopupMediator;

// Adds typed access to the popup's widgets; the popup has to be shown before these are used.
struct Settings : PopupWorld<GuiHarness>
{
    gui::UIMainSettingsPopupView& View() { return ViewOf<gui::UIMainSettingsPopupView, Key>(); }
    platform::ui::Dropdown& Language()
    {
        return View().Parts().Get<platform::ui::Dropdown>(MainSettingsPopupWidget::Language);
    }
    platform::ui::Toggle& Switch(MainSettingsPopupWidget id) { return View().Parts().Get<platform::ui::Toggle>(id); }
};

TEST(UIMainSettingsPopup, SelectsTheSavedLanguageOrTheFirst)
{
    const struct
    {
        const char* saved;
        int selected;
    } cases[] = {
        // The offered codes ("EN", ...) and the saved one compare case-blind; an unknown code selects the first.
        {"en", 0}, {"de", 1}, {"fr", 0}, {"DE", 1}, {"eS", 2},
    };
    // Each case needs a world of its own, because the popup reads the saved language just once in
    // a world's life.
    for (const auto& c : cases) {
        Settings world;
        // Has to be set before Show. "DE" finds the second offered language and gives 1, while
        // "fr" finds none and gives 0.
        world.settings->local->LanguageCode = c.saved;
        world.Show<Key>();
        EXPECT_EQ(world.Language().Value(), c.selected) << c.saved;
        EXPECT_EQ(world.Language().Options(), (std::vector<std::string>{"English", "Deutsch", "Español"}));
        EXPECT_TRUE(world.localization->locales.empty()) << "showing the choice changes no language";
    }
}

TEST(UIMainSettingsPopup, ChoosingALanguageSwitchesToItsLowerCaseCodeAtOnce)
{
    Settings world;
    world.Show<Key>();
    // Drops whatever showing the popup played, so the check below sees only sounds caused by the
    // language choice.
    world.audio->sounds.clear();
    // Going to 2 and then back to 0 makes the second step a real change of value. The option at 2
    // yields "es" and the one at 0 yields "en".
    world.Language().SetValue(2);
    world.Language().SetValue(0);
    EXPECT_EQ(world.localization->locales, (std::vector<std::pair<std::string, bool>>{{"es", false}, {"en", false}}));
    EXPECT_TRUE(world.audio->sounds.empty()) << "no sound";
    EXPECT_TRUE(world.Shown<Key>());
}

TEST(UIMainSettingsPopup, SwitchesStartAsSavedAndRunTheirTasksAfterTheToggleSound)
{
    Settings world;
    // The two switches get opposite values, so a mix-up of music and sound would show.
    world.settings->local->IsMusicEnabled = true;
    world.settings->local->IsSoundEnabled = false;
    world.Show<Key>();
    EXPECT_TRUE(world.Switch(MainSettingsPopupWidget::Music).IsOn());
    EXPECT_FALSE(world.Switch(MainSettingsPopupWidget::Sound).IsOn());
    EXPECT_TRUE(world.tasks->calls.empty()) << "setting the switches runs no task";
    world.audio->sounds.clear();
    // Each switch is turned against its saved value, sound first, and the task list keeps that
    // order. Two toggle sounds mean one for each switch.
    world.Switch(MainSettingsPopupWidget::Sound).SetIsOn(true);
    world.Switch(MainSettingsPopupWidget::Music).SetIsOn(false);
    EXPECT_EQ(world.tasks->calls, (std::vector<std::string>{"sound on", "music off"}));
    EXPECT_EQ(world.audio->sounds, (std::vector<std::string>{"sfx_ui_toggle", "sfx_ui_toggle"}));
}

TEST(UIMainSettingsPopup, ReopenedItShowsWhatThePlayerLeftNotWhatChangedElsewhere)
{
    Settings world;
    world.settings->local->IsMusicEnabled = true;
    world.Show<Key>();
    world.Language().SetValue(1);
    // The hide has to finish before the next Show, or the popup would not count as reopened.
    world.Views()->HideView<Key>({}, false);
    world.RunUntilIdle();
    world.settings->local->IsMusicEnabled = false; // the in-game menu's own switch
    world.settings->local->LanguageCode = "es";
    world.Show<Key>();
    // The store now says music off and "es", yet the widgets keep the state from before the hide:
    // music on and index 1.
    EXPECT_TRUE(world.Switch(MainSettingsPopupWidget::Music).IsOn());
    EXPECT_EQ(world.Language().Value(), 1);
    // The single entry comes from SetValue(1) before the hide; the second showing adds none.
    EXPECT_EQ(world.localization->locales.size(), 1u) << "one handler, not one per showing";
}

} // namespace
} // namespace bh_test
