// The main menu as a player sees it: a guest (the map editor locked) and an e-mail account whose deletion is
// scheduled, on the three screens.
#include <gtest/gtest.h>

#include "gui/framework/look.hpp"
#include "tests/gui/framework/main_menu/main_menu_world.hpp"

namespace bh_test {
namespace {

using gui::MainMenuWidget;
using namespace std::chrono_literals;

class MainMenuScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, bool>>
{
};

// Runs once as a guest and once as an account about to be deleted, so the lock and the banner each
// appear in one variant and are absent from the other.
TEST_P(MainMenuScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, guest] = GetParam();
    MenuWorld<ScreenshotHarness> screen(size);
    screen.pictures = AssetPictures(screen);
    app::UserProfileModel& user = *screen.users->user;
    if (guest) {
        user.LoginType = app::AccountType::Guest;
        user.Name = "Guest 4821";
    } else {
        user.Name = "Ada Lovelace";
        // Set before the menu is shown, so the banner comes from the profile and not from a
        // command.
        user.WillBeDeletedAt = contract::DateTime::FromTimePoint(screen.now + 6 * 24h + 5h + 30min + 12s);
    }
    screen.Views()->Initialize();
    screen.ShowMenu();
    // Sent once the menu is up, so that its badge is there to be drawn and checked in both
    // variants.
    screen.bus->PublishCommand(app::InfoCounterMsg(3, app::InfoCounterType::MyGame));
    screen.Frame();
    screen.Draw();
    screen.Save();

    platform::ui::Node* root = screen.ViewObject<app::views::IUIMainMenuMediator>();
    ASSERT_NE(root, nullptr);
    ExpectReadableLayout(screen.Camera(), screen.canvas, *root);
    EXPECT_EQ(screen.Part(MainMenuWidget::MapsLock).ActiveInHierarchy(), guest);
    EXPECT_EQ(screen.Part(MainMenuWidget::DeletionBanner).ActiveInHierarchy(), !guest);
    EXPECT_TRUE(screen.Part(MainMenuWidget::MyGamesCounter).ActiveInHierarchy());
    if (!guest) {
        // The banner and the corner buttons never overlap, whatever the screen's shape.
        const platform::ui::Rect banner = screen.Part(MainMenuWidget::DeletionBanner).ScreenRect();
        const platform::ui::Rect chat = screen.Part(MainMenuWidget::Chat).ScreenRect();
        // The banner must end to the left of the chat button, and the tournament button must end
        // above the banner. Guests skip this because their banner is inactive.
        EXPECT_LT(banner.Right(), chat.x);
        const platform::ui::Rect tournament = screen.Part(MainMenuWidget::Tournament).ScreenRect();
        EXPECT_LT(tournament.Bottom(), banner.y);
    }
    // Samples the left edge at half height, where the background must reach the border on each
    // screen shape.
    EXPECT_TRUE(Near(screen.AtScreen({4, size.y * 0.5f}), gui::look::SeaDark, 0.02f));
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()), ::testing::Bool()), [](const auto& tc) {
                             return SizeName(std::get<0>(tc.param)) + (std::get<1>(tc.param) ? "_Guest" : "_Email");
                         });

} // namespace
} // namespace bh_test
