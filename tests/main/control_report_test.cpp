/*
 * Checks that a control's tap point exists only while a press there would reach it, by covering a
 * button and then moving it away.
 */
#include "main/testing/control_report.hpp"

#include <gtest/gtest.h>

#include "platform/ui/image.hpp"
#include "platform/ui/selectable.hpp"

namespace client {
namespace {

using platform::ui::Color;
using platform::ui::Node;
using platform::ui::Vec2;

// A test drives the window by the tap points the report gives: one only where a press reaches the control.
TEST(ControlReport, ATapPointIsOnlyWhereAPressReachesTheControl)
{
    platform::ui::Canvas canvas;
    canvas.SetScreenSize({960, 540});
    // Without an offset the button sits in the middle of the 960 by 540 canvas, hence the point
    // near (480, 270).
    Node& button = canvas.Root().CreateChild("Go");
    button.SetSize({200, 100});
    button.AddComponent<platform::ui::Image>(Color::FromRgb(0x336699));
    button.AddComponent<platform::ui::Button>();
    Node& label = button.CreateChild("Label");
    label.Stretch();
    label.AddComponent<platform::ui::Image>(Color::FromRgb(0xffffff));
    Node& cover = canvas.Root().CreateChild("Cover");
    cover.Stretch();
    // Half transparent, yet it must block the press: seeing the button through the cover is not
    // enough.
    cover.AddComponent<platform::ui::Image>(Color{0, 0, 0, 0.5f});
    cover.SetActive(false);
    canvas.Layout();

    const auto point = TapPoint(canvas, "Go");
    ASSERT_TRUE(point) << "a press on the label inside the button reaches it";
    EXPECT_NEAR(point->x, 480, 1);
    EXPECT_NEAR(point->y, 270, 1);
    EXPECT_FALSE(TapPoint(canvas, "Missing"));

    cover.SetActive(true);
    canvas.Layout();
    EXPECT_NE(DescribeControls(canvas).find("/Go "), std::string::npos) << "still up";
    EXPECT_FALSE(TapPoint(canvas, "Go")) << "covered by a panel above it";

    cover.SetActive(false);
    // The button's middle moves to 480 + 2000 = 2480, far past the right edge at 960.
    button.SetAnchoredPosition({2000, 0});
    canvas.Layout();
    EXPECT_FALSE(TapPoint(canvas, "Go")) << "off the canvas";
}

} // namespace
} // namespace client
