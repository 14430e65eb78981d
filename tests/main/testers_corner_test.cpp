// A build that offers the testers' panel puts its corner button on every screen; it must leave the screens' own
// controls where a tap reaches them, at each window shape a player may have.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "main/testing/control_report.hpp"
#include "tests/main/tap_driver.hpp"

namespace client::testing {
namespace {

bool Under(const ReportedControl& control, std::string_view view)
{
    // Appended: g++ 12 at -O3 reports "/" + std::string&& as an overlapping copy, a false alarm.
    const std::string folder = std::string("/").append(view).append("/");
    return control.path.find(folder) != std::string::npos;
}

// The controls of the view that lie inside the window and that something else covers.
std::string CoveredControlsOf(TapDriver& driver, std::string_view view)
{
    std::string covered;
    const auto screen = driver.Canvas().ScreenSize();
    for (const auto& control : ListControls(driver.Canvas())) {
        const auto& r = control.rect;
        const bool inside = r.x >= 0 && r.y >= 0 && r.Right() <= screen.x && r.Bottom() <= screen.y;
        if (Under(control, view) && inside && !control.onTop) {
            covered += control.path + "\n";
        }
    }
    return covered;
}

class TestersCorner : public ::testing::TestWithParam<platform::ui::Vec2>
{
};

TEST_P(TestersCorner, LeavesTheMainMenuAndTheGameScreenToTheirOwnControls)
{
    TapDriver driver({.Screen = GetParam()});
    ASSERT_TRUE(driver.SignInAsGuest()) << driver.Console();
    ASSERT_TRUE(FindControl(driver.Canvas(), "CornerButton")) << "a local build offers the panel";
    EXPECT_EQ(CoveredControlsOf(driver, "UIMainMenuView"), "");

    ASSERT_TRUE(driver.StartLocalGame()) << driver.Console();
    driver.Frames(30);
    ASSERT_TRUE(FindControl(driver.Canvas(), "CornerButton"));
    EXPECT_EQ(CoveredControlsOf(driver, "UIGameHudView"), "") << DescribeControls(driver.Canvas());
    EXPECT_TRUE(FindControl(driver.Canvas(), "Settings")) << "the game's menu takes a tap";
}

// A popup covers the corner button like the rest of the screen under it: the button draws under the popup's
// backdrop and panel, and a tap there reaches the popup.
TEST_P(TestersCorner, StandsUnderAPopupOpenedOverTheMenu)
{
    TapDriver driver({.Screen = GetParam()});
    ASSERT_TRUE(driver.SignInAsGuest()) << driver.Console();
    ASSERT_TRUE(FindControl(driver.Canvas(), "CornerButton"));
    ASSERT_TRUE(driver.TapControl("HowToPlay"));
    driver.Frames(30);
    ASSERT_TRUE(FindControl(driver.Canvas(), "Close")) << DescribeControls(driver.Canvas());
    EXPECT_FALSE(FindControl(driver.Canvas(), "CornerButton")) << DescribeControls(driver.Canvas());
    const auto controls = ListControls(driver.Canvas());
    const auto corner = std::find_if(controls.begin(), controls.end(),
                                     [](const ReportedControl& c) { return c.node->Name() == "CornerButton"; });
    const auto popup = std::find_if(controls.begin(), controls.end(),
                                    [](const ReportedControl& c) { return Under(c, "UIHowToPlayPopupView"); });
    ASSERT_NE(corner, controls.end());
    ASSERT_NE(popup, controls.end());
    EXPECT_LT(corner - controls.begin(), popup - controls.begin()) << "the button is drawn over the popup";
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, TestersCorner,
                         ::testing::Values(platform::ui::Vec2{1280, 720}, platform::ui::Vec2{2340, 1080}));

} // namespace
} // namespace client::testing
