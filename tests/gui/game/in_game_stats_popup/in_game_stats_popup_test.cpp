// The in-game statistics: rows by placement with the best values marked, the local row highlighted, and the
// histogram's heights, opacities and labels.
#include <gtest/gtest.h>

#include "app/commands/game_commands.hpp"
#include "gui/framework/widgets/ui_current_stats_avatar_view.hpp"
#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/game_stats_world.hpp"

namespace bh_test {
namespace {

using Stats = gui::IUIInGameStatsPopupMediator;
using Row = gui::UIInGameStatPlayerInfoRowView;

// Feeds hand-made records to the statistics popup in a harness world and compares what the view
// then shows with the numbers put in. Record builds the data, the fixture finds the view and reads
// label text and colour, and the tests check rows, repeated showings and the histogram. The
// histogram cases show the view directly and step one frame first, so that the growth can be seen
// before the final heights are compared.
struct PlayerNumbers
{
    std::int32_t placement, victoryPoints, ports;
};

// Players are matched to ids by index, so ids needs at least as many entries as players. The hand
// size is the index plus 3 whatever the placement: three players hold 3, 4 and 5 cards, each with
// a safe hand of 7.
contract::GameCurrentStatsDto Record(const std::vector<contract::Guid>& ids, const std::vector<PlayerNumbers>& players,
                                     contract::FlatMap<std::int32_t, std::int32_t> throws = {})
{
    contract::GameCurrentStatsDto record;
    for (std::size_t i = 0; i < players.size(); ++i) {
        contract::PlayerGameCurrentStatsDto row;
        row.PlayerId = ids[i];
        row.Placement = players[i].placement;
        row.VictoryPoints = players[i].victoryPoints;
        row.Ports = players[i].ports;
        row.TotalResources = static_cast<std::int32_t>(i) + 3;
        row.SafeHand = 7;
        record.Stats.push_back(row);
    }
    record.DiceThrowsStats = std::move(throws);
    return record;
}

class InGameStatsTest : public ::testing::Test
{
  protected:
    StatsWorld<GuiHarness> world;
    gui::UIInGameStatsPopupView& View() { return world.ViewOf<gui::UIInGameStatsPopupView, Stats>(); }
    static const platform::ui::Text& Label(const Row& row, int column)
    {
        return *row.labels[column].Get()->GetComponent<platform::ui::Text>();
    }
    // A best value is recognised by its label's colour alone, so a change of the accent in the
    // look changes both sides of the comparison.
    static bool Best(const Row& row, int column) { return Label(row, column).GetColor() == gui::look::Accent; }
};

TEST_F(InGameStatsTest, RowsFollowPlacementsAndMarkEveryHolderOfAColumnsBest)
{
    const auto ids = world.AddPlayers(3);
    world.SignIn(ids[0]);
    // Placements 2, 1, 3; two share the most points; nobody has a port.
    world.Open<Stats>(Record(ids, {{2, 7, 0}, {1, 7, 0}, {3, 4, 0}}));
    ASSERT_EQ(View().Rows().size(), 3u);
    // Placement 1 was given to ids[1] and placement 2 to ids[0], so the expected order differs
    // from the order of the record. Rows left in record order would fail here.
    const std::vector<contract::Guid> order = {ids[1], ids[0], ids[2]};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& row = *View().Rows()[i];
        const auto* chip = row.playerAvatarImage.Get()->GetComponent<gui::UICurrentStatsAvatarView>();
        EXPECT_EQ(chip->Model()->PlayerId(), order[i]);
        EXPECT_EQ(row.rowBackgroundImage.Get()->ActiveSelf(), order[i] == ids[0]) << "only my row";
        EXPECT_EQ(Best(row, Row::VictoryPoints), i < 2) << "both sharing the most points";
        EXPECT_FALSE(Best(row, Row::Ports)) << "a best of 0 marks nobody";
        // The third row is ids[2], which has the fewest points but the largest hand, 5 cards. That
        // keeps the card mark apart from the points mark.
        EXPECT_EQ(Best(row, Row::Cards), i == 2) << "cards are judged on the hand";
        // Row 0 is ids[1], index 1 in the record, so it holds 1 + 3 = 4 cards and reads 4/7; the
        // next rows read 3/7 and 5/7.
        EXPECT_EQ(Label(row, Row::Cards).GetText(), std::to_string(i == 0 ? 4 : i == 1 ? 3 : 5) + "/7");
    }
}

TEST_F(InGameStatsTest, ARecordWithoutPlayersLeavesThePopupUnfilled)
{
    world.AddPlayers(2);
    world.Open<Stats>(contract::GameCurrentStatsDto{});
    EXPECT_TRUE(world.Shown<Stats>());
    EXPECT_TRUE(View().Rows().empty());
}

TEST_F(InGameStatsTest, RowsAreMadeAnewForEachShowing)
{
    const auto ids = world.AddPlayers(2);
    for (int showing = 0; showing < 2; ++showing) {
        world.Open<Stats>(Record(ids, {{1, 5, 1}, {2, 3, 0}}));
        EXPECT_EQ(View().Rows().size(), 2u);
        // Counts the nodes under the container as well as the view's own list: rows left behind by
        // the first showing would make this 4 on the second pass.
        EXPECT_EQ(View().Parts().Node(gui::InGameStatsPopupWidget::PlayerStats).ChildCount(), 2u);
        world.PressBack();
        world.Settle();
        EXPECT_FALSE(world.Shown<Stats>());
        EXPECT_TRUE(View().Rows().empty());
    }
}

struct HistogramCase
{
    const char* name;
    contract::FlatMap<std::int32_t, std::int32_t> throws;
    // Entry i belongs to the sum i + 2 and is that sum's count divided by the largest count. The
    // test reads one entry for each column, so all eleven must be given.
    std::vector<float> shares; // sums 2 to 12
};

class Histogram : public InGameStatsTest, public ::testing::WithParamInterface<HistogramCase>
{
};

TEST_P(Histogram, BarsGrowInASecondToTheirShareOfTheMostThrownSum)
{
    const auto& c = GetParam();
    const auto ids = world.AddPlayers(2);
    world.Views()->ShowView<Stats>({}, Record(ids, {{1, 2, 0}, {2, 2, 0}}, c.throws));
    // A single frame, so that the height read below is taken early in the growth and not at its
    // end.
    world.Frame();
    const float height = View().Parts().Node(gui::InGameStatsPopupWidget::DiceArea).LocalSize().y;
    ASSERT_GT(height, 0);
    // Column 0 stands for the sum 2, so column 5 is the seven.
    auto& seven = *View().Column(5).columnGraphics.Get();
    const float start = seven.Transform().sizeDelta.y;
    world.Settle(70);
    for (std::size_t i = 0; i < gui::UIInGameStatsPopupView::ColumnCount; ++i) {
        const auto& column = View().Column(i);
        const auto& bar = *column.columnGraphics.Get();
        const auto sum = static_cast<std::int32_t>(i) + 2;
        const auto found = c.throws.find(sum);
        EXPECT_NEAR(bar.Transform().sizeDelta.y, c.shares[i] * height, 0.01f) << "sum " << sum;
        EXPECT_NEAR(bar.GetComponent<platform::ui::Image>()->GetColor().a, c.shares[i], 1e-5f) << "sum " << sum;
        const auto& label = *column.rollsNumberLabel.Get();
        // A sum that is missing from the throws must still be labelled, with 0.
        EXPECT_EQ(label.GetComponent<platform::ui::Text>()->GetText(),
                  std::to_string(found != c.throws.end() ? found->second : 0));
        EXPECT_NEAR(label.Transform().anchoredPosition.y, c.shares[i] * height, 0.01f);
        EXPECT_EQ(column.sumLabel.Get()->GetComponent<platform::ui::Text>()->GetText(), std::to_string(sum));
    }
    // Without a seven the bar ends at height 0, and a start below that could not be expected.
    if (c.shares[5] > 0) {
        EXPECT_LT(start, c.shares[5] * height) << "the bar grows rather than jumping";
    }
}

// In the second case ten sevens are the most, so the seven has share 1 and the single two has 1 /
// 10 = 0.1. The first case has no largest count to divide by, and every share must be 0. The case
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Throws, Histogram,
    ::testing::Values(
        HistogramCase{"NoThrowYet", {}, std::vector<float>(11, 0.0f)},
        HistogramCase{"TenSevensAndATwo", {{7, 10}, {2, 1}}, {0.1f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        HistogramCase{"EveryColumn",
                      {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 5}, {9, 4}, {10, 3}, {11, 2}, {12, 1}},
                      {1 / 6.f, 2 / 6.f, 3 / 6.f, 4 / 6.f, 5 / 6.f, 1, 5 / 6.f, 4 / 6.f, 3 / 6.f, 2 / 6.f, 1 / 6.f}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(InGameStatsTest, OpensOnTheGamesStatistics)
{
    // Sent over the command bus instead of opened by the test, which checks the path from the
    // command to the popup. An empty record is enough, since only the showing is checked.
    world.bus->PublishCommand(app::GameStatsCmd(contract::GameCurrentStatsDto{}));
    world.Settle();
    EXPECT_TRUE(world.Shown<Stats>());
}

} // namespace
} // namespace bh_test
