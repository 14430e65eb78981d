// The view registry: the table's 50 rows, and every registered view built headless (a forced show and one frame)
// in the layer its row names. A screen is covered here by registering its row.
#include <gtest/gtest.h>

#include <set>

#include "gui/framework/popup/popup_mediator.hpp"
#include "gui/framework/view_storage_provider.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace bh_test {
namespace {

TEST(ViewRegistry, TheTableHoldsFiftyRowsNamedAfterTheirViewClass)
{
    const auto& rows = gui::ViewStorageProvider::ViewStorageModels();
    std::set<std::string_view> classes;
    for (const auto& row : rows) {
        EXPECT_TRUE(classes.insert(row.ViewClass).second) << row.ViewClass << " twice";
        EXPECT_EQ(row.ViewInterface, "I" + std::string(row.ViewClass));
        EXPECT_EQ(row.MediatorInterface, "I" + std::string(row.MediatorType));
        EXPECT_NE(row.Layer, gui::UIViewGroup::None);
    }
    EXPECT_EQ(classes.size(), 50u);
    EXPECT_EQ(gui::ViewStorageProvider::Row("UIGameHudView").Layer, gui::UIViewGroup::TopPanel);
    EXPECT_THROW(gui::ViewStorageProvider::Row("UINoSuchView"), std::out_of_range);
}

TEST(ViewRegistry, EveryRegisteredViewBuildsInTheLayerOfItsRow)
{
    GuiHarness world;
    world.Views()->Initialize();
    const auto& registered = world.Registry().Registered();
    ASSERT_FALSE(registered.empty());
    for (const auto& view : registered) {
        SCOPED_TRACE(std::string(view.row->ViewClass));
        world.Manager().ShowViewByKey(view.mediatorKey, {}, view.blankPayload, true);
        world.Frame();
        gui::IUIMediator& mediator = world.Manager().GetMediatorByKey(view.mediatorKey);
        EXPECT_EQ(mediator.Group(), view.row->Layer);
        const auto* base = dynamic_cast<const gui::UIMediatorBase*>(&mediator);
        ASSERT_NE(base, nullptr);
        ASSERT_NE(base->BaseView(), nullptr);
        EXPECT_EQ(base->BaseView()->Transform().Parent(), &world.Manager().GetLayout(view.row->Layer));
        EXPECT_TRUE(base->BaseView()->IsActive());
        world.Manager().HideAllStackedViews({});
    }
}

TEST(ViewRegistry, AViewClassWithoutARowCannotBeRegistered)
{
    GuiHarness world;
    EXPECT_THROW((world.Registry().Register<app::views::IUIPopupMediator, gui::IUIPopupView, gui::UIPopupMediator>(
                     "UIUnknownView", [] { return std::make_unique<platform::ui::Node>(); },
                     [](platform::di::Container& c) {
                         return std::make_shared<gui::UIPopupMediator>(gui::MediatorContext::From(c));
                     })),
                 std::out_of_range);
}

} // namespace
} // namespace bh_test
