// The turn popups behind the real HUD: its menu button opens the in-game menu, and a barbarian result, which
// blocks the HUD, opens the barbarians' popup, whose closing unblocks the HUD again.
#include <gtest/gtest.h>

#include <chrono>

#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_mediator.hpp"
#include "gui/game/burger_menu_popup/burger_menu_popup_mediator.hpp"
#include "gui/game/hud/ui_game_hud_view.hpp"
#include "tests/gui/game/build_popup/build_popup_world.hpp"
#include "tests/gui/game/turn_popups_world.hpp"

namespace bh_test {
namespace {

struct HudWorld : GameWorld<GuiHarness>
{
    HudWorld()
    {
        BindSettings(container, std::make_shared<FakeSettings>(), audio);
        Register();
        gui::RegisterTurnPopups(Registry(), animations, {});
        StartGame(3);
        Views()->ShowView<gui::IUIGameHudMediator>({});
        RunUntilIdle();
        const auto end = contract::DateTime::FromTimePoint(std::chrono::system_clock::now() + std::chrono::minutes(2));
        bus->PublishCommand(session::PlayerRoundCmd(players[0], end, contract::RoundType::Move));
        RunUntilIdle();
    }
    gui::hud::UIGameHudView& Hud()
    {
        return *ViewObject<gui::IUIGameHudMediator>()->GetComponent<gui::hud::UIGameHudView>();
    }
    template <class Key> bool Shown() { return Manager().IsViewShownByKey(typeid(Key)); }
    // The HUD's pulses never rest, so the frames run until the view's transition has ended.
    void FramesUntil(const gui::UIView& view, gui::UIViewState state)
    {
        for (int i = 0; i < 120 && view.State() != state; ++i) {
            Frame();
        }
    }
    void Tick()
    {
        scheduler.Tick({.deltaTime = 1.0f / 60, .unscaledDeltaTime = 1.0f / 60});
        scheduler.LateTick();
        Frame();
    }
};

TEST(TurnPopupsBehindTheHud, TheMenuButtonOpensTheMenu)
{
    HudWorld w;
    TapWhereShown(w, w.Hud().Parts().Node(gui::hud::HudWidget::Settings));
    w.RunUntilIdle();
    EXPECT_TRUE(w.Shown<gui::IUIBurgerMenuPopupMediator>());
}

TEST(TurnPopupsBehindTheHud, ClosingTheBarbariansResultUnblocksTheHud)
{
    HudWorld w;
    contract::BarbariansLoseDto result;
    result.BarbariansStrength = 4;
    result.RealmStrength = 6;
    result.Winner = contract::BarbarianWinnerDto{Id(2), 4};
    // As the game's events come: the result, then the block.
    w.bus->PublishCommand(app::BarbariansLoseCmd(result));
    w.bus->PublishCommand(app::GameHudBlockedUICmd{});
    for (int i = 0; i < 3 && !w.Shown<gui::IUIBarbariansRaidPopupMediator>(); ++i) {
        w.Tick();
    }
    ASSERT_TRUE(w.Shown<gui::IUIBarbariansRaidPopupMediator>());
    EXPECT_TRUE(w.Hud().IsBlocked());
    auto& popup = *w.ViewObject<gui::IUIBarbariansRaidPopupMediator>()->GetComponent<gui::UIBarbariansRaidPopupView>();
    ASSERT_EQ(popup.Players().size(), 1u);
    EXPECT_EQ(popup.Players()[0]->Model()->GetPlayerName(), "Bram") << "the chip the HUD cached";
    w.FramesUntil(popup, gui::UIViewState::Shown);
    TapWhereShown(w, popup.Parts().Node(gui::BarbariansRaidPopupWidget::Continue));
    EXPECT_FALSE(w.Shown<gui::IUIBarbariansRaidPopupMediator>());
    EXPECT_FALSE(w.Hud().IsBlocked());
    w.FramesUntil(popup, gui::UIViewState::Hidden);
}

} // namespace
} // namespace bh_test
