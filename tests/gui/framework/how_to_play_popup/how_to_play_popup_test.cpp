// The how-to-play popup: each button's address or nothing, the one sound of the rules button, the version of the
// build environment, and the link settings' https policy.
#include <gtest/gtest.h>

#include "platform/ui/text.hpp"
#include "tests/gui/framework/main_menu/main_menu_world.hpp"
#include "tests/gui/framework/meta_popups_world.hpp"

namespace bh_test {
namespace {

using gui::HowToPlayButton;
using Key = gui::IUIHowToPlayPopupMediator;

// The tests call View only after Show<Key>, when there is a popup to find.
struct HowToPlay : PopupWorld<GuiHarness>
{
    using PopupWorld::PopupWorld;
    gui::UIHowToPlayPopupView& View() { return ViewOf<gui::UIHowToPlayPopupView, Key>(); }
};

// One popup serves all the cases, so the opened addresses and sounds are cleared before each
// press; otherwise a case would also see those of the ones before it.
TEST(UIHowToPlayPopup, EachButtonOpensItsAddressOrNothing)
{
    HowToPlay world;
    const auto& links = world.links;
    const struct
    {
        HowToPlayButton button;
        std::vector<std::string> opened;
        std::vector<std::string> sounds;
    } cases[] = {
        {HowToPlayButton::Rules, {}, {"sfx_confirm_button_click"}},
        {HowToPlayButton::VideoTutorial, {links.VideoTutorialUrl}, {}},
        {HowToPlayButton::PlayTutorial, {}, {}},
        {HowToPlayButton::Discord, {links.DiscordUrl}, {}},
        {HowToPlayButton::PrivacyPolicy, {links.PrivacyPolicyUrl}, {}},
        {HowToPlayButton::TermsOfService, {links.TermsOfServiceUrl}, {}},
        {HowToPlayButton::PrivacyAndGdpr, {links.PrivacyAndGdprUrl}, {}},
        {HowToPlayButton::Feedback, {links.DiscordUrl}, {}},
    };
    world.Show<Key>();
    for (const auto& c : cases) {
        world.opened.clear();
        world.audio->sounds.clear();
        world.View().Press(c.button);
        world.RunUntilIdle();
        EXPECT_EQ(world.opened, c.opened) << static_cast<int>(c.button);
        EXPECT_EQ(world.audio->sounds, c.sounds) << static_cast<int>(c.button);
    }
    // Checked once after all the presses: the rules popup opened by the first case is still up,
    // and no later button closed it.
    EXPECT_TRUE(world.Shown<gui::IUIRulesPopupMediator>());
    // As these three addresses are equal, the table above could not tell the legal buttons apart
    // if they were swapped.
    EXPECT_EQ(links.PrivacyPolicyUrl, links.TermsOfServiceUrl) << "one legal address by default";
    EXPECT_EQ(links.PrivacyPolicyUrl, links.PrivacyAndGdprUrl);
}

// The label is fetched once and read again after the popup was hidden and shown, so the view
// object must outlive hiding. The version is changed in between without any message, so the second
// text can only come from reading the environment anew.
TEST(UIHowToPlayPopup, ShowsTheBuildEnvironmentsVersionOnEveryShowing)
{
    HowToPlay world;
    world.Show<Key>();
    const auto& version = world.View().Parts().Get<platform::ui::Text>(gui::HowToPlayPopupWidget::Version);
    EXPECT_EQ(version.GetText(), "Version 1.4.2");
    world.Views()->HideView<Key>({}, true);
    world.environment->ClientConfiguration.PlatformConfigurations[0].Version = "1.5.0";
    world.Show<Key>();
    EXPECT_EQ(version.GetText(), "Version 1.5.0");
}

// A bad entry costs only itself: http, another scheme, a relative path and a number each leave an
// empty string, while the good address stays. Text that is not valid JSON throws instead.
TEST(LinkSettings, KeepsOnlyHttpsAddresses)
{
    LogLines log;
    const auto links = gui::LinkSettings::FromJson(
        R"json({"VideoTutorialUrl": "https://Video.Example/watch?v=1", "DiscordUrl": "http://chat.example",
                "PrivacyPolicyUrl": "javascript:alert(1)", "TermsOfServiceUrl": "legal/terms",
                "PrivacyAndGdprUrl": 42})json");
    EXPECT_EQ(links.VideoTutorialUrl, "https://Video.Example/watch?v=1");
    for (const auto* dropped :
         {&links.DiscordUrl, &links.PrivacyPolicyUrl, &links.TermsOfServiceUrl, &links.PrivacyAndGdprUrl}) {
        EXPECT_TRUE(dropped->empty()) << *dropped;
    }
    // Hosts are given in lower case, though the address above keeps its spelling, and dropped
    // entries add none.
    EXPECT_EQ(links.Hosts(), std::set<std::string>{"video.example"});
    EXPECT_TRUE(log.Has("DiscordUrl is not an https address"));
    EXPECT_THROW(gui::LinkSettings::FromJson("[1, 2"), std::invalid_argument);
}

// The log collector exists before the world, so it also covers the reading of the settings.
// Discord and Feedback share the refused http address and VideoTutorial has none; each press must
// end without opening anything.
TEST(UIHowToPlayPopup, ARefusedAddressOpensNothingAndLogs)
{
    LogLines log;
    HowToPlay world({1920, 1080}, R"({"DiscordUrl": "http://chat.example"})");
    world.Show<Key>();
    world.View().Press(HowToPlayButton::Discord);
    world.View().Press(HowToPlayButton::Feedback);
    world.View().Press(HowToPlayButton::VideoTutorial); // absent from these settings
    EXPECT_TRUE(world.opened.empty());
    EXPECT_TRUE(log.Has("the link is not opened"));
}

} // namespace
} // namespace bh_test
