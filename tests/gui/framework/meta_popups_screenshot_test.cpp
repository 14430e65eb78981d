// The settings, how-to-play, rules and force-update popups as a player sees them on the three screens; the rules
// page at its top and scrolled to its end.
#include <gtest/gtest.h>

#include "gui/framework/look.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/framework/meta_popups_world.hpp"

namespace bh_test {
namespace {

// RulesTop and RulesEnd are the same popup at two scroll positions.
enum class Page { Settings, HowToPlay, RulesTop, RulesEnd, ForceUpdate };

// The result becomes part of a test name, so each page needs its own, made of letters and digits.
// The empty string at the end is reached only by a value outside the enum.
const char* NameOf(Page page)
{
    switch (page) {
    case Page::Settings:
        return "Settings";
    case Page::HowToPlay:
        return "HowToPlay";
    case Page::RulesTop:
        return "RulesTop";
    case Page::RulesEnd:
        return "RulesEnd";
    case Page::ForceUpdate:
        return "ForceUpdate";
    }
    return "";
}

class MetaPopupScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Page>>
{
};

TEST_P(MetaPopupScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, page] = GetParam();
    PopupWorld<ScreenshotHarness> screen(size);
    screen.settings->local->IsMusicEnabled = true;
    // Stays null for a page the switch doesn't handle, which the assertion after it turns into a
    // failure.
    platform::ui::Node* root = nullptr;
    switch (page) {
    case Page::Settings:
        screen.Show<gui::IUIMainSettingsPopupMediator>();
        root = screen.ViewObject<gui::IUIMainSettingsPopupMediator>();
        break;
    case Page::HowToPlay:
        screen.Show<gui::IUIHowToPlayPopupMediator>();
        root = screen.ViewObject<gui::IUIHowToPlayPopupMediator>();
        break;
    case Page::RulesTop:
    case Page::RulesEnd:
        screen.Show<gui::IUIRulesPopupMediator>();
        root = screen.ViewObject<gui::IUIRulesPopupMediator>();
        break;
    case Page::ForceUpdate:
        screen.Show<app::views::IUIForceUpdatePopupMediator>();
        root = screen.ViewObject<app::views::IUIForceUpdatePopupMediator>();
        break;
    }
    ASSERT_NE(root, nullptr);
    // Runs a frame after showing, before any rectangle is measured.
    screen.Frame();
    const bool rules = page == Page::RulesTop || page == Page::RulesEnd;
    if (rules) {
        auto& view = *root->GetComponent<gui::UIRulesPopupView>();
        auto& scroll = view.Parts().Get<platform::ui::ScrollRect>(gui::RulesPopupWidget::Scroll);
        if (page == Page::RulesEnd) {
            // A vertical position of 1 is the end of the page here, as the check on the bottom
            // edges below confirms.
            scroll.SetNormalizedPosition({0, 1});
        }
        // Another frame lets the new scroll position reach the node rectangles before they are
        // read.
        screen.Frame();
        const platform::ui::Rect viewport = scroll.Owner().ScreenRect();
        const platform::ui::Rect text = view.Parts().Node(gui::RulesPopupWidget::Page).ScreenRect();
        // If the page fitted its view, top and end would look the same and the two rules cases
        // would prove nothing.
        EXPECT_GT(text.h, viewport.h) << "the page is longer than its view";
        if (page == Page::RulesTop) {
            // y grows downwards, so at the top of the page its y meets the viewport's, and at the
            // end the bottom edges meet. One unit of tolerance absorbs rounding.
            EXPECT_NEAR(text.y, viewport.y, 1.0f);
        } else {
            EXPECT_NEAR(text.Bottom(), viewport.Bottom(), 1.0f) << "the end of the page is in view";
        }
    }
    screen.Draw();
    screen.Save();
    // Only the page's own overflow is excused, and only for the rules popup. Any other problem is
    // reported, and the loop goes on so that one run lists them all.
    for (const auto& problem : LayoutProblems(screen.canvas, *root)) {
        // The rules page reaches past the screen by design: its view clips it.
        if (rules && problem.find("/Scroll/Page lies outside the canvas") != std::string::npos) {
            continue;
        }
        ADD_FAILURE() << problem;
    }
    ExpectReadableTexts(screen.Camera(), screen.canvas, *root);
    // The sea behind, dimmed by the backdrop.
    const auto dim = gui::look::Dim;
    const auto sea = gui::look::SeaDark;
    // Plain alpha blending of the dim colour over the sea, channel by channel: a sea value of 0.4
    // under a dim value of 0 with alpha 0.5 gives 0.4 + (0 - 0.4) * 0.5 = 0.2.
    const platform::ui::Color dimmed{sea.r + (dim.r - sea.r) * dim.a, sea.g + (dim.g - sea.g) * dim.a,
                                     sea.b + (dim.b - sea.b) * dim.a, 1};
    // Samples a point close to the corner, where the backdrop rather than the popup's panel is
    // expected.
    EXPECT_TRUE(Near(screen.AtScreen({4, 4}), dimmed, 0.03f));
}

// Runs each of the five pages on each screen size; the test name joins both, ending for example in
// "_RulesEnd".
INSTANTIATE_TEST_SUITE_P(Screens, MetaPopupScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()),
                                            ::testing::Values(Page::Settings, Page::HowToPlay, Page::RulesTop,
                                                              Page::RulesEnd, Page::ForceUpdate)),
                         [](const auto& tc) {
                             return SizeName(std::get<0>(tc.param)) + "_" + NameOf(std::get<1>(tc.param));
                         });

} // namespace
} // namespace bh_test
