// The view service: forwarding to the view manager (hiding before Initialize completes at once), and the popups it
// opens for game events that no screen owns.
#include <gtest/gtest.h>

#include "app/views/ui_popup_mediator.hpp"
#include "gui/framework/view_keys/auto_trade_popup_key.hpp"
#include "gui/framework/view_keys/game_completed_popup_key.hpp"
#include "gui/framework/view_keys/in_game_stats_popup_key.hpp"
#include "gui/framework/view_keys/island_explorer_popup_key.hpp"
#include "gui/framework/view_keys/map_saved_popup_key.hpp"
#include "tests/gui/framework/test_views.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

const contract::Guid Me = contract::Guid::Parse("11111111-1111-1111-1111-111111111111");
const contract::Guid Other = contract::Guid::Parse("22222222-2222-2222-2222-222222222222");

// A popup that keeps the payloads it was set up with.
template <class Key> class PayloadProbe final : public gui::UIFullScreenPopupMediator<ITestView, Key>
{
  public:
    using gui::UIFullScreenPopupMediator<ITestView, Key>::UIFullScreenPopupMediator;
    std::vector<typename Key::PayloadType> payloads;

  protected:
    void Setup(const typename Key::PayloadType& payload) override { payloads.push_back(payload); }
};

class ServiceWorld : public MediatorWorld
{
  public:
    ServiceWorld()
    {
        user->user->GlobalUserId = Me;
        Probe<gui::IUIGameCompletedPopupMediator>();
        Probe<gui::IUIInGameStatsPopupMediator>();
        Probe<gui::IUIIslandExplorerPopupMediator>();
        Probe<gui::IUIAutoTradePopupMediator>();
        Probe<gui::IUIMapSavedPopupMediator>();
    }
    template <class Key> void Probe()
    {
        container.BindSingle<Key>([](platform::di::Container& c) {
            return std::make_shared<PayloadProbe<Key>>(gui::MediatorContext::From(c));
        });
        container.Resolve<gui::ViewMediatorFactory>()->Register<Key>();
    }
    template <class Key> PayloadProbe<Key>& Of()
    {
        return dynamic_cast<PayloadProbe<Key>&>(Manager().GetMediatorByKey(typeid(Key)));
    }
    template <class Key> bool Shown() { return Manager().IsViewShownByKey(typeid(Key)); }
};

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

TEST(ViewService, OpensTheResultPopupOfEachGameEventWithItsPayload)
{
    ServiceWorld world;
    world.Views()->Initialize();
    contract::GameCompleteStatsDto complete;
    world.bus->PublishCommand(app::GameCompleteCmd(complete));
    world.bus->PublishCommand(app::GameStatsCmd(contract::GameCurrentStatsDto{}));
    world.bus->PublishCommand(app::IslandExploredCmd(Me));
    world.bus->PublishCommand(session::AutoTradeDataCmd({{Other, 2}}, {}));
    world.bus->PublishCommand(app::SaveMapSuccessCmd(contract::GameMapDetailsDto{}));
    EXPECT_EQ(world.lobby->resets, 1);
    EXPECT_EQ(world.Of<gui::IUIGameCompletedPopupMediator>().payloads.size(), 1u);
    EXPECT_EQ(world.Of<gui::IUIInGameStatsPopupMediator>().payloads.size(), 1u);
    EXPECT_EQ(world.Of<gui::IUIIslandExplorerPopupMediator>().payloads, std::vector<contract::Guid>{Me});
    ASSERT_EQ(world.Of<gui::IUIAutoTradePopupMediator>().payloads.size(), 1u);
    EXPECT_EQ(world.Of<gui::IUIAutoTradePopupMediator>().payloads[0].MissingResources.at(0).Amount, 2);
    EXPECT_EQ(world.Of<gui::IUIMapSavedPopupMediator>().payloads.size(), 1u);
}

TEST(ViewService, EventsOfAnotherPlayerDoNothing)
{
    ServiceWorld world;
    world.Views()->Initialize();
    session::testing::CommandRecorder<app::ExitGameCmd> exits(*world.bus);
    world.bus->PublishCommand(app::IslandExploredCmd(Other));
    world.bus->PublishCommand(app::PlayerDisabledCmd(Other));
    EXPECT_FALSE(world.Shown<gui::IUIIslandExplorerPopupMediator>());
    EXPECT_EQ(exits.Count<app::ExitGameCmd>(), 0u);
    world.bus->PublishCommand(app::PlayerDisabledCmd(Me));
    EXPECT_EQ(exits.Count<app::ExitGameCmd>(), 1u);
}

TEST(ViewService, TheEndOfMyRoundClosesEveryPopupWithoutTellingTheMessagePopup)
{
    ServiceWorld world;
    world.Views()->Initialize();
    bool told = false;
    world.Views()->ShowView<app::views::IUIPopupMediator>(
        {}, app::views::UIPopupModel{.Message = "Trade?", .ResultHandler = [&](bool) { told = true; }});
    world.bus->PublishCommand(app::GameStatsCmd(contract::GameCurrentStatsDto{}));
    world.RunUntilIdle();
    world.bus->PublishCommand(app::MyPlayerRoundCompleteUICmd{});
    EXPECT_FALSE(world.Views()->IsViewShown<app::views::IUIPopupMediator>());
    EXPECT_FALSE(world.Shown<gui::IUIInGameStatsPopupMediator>());
    EXPECT_FALSE(told);
}

TEST(ViewService, ASecondEndOfGameResetsTheLobbyAgainAndLeavesThePopupAsItIs)
{
    ServiceWorld world;
    world.Views()->Initialize();
    world.bus->PublishCommand(app::GameCompleteCmd(contract::GameCompleteStatsDto{}));
    world.RunUntilIdle();
    world.bus->PublishCommand(app::GameCompleteCmd(contract::GameCompleteStatsDto{}));
    EXPECT_EQ(world.lobby->resets, 2);
    EXPECT_EQ(world.Of<gui::IUIGameCompletedPopupMediator>().payloads.size(), 1u);
    EXPECT_TRUE(world.Shown<gui::IUIGameCompletedPopupMediator>());
}

} // namespace
} // namespace bh_test
