// The turn popups as a player sees them on the three screens, drawn from the assets: the barbarians beaten with a
// tie for the strongest military, the barbarians winning with razed cities, the raid target with one opponent
// chosen and a hand of 5 against a safe hand of 7, the in-game menu and the island explorer.
#include <gtest/gtest.h>

#include "gui/framework/look.hpp"
#include "gui/game/barbarians_raid_popup/barbarians_raid_popup_mediator.hpp"
#include "gui/game/burger_menu_popup/burger_menu_popup_mediator.hpp"
#include "gui/game/island_explorer_popup/island_explorer_popup_mediator.hpp"
#include "gui/game/raid_target_popup/raid_target_popup_mediator.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/turn_popups_world.hpp"

namespace bh_test {
namespace {

// The order must match the names in NameOf, which uses the value as an index.
enum class Scene { BarbariansTie, BarbariansRazed, RaidTarget, Menu, Explorer };

const char* NameOf(Scene scene)
{
    const char* names[] = {"BarbariansTie", "BarbariansRazed", "RaidTarget", "Menu", "Explorer"};
    // There is no range check: a scene added without a name at the same position would read past
    // the end of the array.
    return names[static_cast<int>(scene)];
}

// A world that takes its pictures from the harness's sprite store, so the shot shows the real
// assets and a picture that fails to load can be found afterwards.
struct ShotWorld : TurnPopupsWorld<ScreenshotHarness>
{
    // Sprites() belongs to the harness inside the base, so the source must not be called before
    // that harness is made. Passing the lambda on earlier is harmless because it only stores the
    // pointer.
    explicit ShotWorld(platform::ui::Vec2 size)
        : TurnPopupsWorld<ScreenshotHarness>(size,
                                             [this](const std::string& address) { return Sprites().Register(address); })
    {
        Join(4);
        // The players must have joined before they are cached, and the pictures below are set on
        // the cached entries.
        CachePlayers();
        for (int n = 1; n <= 4; ++n) {
            Manager().GetPlayerById(PlayerId(n))->AvatarIcon =
                Sprites().Register("sprites/avatars/avatar_0" + std::to_string(n) + ".svg");
        }
    }
};

class TurnPopupsScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Scene>>
{
};

TEST_P(TurnPopupsScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, scene] = GetParam();
    ShotWorld w(size);
    platform::ui::Node* root = nullptr;
    // Each case fills and shows one popup and leaves its root node in root, so the shot and the
    // checks after the switch are shared.
    switch (scene) {
    case Scene::BarbariansTie: {
        contract::BarbariansLoseDto result;
        result.BarbariansStrength = 6;
        result.RealmStrength = 8;
        result.RealmStrengthAfter = 8;
        // Three rewarded players make the tie, and the popup shows one chip for each of them.
        for (int n : {1, 2, 4}) {
            result.Rewards.push_back({PlayerId(n), {}});
        }
        w.Show<gui::IUIBarbariansRaidPopupMediator>(result);
        auto& view = w.ViewOf<gui::UIBarbariansRaidPopupView, gui::IUIBarbariansRaidPopupMediator>();
        EXPECT_EQ(view.Players().size(), 3u);
        root = &view.Owner();
        break;
    }
    case Scene::BarbariansRazed: {
        contract::BarbariansWinDto result;
        result.BarbariansStrength = 9;
        result.RealmStrength = 5;
        result.RealmStrengthAfter = 3;
        // The city ids are 82 and 83, well away from the player ids 1 to 4.
        for (int n : {2, 3}) {
            result.RazedCities.push_back({PlayerId(n), PlayerId(80 + n), 4});
        }
        w.Show<gui::IUIBarbariansRaidPopupMediator>(result);
        auto& view = w.ViewOf<gui::UIBarbariansRaidPopupView, gui::IUIBarbariansRaidPopupMediator>();
        EXPECT_EQ(view.Players().size(), 2u);
        root = &view.Owner();
        break;
    }
    case Scene::RaidTarget: {
        // Three wool and two paper make the hand of 5. With the safe hand of 7 the chip must read
        // "5/7".
        w.Give(3, "Wool", 3);
        w.Give(3, "Paper", 2);
        w.Player(3).SafeHand = 7;
        w.Give(2, "Ore", 2);
        w.Player(2).SafeHand = 7;
        w.Player(4).SafeHand = 9;
        gui::PlayerRaidSelectionInfo info{PlayerId(1), PlayerId(70), {}};
        for (int n : {2, 3, 4}) {
            info.Players.push_back(w.clientGame->GetPlayerById(PlayerId(n)));
        }
        w.Show<gui::IUIPlayerRaidSelectionMediator>(info);
        auto& view = w.ViewOf<gui::UIPlayerRaidSelectionView, gui::IUIPlayerRaidSelectionMediator>();
        auto& chosen = *view.Avatars()[1];
        EXPECT_EQ(chosen.cards.Get()->GetComponent<platform::ui::Text>()->GetText(), "5/7");
        // The tap goes through a hit test at the middle of the chip, so a part lying over it
        // without passing the click on would make the selection fail.
        w.Tap(chosen.Owner());
        EXPECT_TRUE(chosen.IsSelected());
        root = &view.Owner();
        break;
    }
    case Scene::Menu:
        // One switch is on and the other off, so a single shot shows both looks.
        w.settings->local->IsSoundEnabled = true;
        w.settings->local->IsMusicEnabled = false;
        w.Show<gui::IUIBurgerMenuPopupMediator>();
        root = &w.ViewOf<gui::UIBurgerMenuPopupView, gui::IUIBurgerMenuPopupMediator>().Owner();
        break;
    case Scene::Explorer:
        w.Show<gui::IUIIslandExplorerPopupMediator>(PlayerId(1));
        root = &w.ViewOf<gui::UIIslandExplorerPopupView, gui::IUIIslandExplorerPopupMediator>().Owner();
        break;
    }
    ASSERT_NE(root, nullptr);
    w.ShootAndCheckLayout(*root);
    // Sprite ids start at 1, hence the inclusive end. The loop comes after the shot, when the
    // scene has asked for its pictures, and names the address of each one that failed.
    for (platform::ui::SpriteId id = 1; id <= w.Sprites().Count(); ++id) {
        EXPECT_FALSE(w.Sprites().Info(id).failed) << "missing picture " << w.Sprites().Info(id).address;
    }
    // The colour is read from the drawn picture, so this must follow the shot. The point is the
    // middle of the ring's top edge, 2 units inside it, where the ring is drawn and the avatar is
    // not.
    if (scene == Scene::RaidTarget) {
        auto& view = w.ViewOf<gui::UIPlayerRaidSelectionView, gui::IUIPlayerRaidSelectionMediator>();
        const auto ring = view.Avatars()[1]->selection.Get()->ScreenRect();
        EXPECT_TRUE(Near(w.AtScreen({ring.x + ring.w * 0.5f, ring.y + 2}), gui::look::Accent, 0.06f))
            << "the chosen opponent is ringed in the accent colour";
    }
}

// Every screen size is combined with each of the five scenes, and the name of a case joins the
// two, ending for example in "_RaidTarget".
INSTANTIATE_TEST_SUITE_P(Screens, TurnPopupsScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()),
                                            ::testing::Values(Scene::BarbariansTie, Scene::BarbariansRazed,
                                                              Scene::RaidTarget, Scene::Menu, Scene::Explorer)),
                         [](const auto& c) {
                             return SizeName(std::get<0>(c.param)) + "_" + NameOf(std::get<1>(c.param));
                         });

} // namespace
} // namespace bh_test
