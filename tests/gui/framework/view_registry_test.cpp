// The view registry: every registered view built headless (a forced show and one frame) in the layer its mediator
// names, its template filed under its key's name, and the bus messages a screen registers heard from the view
// service's start to its end.
#include <gtest/gtest.h>

#include <set>

#include "app/commands/ui_commands.hpp"
#include "gui/framework/popup/popup_mediator.hpp"
#include "tests/gui/support/gui_harness.hpp"

namespace bh_test {
namespace {

TEST(ViewRegistry, EveryRegisteredViewBuildsInTheLayerItsMediatorNamesUnderItsKeysName)
{
    GuiHarness world;
    world.Views()->Initialize();
    const auto& registered = world.Registry().Registered();
    ASSERT_FALSE(registered.empty());
    const auto templates = world.container.Resolve<platform::ui::TemplateRegistry>();
    std::set<std::string_view> names;
    for (const auto& view : registered) {
        SCOPED_TRACE(std::string(view.name));
        EXPECT_TRUE(names.insert(view.name).second) << "a second view of that name";
        EXPECT_TRUE(templates->Has("views/" + std::string(view.name)));
        world.Manager().ShowViewByKey(view.mediatorKey, {}, view.blankPayload, true);
        world.Frame();
        gui::IUIMediator& mediator = world.Manager().GetMediatorByKey(view.mediatorKey);
        EXPECT_NE(mediator.Group(), gui::UIViewGroup::None);
        const auto* base = dynamic_cast<const gui::UIMediatorBase*>(&mediator);
        ASSERT_NE(base, nullptr);
        ASSERT_NE(base->BaseView(), nullptr);
        EXPECT_EQ(base->BaseView()->Transform().Parent(), &world.Manager().GetLayout(mediator.Group()));
        EXPECT_TRUE(base->BaseView()->IsActive());
        world.Manager().HideAllStackedViews({});
    }
    EXPECT_TRUE(names.contains(app::views::IUIPopupMediator::ViewName));
}

TEST(ViewRegistry, ARegisteredMessageIsHeardOnceTheViewServiceRuns)
{
    GuiHarness world;
    std::vector<bool> heardRunning;
    world.Registry().Receive<app::ExitGameCmd>([&heardRunning](const app::ExitGameCmd&, platform::di::Container& c) {
        heardRunning.push_back(c.Resolve<gui::ViewService>()->IsInitialized());
    });
    world.bus->PublishCommand(app::ExitGameCmd{});
    EXPECT_TRUE(heardRunning.empty());
    world.Views()->Initialize();
    world.Views()->Initialize(); // a second start does not listen twice
    world.bus->PublishCommand(app::ExitGameCmd{});
    EXPECT_EQ(heardRunning, std::vector<bool>{true});
}

} // namespace
} // namespace bh_test
