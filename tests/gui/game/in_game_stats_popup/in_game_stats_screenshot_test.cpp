// The in-game statistics as a player sees them on the three screens: mid-game from a real engine, and before the
// first throw.
#include <gtest/gtest.h>

#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/local_game_rig.hpp"

namespace bh_test {
namespace {

using Stats = gui::IUIInGameStatsPopupMediator;
using Row = gui::UIInGameStatPlayerInfoRowView;

class InGameStatsScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, bool>>
{
};

TEST_P(InGameStatsScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, midGame] = GetParam();
    StatsWorld<ScreenshotHarness> screen(size);
    LocalGameRig<StatsWorld<ScreenshotHarness>> game(screen, 11);
    screen.SignIn(game.me);
    screen.AddPlayers({game.me, game.computer});
    // Mid-game, or as the first move round reaches the screens, before its dice: asked for at that moment, since the
    // computer may throw in the same update.
    bool asked = false;
    if (!midGame) {
        game.onRound = [&](const session::PlayerRoundCmd& round) {
            if (round.Type == contract::RoundType::Move && !asked) {
                asked = true;
                game.controller->GetInGameStats();
            }
        };
    }
    game.Start();
    ASSERT_TRUE(game.RunUntil([&] { return midGame ? game.throwCount >= 24 : asked; }));
    if (midGame) {
        game.controller->GetInGameStats();
    }
    ASSERT_TRUE(game.RunUntil([&] { return screen.Shown<Stats>(); }, 600));
    screen.Settle(70);
    platform::ui::Node* root = screen.ViewObject<Stats>();
    ASSERT_NE(root, nullptr);
    screen.Draw();
    screen.Save();
    ExpectReadableLayout(screen.Camera(), screen.canvas, *root);
    auto& view = *root->GetComponent<gui::UIInGameStatsPopupView>();
    ASSERT_EQ(view.Rows().size(), 2u);
    ExpectNamesOnOneLineAtOneSize(*root);
    // The most thrown sum's bar is full height and opaque, drawn in its colour at its top.
    const float height = view.Parts().Node(gui::InGameStatsPopupWidget::DiceArea).ScreenRect().h;
    // The engine's count when the popup was asked for.
    const auto& throws = game.currentRecord->DiceThrowsStats;
    EXPECT_EQ(throws.empty(), !midGame);
    std::int32_t most = 0;
    for (const auto& [sum, count] : throws) {
        most = std::max(most, count);
    }
    for (std::size_t i = 0; i < gui::UIInGameStatsPopupView::ColumnCount; ++i) {
        const auto& bar = *view.Column(i).columnGraphics.Get();
        const std::int32_t sum = static_cast<std::int32_t>(i) + 2;
        const auto found = throws.find(sum);
        const std::int32_t count = found != throws.end() ? found->second : 0;
        const float expected = most > 0 ? height * static_cast<float>(count) / static_cast<float>(most) : 0;
        EXPECT_NEAR(bar.ScreenRect().h, expected, 2.0f) << "sum " << sum;
        if (count == most && most > 0) {
            EXPECT_FLOAT_EQ(bar.GetComponent<platform::ui::Image>()->GetColor().a, 1.0f);
            const platform::ui::Rect r = bar.ScreenRect();
            EXPECT_TRUE(Near(screen.AtScreen({r.x + r.w * 0.5f, r.y + 8}), gui::look::SeaLight, 0.05f)) << sum;
        }
    }
    EXPECT_EQ(view.Parts().Node(gui::InGameStatsPopupWidget::NoThrows).ActiveSelf(), !midGame);
    // Each player's points bar in proportion to the game's target; the leader's points in the accent colour.
    std::int32_t best = 0;
    for (const auto* row : view.Rows()) {
        best = std::max(
            best, std::stoi(row->labels[Row::VictoryPoints].Get()->GetComponent<platform::ui::Text>()->GetText()));
    }
    const auto target = static_cast<float>(screen.lobbyRepository->options.VictoryPoints);
    ASSERT_GT(target, 0);
    for (const auto* row : view.Rows()) {
        const auto& label = *row->labels[Row::VictoryPoints].Get()->GetComponent<platform::ui::Text>();
        const std::int32_t points = std::stoi(label.GetText());
        EXPECT_EQ(label.GetColor() == gui::look::Accent, points >= 1 && points == best);
        const auto& fill = *row->victoryPointsBar.Get();
        const float width = fill.ActiveInHierarchy() ? fill.ScreenRect().w : 0;
        EXPECT_NEAR(width, fill.Parent()->ScreenRect().w * static_cast<float>(points) / target, 2.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, InGameStatsScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()), ::testing::Bool()), [](const auto& tc) {
                             return SizeName(std::get<0>(tc.param)) +
                                    (std::get<1>(tc.param) ? "_MidGame" : "_NoThrowYet");
                         });

} // namespace
} // namespace bh_test
