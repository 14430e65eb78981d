// The loading overlay: its percentage and spinner for each progress, a fresh start at every showing, progress that
// arrives while it is hidden, and how it looks at a quarter and at the end of a load.
#include <gtest/gtest.h>

#include "app/commands/ui_commands.hpp"
#include "gui/framework/loading_overlay/ui_loading_overlay_mediator.hpp"
#include "gui/framework/look.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

using app::views::IUILoadingOverlayMediator;
using gui::LoadingOverlayWidget;

// Registers the overlay on construction, but a test must still call Views()->Initialize() before
// Show.
struct Overlay : GuiHarness
{
    Overlay() { gui::RegisterLoadingOverlay(Registry(), animations); }

    void Show()
    {
        Views()->ShowView<IUILoadingOverlayMediator>({});
        RunUntilIdle();
    }
    // Looks the view up on every call and does not check it, so the overlay must have been shown
    // before Parts, Label or Spinning is used.
    const gui::WidgetIds<LoadingOverlayWidget>& Parts()
    {
        return ViewObject<IUILoadingOverlayMediator>()->GetComponent<gui::UILoadingOverlayView>()->Parts();
    }
    std::string Label() { return Parts().Get<platform::ui::Text>(LoadingOverlayWidget::ProgressText).GetText(); }
    // Asks for the whole chain of parents, so a hidden overlay counts as not spinning whatever the
    // spinner's own flag says.
    bool Spinning() { return Parts().Node(LoadingOverlayWidget::Spinner).ActiveInHierarchy(); }
};

struct ProgressCase
{
    float progress;
    const char* label;
    bool spinner;
};

// Fractions of a percent are cut, not rounded: 0.999 reads 99%, so 100% appears only at the end.
// The float 0.29 lies slightly below 0.29, and cutting its hundredfold in double precision would
// give 28; the case demands 29. Values outside 0 to 1 are shown as they come, 1.5 as 150%, and the
// spinner stops from 1 upwards.
TEST(LoadingOverlay, ShowsTheWholePercentAndSpinsUntilTheEnd)
{
    const ProgressCase cases[] = {
        {0.0f, "0%", true},    {0.25f, "25%", true},  {0.29f, "29%", true},
        {0.251f, "25%", true}, {0.99f, "99%", true},  {0.999f, "99%", true},
        {1.0f, "100%", false}, {1.5f, "150%", false}, {-0.1f, "-10%", true},
    };
    Overlay gui;
    gui.Views()->Initialize();
    gui.Show();
    // All cases run on one overlay, so progress also falls: after 1.5 has stopped the spinner,
    // -0.1 must start it again.
    for (const auto& c : cases) {
        gui.bus->PublishCommand(app::ApplicationLoadingUpdatedCmd(c.progress));
        gui.Frame();
        EXPECT_EQ(gui.Label(), c.label) << c.progress;
        EXPECT_EQ(gui.Spinning(), c.spinner) << c.progress;
    }
}

// The two progress values tell the possible failures apart: on the second showing a label left
// from the first would read 100%, and progress taken in while hidden would read 50%.
TEST(LoadingOverlay, EveryShowingStartsAtZeroAndIgnoresProgressWhileHidden)
{
    Overlay gui;
    gui.Views()->Initialize();
    gui.Show();
    gui.bus->PublishCommand(app::ApplicationLoadingUpdatedCmd(1.0f));
    gui.Views()->HideView<IUILoadingOverlayMediator>({}, false);
    gui.RunUntilIdle();
    gui.bus->PublishCommand(app::ApplicationLoadingUpdatedCmd(0.5f));

    gui.Show();
    EXPECT_EQ(gui.Label(), "0%");
    EXPECT_TRUE(gui.Spinning());
    // Not stacked: the back key leaves it up.
    gui.PressBack();
    gui.RunUntilIdle();
    EXPECT_TRUE(gui.Manager().GetMediatorByKey(typeid(IUILoadingOverlayMediator)).IsShown());
}

class LoadingOverlayScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, float>>
{
};

// The same progress is checked in the layout and in the drawn pixels, so a fill of the right
// length that is not painted, or is painted over, still fails.
TEST_P(LoadingOverlayScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, progress] = GetParam();
    ScreenshotHarness screen(size);
    gui::RegisterLoadingOverlay(screen.Registry(), screen.animations);
    screen.Views()->Initialize();
    screen.Views()->ShowView<IUILoadingOverlayMediator>({});
    screen.RunUntilIdle();
    screen.bus->PublishCommand(app::ApplicationLoadingUpdatedCmd(progress));
    screen.Frame();
    screen.Draw();
    screen.Save();

    platform::ui::Node* root = screen.ViewObject<IUILoadingOverlayMediator>();
    ASSERT_NE(root, nullptr);
    ExpectReadableLayout(screen.Camera(), screen.canvas, *root);
    const auto& parts = root->GetComponent<gui::UILoadingOverlayView>()->Parts();
    // The filled part of the bar is as long as the progress, and the overlay covers the whole screen.
    const platform::ui::Rect bar = parts.Node(LoadingOverlayWidget::Bar).ScreenRect();
    const platform::ui::Rect fill = parts.Node(LoadingOverlayWidget::BarFill).ScreenRect();
    // One pixel of tolerance covers rounding to the screen's grid.
    EXPECT_NEAR(fill.w, bar.w * progress, 1);
    // The rectangles are in screen pixels and the inset of 16 is in canvas units, so it is scaled
    // to stay clear of the bar's ends on each screen size.
    const float scale = screen.canvas.Scale();
    EXPECT_TRUE(Near(screen.AtScreen({bar.x + 16 * scale, bar.Center().y}), gui::look::Accent, 0.05f));
    // At a quarter this right-hand point lies beyond the fill and shows the empty bar; at 1 the
    // fill has reached it.
    EXPECT_TRUE(Near(screen.AtScreen({bar.x + bar.w - 16 * scale, bar.Center().y}),
                     progress < 1 ? gui::look::Control : gui::look::Accent, 0.05f));
    EXPECT_TRUE(Near(screen.AtScreen({4, 4}), gui::look::SeaDark, 0.02f));
    EXPECT_EQ(parts.Node(LoadingOverlayWidget::Spinner).ActiveInHierarchy(), progress < 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingOverlayScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()), ::testing::Values(0.25f, 1.0f)),
                         [](const auto& tc) {
                             // Any progress below 1 is named Quarter. A third value below 1 would
                             // give two tests the same name, which GoogleTest refuses.
                             return SizeName(std::get<0>(tc.param)) +
                                    (std::get<1>(tc.param) < 1 ? "_Quarter" : "_Complete");
                         });

} // namespace
} // namespace bh_test
