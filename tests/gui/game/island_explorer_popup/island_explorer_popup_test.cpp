// The island explorer: the chip of the player it names, as the HUD cached it (picture, colour and name), kept when
// it is opened for an id the game does not know; closed by its back button; opened when I explore an island.
#include <gtest/gtest.h>

#include "app/commands/game_commands.hpp"
#include "gui/game/island_explorer_popup/island_explorer_popup_mediator.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/turn_popups_world.hpp"

namespace bh_test {
namespace {

using gui::IslandExplorerPopupWidget;
using Key = gui::IUIIslandExplorerPopupMediator;

// Opens the island explorer popup for several ids, and through a published command, and compares
// its chip with the player the manager has cached. The world must be joined and the players cached
// first, because the expected picture, colour and name are read from that cache.
TEST(IslandExplorerPopup, ShowsTheExplorerAsTheHudCachedThem)
{
    TurnPopupsWorld<GuiHarness> w;
    w.Join(3);
    w.CachePlayers();
    auto mine = w.Manager().GetPlayerById(PlayerId(1));
    mine->AvatarIcon = 42;
    const auto colour = mine->Color;
    // With equal colours the check below could not tell one player's chip from the other's.
    ASSERT_NE(colour, w.Manager().GetPlayerById(PlayerId(2))->Color);
    // The order matters: id 9 is unknown and must keep the chip of the showing before it, player
    // 1. Player 2 comes last to show that a known id still replaces a kept chip.
    const struct
    {
        contract::Guid opened;
        contract::Guid shown;
    } showings[] = {{PlayerId(1), PlayerId(1)}, {PlayerId(9), PlayerId(1)}, {PlayerId(2), PlayerId(2)}};
    for (const auto& s : showings) {
        w.Show<Key>(s.opened);
        auto& view = w.ViewOf<gui::UIIslandExplorerPopupView, Key>();
        const auto& chip = view.AvatarView();
        ASSERT_NE(chip.Model(), nullptr);
        EXPECT_EQ(chip.Model()->PlayerId(), s.shown);
        const auto& cached = *w.Manager().GetPlayerById(s.shown);
        // A player without a picture gets the chip's default sprite.
        EXPECT_EQ(chip.iconImage.Get()->GetComponent<platform::ui::Image>()->Sprite(),
                  cached.AvatarIcon != platform::ui::NoSprite ? cached.AvatarIcon : chip.defaultIconSprite);
        EXPECT_EQ(chip.colorImage.Get()->GetComponent<platform::ui::Image>()->GetColor(), cached.Color);
        EXPECT_EQ(chip.playerNameText.Get()->GetComponent<platform::ui::Text>()->GetText(), cached.GetPlayerName());
        // Closing on each pass makes the next Show a new opening, so the kept chip has to survive
        // a close.
        w.Tap(view.Parts().Node(IslandExplorerPopupWidget::Continue));
        w.RunUntilIdle();
        EXPECT_FALSE(w.Shown<Key>());
    }
}

TEST(IslandExplorerPopup, OpensWhenIExploreAnIslandAndNotForAnotherPlayer)
{
    TurnPopupsWorld<GuiHarness> w;
    w.Join(2);
    w.CachePlayers();
    // The other player's command goes first, while the popup is still closed; after my own it
    // would already be open and prove nothing.
    w.bus->PublishCommand(app::IslandExploredCmd(PlayerId(2)));
    w.RunUntilIdle();
    EXPECT_FALSE(w.Shown<Key>());
    w.bus->PublishCommand(app::IslandExploredCmd(PlayerId(1)));
    w.RunUntilIdle();
    ASSERT_TRUE(w.Shown<Key>());
    const auto& chip = w.ViewOf<gui::UIIslandExplorerPopupView, Key>().AvatarView();
    ASSERT_NE(chip.Model(), nullptr);
    EXPECT_EQ(chip.Model()->PlayerId(), PlayerId(1));
}

} // namespace
} // namespace bh_test
