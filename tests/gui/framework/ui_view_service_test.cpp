// The view service: forwarding to the view manager (hiding before Initialize completes at once). The screens answer
// the game's messages themselves (their registrations' tests).
#include <gtest/gtest.h>

#include "app/views/ui_popup_mediator.hpp"
#include "tests/gui/framework/test_views.hpp"

namespace bh_test {
namespace {

TEST(ViewService, HidingBeforeInitializeCompletesAtOnceAndShowingStillReachesTheManager)
{
    GuiHarness world;
    auto views = world.Views();
    int hidden = 0, allHidden = 0;
    views->HideView<app::views::IUIPopupMediator>([&] { ++hidden; }, false);
    views->HideAllStackedViews([&] { ++allHidden; });
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(allHidden, 1);
    // Not initialised: the manager has no layers yet, so the showing fails there.
    EXPECT_THROW(views->ShowView<app::views::IUIPopupMediator>({}, app::views::UIPopupModel{}), std::out_of_range);
    views->Initialize();
    EXPECT_TRUE(world.Manager().IsInitialized());
    EXPECT_NO_THROW(views->ShowView<app::views::IUIPopupMediator>({}, app::views::UIPopupModel{}));
}

} // namespace
} // namespace bh_test
