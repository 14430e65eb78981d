// The message popup as a player sees it, on the reference canvas, the smallest desktop and a 19.5:9 phone: saved
// as PNG and checked by layout facts.
#include <gtest/gtest.h>

#include "app/views/ui_popup_mediator.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/popup/popup_view.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

using app::views::UIPopupCompletionType;
using app::views::UIPopupModel;
using gui::PopupWidget;

// One popup with the widgets a player must and must not see. A widget named in neither list is not
// checked.
struct PopupShot
{
    const char* name;
    UIPopupModel model;
    std::vector<PopupWidget> shown;
    std::vector<PopupWidget> hidden;
};

// The second entry leaves the completion type at its default, and its lists state what that
// default offers: a confirm button, but neither close nor cancel.
const PopupShot Shots[] = {
    {"ThreeButtons",
     UIPopupModel{.CompletionType =
                      UIPopupCompletionType::Close | UIPopupCompletionType::Confirm | UIPopupCompletionType::Cancel,
                  .Title = "Connection lost",
                  .Message = "The connection to the game server was lost. Do you want to reconnect and continue the "
                             "game where you left it?"},
     {PopupWidget::Title, PopupWidget::Message, PopupWidget::CloseButton, PopupWidget::CancelButton,
      PopupWidget::ConfirmButton},
     {}},
    {"MessageOnly",
     UIPopupModel{.Message = "Your map was saved."},
     {PopupWidget::Message, PopupWidget::ConfirmButton},
     {PopupWidget::Title, PopupWidget::CloseButton, PopupWidget::CancelButton}},
};

class PopupScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, int>>
{
};

TEST_P(PopupScreenshot, IsLaidOutForAPlayer)
{
    // The index selects the entry of Shots; passing the index instead of the entry lets the name
    // generator look up the same entry.
    const auto [size, index] = GetParam();
    const PopupShot& shot = Shots[index];
    ScreenshotHarness screen(size);
    screen.Views()->Initialize();
    screen.Views()->ShowView<app::views::IUIPopupMediator>({}, shot.model);
    screen.RunUntilIdle();
    // Drawn after the run until idle, so the pixels read below belong to the settled popup and not
    // to a frame of its transition. Saving before the checks leaves a picture to look at when one
    // of them fails.
    screen.Draw();
    screen.Save();

    platform::ui::Node* root = screen.ViewObject<app::views::IUIPopupMediator>();
    ASSERT_NE(root, nullptr);
    const auto& parts = root->GetComponent<gui::UIPopupView>()->Parts();
    for (PopupWidget id : shot.shown) {
        EXPECT_TRUE(parts.Node(id).ActiveInHierarchy()) << parts.Node(id).Name();
    }
    for (PopupWidget id : shot.hidden) {
        EXPECT_FALSE(parts.Node(id).ActiveInHierarchy()) << parts.Node(id).Name();
    }
    // Covers the layout as a whole; the checks below add the colours and the position that belong
    // to this popup.
    ExpectReadableLayout(screen.Camera(), screen.canvas, *root);

    // Colours where a player looks: the panel, the confirm face, the dimmed sea beside the panel.
    const float scale = screen.canvas.Scale();
    const platform::ui::Rect panel = parts.Node(PopupWidget::Panel).ScreenRect();
    // Offsets are in canvas units and turned into screen pixels by the scale: at a scale of 0.5
    // the spot lies 12 pixels inside the panel's left edge. Without the scale, the spot would move
    // relative to the panel from one screen to the next.
    const platform::ui::Vec2 panelSpot{panel.x + 24 * scale, panel.Center().y};
    EXPECT_TRUE(Near(screen.AtScreen(panelSpot), platform::ui::Color::FromRgb(0x1b1f2a), 0.06f));
    const platform::ui::Rect confirm = parts.Node(PopupWidget::ConfirmButton).ScreenRect();
    EXPECT_TRUE(Near(screen.AtScreen({confirm.x + 12 * scale, confirm.Center().y}), gui::look::Accent, 0.03f));
    // Halfway between the screen's left edge and the panel: a panel starting at x = 400 is sampled
    // at x = 200. This needs free space to the left of the panel.
    const platform::ui::Color beside = screen.AtScreen({panel.x * 0.5f, panel.Center().y});
    // Compares the blue channel only, where 0x79 is about 0.47 of full. Any darker value passes,
    // so the exact strength of the dimming is not pinned.
    EXPECT_LT(beside.b, platform::ui::Color::FromRgb(0x1f4e79).b) << "the sea is dimmed behind the popup";
    // The panel sits in the middle of every screen.
    EXPECT_NEAR(panel.Center().x, size.x * 0.5f, 1);
    // One pixel of tolerance absorbs the rounding of a centre that falls between pixels.
    EXPECT_NEAR(panel.Center().y, size.y * 0.5f, 1);
}

// Pairs each screen size with each listed index, so a new entry in Shots is run only when its
// index is added here as well.
INSTANTIATE_TEST_SUITE_P(Screens, PopupScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()), ::testing::Values(0, 1)),
                         [](const auto& tc) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so both the shot names and the size names have to keep
                             // to that.
                             return std::string(Shots[std::get<1>(tc.param)].name) + "_" +
                                    SizeName(std::get<0>(tc.param));
                         });

} // namespace
} // namespace bh_test
