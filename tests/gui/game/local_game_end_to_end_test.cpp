// A seeded local game to its end with the scripted player on my seat: mid-game the statistics popup shows the
// engine's current numbers and the throws the test counted; at the end the summary opens through the real view
// service with the engine's final record, and a rematch starts a new local game.
#include <gtest/gtest.h>

#include "gui/game/game_completed_details_popup/ui_game_completed_details_popup_view.hpp"
#include "gui/game/game_completed_popup/ui_game_completed_popup_view.hpp"
#include "gui/game/in_game_stats_popup/ui_in_game_stats_popup_view.hpp"
#include "gui/game/stats/placement_order.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/local_game_rig.hpp"

namespace bh_test {
namespace {

using Summary = gui::IUIGameCompletedPopupMediator;
using Details = gui::IUIGameCompletedDetailsPopupMediator;
using Stats = gui::IUIInGameStatsPopupMediator;

// Plays one local game from start to rematch and compares three popups with records kept by the
// rig. It runs in a fixed sequence: wait for enough throws, check the statistics, close them, play
// on to the final record, check the summary and its details, then ask for a rematch. Each stage
// needs the one before it, so the steps that later ones depend on are asserted and end the test
// when they fail.
std::string TextOf(const platform::ui::NodeRef& ref)
{
    return ref.Get()->GetComponent<platform::ui::Text>()->GetText();
}

TEST(LocalGameEndToEnd, TheStatisticsAndTheSummaryShowTheEnginesNumbers)
{
    StatsWorld<GuiHarness> world;
    LocalGameRig<StatsWorld<GuiHarness>> game(world, 7);
    world.SignIn(game.me);
    world.AddPlayers({game.me, game.computer});
    game.Start();

    // Mid-game: what the scores button asks for.
    ASSERT_TRUE(game.RunUntil([&] { return game.throwCount >= 8; })) << "the game got under way";
    // Asked for only after eight throws, so the largest count below is above 0 and can be divided
    // by.
    game.controller->GetInGameStats();
    ASSERT_TRUE(game.RunUntil([&] { return world.Shown<Stats>(); }, 600));
    ASSERT_TRUE(game.currentRecord.has_value());
    // The bars grow after the popup appears, so they need time to reach the heights compared
    // below.
    world.Settle(70);
    {
        auto& view = world.ViewOf<gui::UIInGameStatsPopupView, Stats>();
        // The entries refer to the rows inside the record and are no copies, so the record must
        // stay unchanged while they are used. The expected order comes from the shared helper, so
        // this checks the numbers in each row and not the helper's sorting.
        const auto ordered = gui::stats::ByPlacement(game.currentRecord->Stats);
        ASSERT_EQ(view.Rows().size(), ordered.size());
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            const contract::PlayerGameCurrentStatsDto& record = ordered[i];
            const auto& row = *view.Rows()[i];
            using R = gui::UIInGameStatPlayerInfoRowView;
            EXPECT_EQ(TextOf(row.labels[R::VictoryPoints]), std::to_string(record.VictoryPoints));
            EXPECT_EQ(TextOf(row.labels[R::Roads]), std::to_string(record.LongestRoute));
            EXPECT_EQ(TextOf(row.labels[R::Military]), std::to_string(record.MilitaryPower));
            EXPECT_EQ(TextOf(row.labels[R::Cards]),
                      std::to_string(record.TotalResources) + "/" + std::to_string(record.SafeHand));
        }
        std::int32_t most = 0;
        // These counts are the test's own tally and not the engine's record, so the histogram is
        // checked against a second source. With 4 as the largest count, a sum thrown 3 times must
        // have a bar of three quarters of the area's height.
        for (const auto& [sum, count] : game.throws) {
            most = std::max(most, count);
        }
        const float height = view.Parts().Node(gui::InGameStatsPopupWidget::DiceArea).Transform().sizeDelta.y;
        for (std::int32_t sum = 2; sum <= 12; ++sum) {
            const auto& column = view.Column(static_cast<std::size_t>(sum - 2));
            // A sum not thrown yet has no entry, and at() would throw for it; it counts as 0.
            const std::int32_t counted = game.throws.count(sum) ? game.throws.at(sum) : 0;
            EXPECT_EQ(TextOf(column.rollsNumberLabel), std::to_string(counted)) << "sum " << sum;
            EXPECT_NEAR(column.columnGraphics.Get()->Transform().sizeDelta.y,
                        height * static_cast<float>(counted) / static_cast<float>(most), 0.01f);
        }
    }
    // The statistics are closed before play goes on to the end.
    world.PressBack();

    // The end.
    ASSERT_TRUE(game.RunUntil([&] { return game.finalRecord.has_value(); })) << "the game ended";
    // The final record and the summary are waited for separately, since the record can be there
    // before the popup is shown.
    ASSERT_TRUE(game.RunUntil([&] { return world.Shown<Summary>(); }, 600));
    world.Settle();
    const auto ordered = gui::stats::ByPlacement(game.finalRecord->Stats);
    ASSERT_EQ(ordered.size(), 2u);
    auto& summary = world.ViewOf<gui::UIGameCompletedPopupView, Summary>();
    ASSERT_EQ(summary.Chips().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const contract::PlayerGameCompleteStatsDto& record = ordered[i];
        EXPECT_EQ(summary.Chips()[i]->Model()->PlayerId(), record.PlayerId);
        EXPECT_EQ(TextOf(summary.Chips()[i]->score), std::to_string(record.VictoryPoints));
    }
    // The first entry being mine is not enough: its placement must be 1 as well. This picks which
    // of the two sounds is expected, and the count of 1 also fails if that sound is played twice.
    const bool won = ordered[0].get().PlayerId == game.me && ordered[0].get().Placement == 1;
    EXPECT_EQ(world.audio->Count(won ? "sfx_victory_game_over" : "sfx_defeat_game_over"), 1u);

    world.Click(summary.Parts().Node(gui::GameCompletedPopupWidget::Details));
    world.Settle();
    auto& details = world.ViewOf<gui::UIGameCompletedDetailsPopupView, Details>();
    ASSERT_EQ(details.Rows().size(), 2u);
    const auto& hud = world.metaData->UIGameHudConfig();
    // The resource labels are expected in this order, resources first and commodities after them.
    // Label k is compared with id k, so the two lists must be joined the same way round as in the
    // view.
    std::vector<contract::Guid> resourceIds = hud.Resources;
    resourceIds.insert(resourceIds.end(), hud.Commodities.begin(), hud.Commodities.end());
    for (std::size_t i = 0; i < 2; ++i) {
        const contract::PlayerGameCompleteStatsDto& r = ordered[i];
        const auto& row = *details.Rows()[i];
        // The position in this array is the label's column, so the order here must follow the
        // row's: points at 0, the joined raids text at 10 and trades at 11. A new column has to be
        // added at its own place, or the later ones are compared with the wrong label.
        const std::string expected[] = {std::to_string(r.VictoryPoints),
                                        std::to_string(r.Villages),
                                        std::to_string(r.Cities),
                                        std::to_string(r.RoadsBridges),
                                        std::to_string(r.Military),
                                        std::to_string(r.Metros),
                                        std::to_string(r.Ports),
                                        std::to_string(r.SelfSevenRolls),
                                        std::to_string(r.Discards),
                                        std::to_string(r.DevCards),
                                        std::to_string(r.Raids) + " / " + std::to_string(r.Raided),
                                        std::to_string(r.Trades)};
        for (std::size_t column = 0; column < std::size(expected); ++column) {
            EXPECT_EQ(TextOf(row.labels[column]), expected[column]) << "row " << i << " column " << column;
        }
        ASSERT_EQ(row.resourceLabels.size(), resourceIds.size());
        for (std::size_t k = 0; k < resourceIds.size(); ++k) {
            // A resource the record does not list must be shown as 0. If an id were listed twice,
            // the first entry would count.
            std::int32_t amount = 0;
            for (const auto& entry : r.Resources) {
                if (entry.ResourceId == resourceIds[k]) {
                    amount = entry.Amount;
                    break;
                }
            }
            EXPECT_EQ(TextOf(row.resourceLabels[k]), std::to_string(amount)) << "resource " << k;
        }
    }
    // Back from the details to the summary, whose view is used again for the rematch button.
    world.PressBack();
    world.Settle();

    // A local game rematches locally.
    world.Click(summary.Parts().Node(gui::GameCompletedPopupWidget::Rematch));
    world.Settle();
    // Exactly one state may have been entered by now, so neither the game's end nor the popups may
    // have entered one before the rematch.
    ASSERT_EQ(world.states->entered.size(), 1u);
    EXPECT_EQ(world.states->entered[0].state, "Game");
    // The cast gives null for any other kind of payload, which the next check catches before the
    // connection type is read.
    const auto* payload = dynamic_cast<const session::GameStatePayload*>(world.states->entered[0].payload.get());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->GameConnectionType, session::GameConnectionType::Local);
}

} // namespace
} // namespace bh_test
