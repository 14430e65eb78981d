// The end-of-game screens as a player sees them on the three screens: the summary of four players with me first and
// of six with me third, and the details table of six.
#include <gtest/gtest.h>

#include "gui/game/game_completed_details_popup/ui_game_completed_details_popup_view.hpp"
#include "gui/game/game_completed_popup/ui_game_completed_popup_view.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/game_stats_world.hpp"

namespace bh_test {
namespace {

using Summary = gui::IUIGameCompletedPopupMediator;
using Details = gui::IUIGameCompletedDetailsPopupMediator;

enum class Page { FourMeFirst, SixMeThird, DetailsOfSix };

// The text becomes part of a parameter name in gtest, so it must differ between pages and hold
// only letters and digits.
const char* NameOf(Page page)
{
    switch (page) {
    case Page::FourMeFirst:
        return "SummaryFourMeFirst";
    case Page::SixMeThird:
        return "SummarySixMeThird";
    case Page::DetailsOfSix:
        return "DetailsOfSix";
    }
    // Reached only by a value outside the enum; it gives such a value a defined result.
    return "";
}

// A finished game as the engine reports it: varied numbers, one tie on points, resources in another order than
// the configuration's and one missing.
contract::GameCompleteStatsDto FinishedGame(const std::vector<contract::Guid>& ids,
                                            const session::IGameMetaDataService& meta)
{
    // The tables below hold six entries and are indexed by player, so at most six ids may be
    // passed. Players 2 and 3 tie on 8 points and share placement 3, and the next placement is
    // therefore 5.
    contract::GameCompleteStatsDto record;
    const std::int32_t points[] = {13, 10, 8, 8, 6, 4};
    const std::int32_t placements[] = {1, 2, 3, 3, 5, 6};
    // A copy, so that the commodities can be appended without changing the configuration.
    std::vector<contract::Guid> resources = meta.UIGameHudConfig().Resources;
    resources.insert(resources.end(), meta.UIGameHudConfig().Commodities.begin(),
                     meta.UIGameHudConfig().Commodities.end());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        contract::PlayerGameCompleteStatsDto row;
        row.PlayerId = ids[i];
        row.VictoryPoints = points[i];
        row.Placement = placements[i];
        const auto n = static_cast<std::int32_t>(i);
        // The remainders keep the numbers small and uneven: for players 0 to 5 the villages are 2,
        // 5, 4, 3, 2, 5, so two players share the largest value of that column.
        row.Villages = 2 + (n * 3) % 4;
        row.Cities = 4 - n % 4;
        row.RoadsBridges = 14 - 2 * n;
        row.Military = (n * 5) % 7;
        row.Metros = n == 0 ? 2 : n % 2;
        row.Ports = (n + 1) % 3;
        row.SelfSevenRolls = n % 3;
        row.Discards = (n * 7) % 5;
        row.DevCards = 6 - n;
        row.Raids = (n * 2) % 5;
        row.Raided = (n + 3) % 4;
        row.Trades = 9 - n;
        // Counts down over an unsigned index: the test happens before the decrement, so the body
        // sees the last index first and 0 last, without wrapping around.
        for (std::size_t r = resources.size(); r-- > 0;) {
            // Each player lacks the resource at their own index: player 0 the first, player 1 the
            // second. The amounts lie between 3 and 21; player 0 has 3 + 7 = 10 of the resource at
            // index 1.
            if (r != i % resources.size()) {
                row.Resources.push_back({resources[r], static_cast<std::int32_t>(3 + (r * 7 + i * 5) % 19)});
            }
        }
        record.Stats.push_back(row);
    }
    return record;
}

class GameCompletedScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Page>>
{
};

TEST_P(GameCompletedScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, page] = GetParam();
    StatsWorld<ScreenshotHarness> screen(size);
    const std::size_t players = page == Page::FourMeFirst ? 4 : 6;
    auto ids = screen.AddPlayers(players);
    screen.SignIn(ids[page == Page::FourMeFirst ? 0 : 2]);
    const auto record = FinishedGame(ids, *screen.metaData);
    screen.Views()->ShowView<app::views::IUIGameScreenMediator>();
    screen.Open<Summary>(record);
    platform::ui::Node* root = screen.ViewObject<Summary>();
    if (page == Page::DetailsOfSix) {
        // The details are opened over the summary, and the root moves to them, so the layout
        // checks below look at the table and not at the popup beneath it.
        screen.Views()->ShowView<Details>({}, record);
        screen.Settle();
        root = screen.ViewObject<Details>();
    }
    ASSERT_NE(root, nullptr);
    // The picture must be drawn before the colour of the ring can be sampled from it further down.
    screen.Draw();
    screen.Save();
    ExpectReadableLayout(screen.Camera(), screen.canvas, *root);
    if (page == Page::DetailsOfSix) {
        ExpectNamesOnOneLineAtOneSize(*root);
    }
    if (page != Page::DetailsOfSix) {
        auto& view = *root->GetComponent<gui::UIGameCompletedPopupView>();
        // Four chips are expected for six players as well, since the podium has only four places.
        ASSERT_EQ(view.Chips().size(), 4u);
        // Four distinct crowns, drawn where the chips stand; steps no higher for a later placement.
        std::set<platform::ui::SpriteId> crowns;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& chip = *view.Chips()[i];
            crowns.insert(chip.crown.Get()->GetComponent<platform::ui::Image>()->Sprite());
            EXPECT_EQ(chip.selection.Get()->ActiveInHierarchy(),
                      chip.Model()->PlayerId() == ids[page == Page::FourMeFirst ? 0 : 2]);
            if (i > 0) {
                // Half a unit is allowed for rounding in the layout.
                EXPECT_LE(chip.step.Get()->ScreenRect().h, view.Chips()[i - 1]->step.Get()->ScreenRect().h + 0.5f);
            }
        }
        // The first four placements are 1, 2, 3, 3. The set merges equal sprites, so four chips
        // leave three crowns.
        EXPECT_EQ(crowns.size(), 3u) << "the two third places share a crown";
        EXPECT_EQ(view.Chips()[2]->step.Get()->ScreenRect().h, view.Chips()[3]->step.Get()->ScreenRect().h);
        // The highlight ring is drawn in the accent colour around my chip.
        const auto& mine = *view.Chips()[page == Page::FourMeFirst ? 0 : 2];
        // The sample is taken halfway along the top edge and 3 units down, which falls on the ring
        // itself and not on the chip inside it.
        const platform::ui::Rect ring = mine.selection.Get()->ScreenRect();
        EXPECT_TRUE(Near(screen.AtScreen({ring.x + ring.w * 0.5f, ring.y + 3}), gui::look::Accent, 0.06f));
    } else {
        auto& view = *root->GetComponent<gui::UIGameCompletedDetailsPopupView>();
        ASSERT_EQ(view.Rows().size(), 6u);
        // Each statistic's bar is in proportion to its number, the largest full; the largest number in the accent.
        for (std::size_t column = 0; column < view.Rows()[0]->labels.size(); ++column) {
            // Two passes are needed: the largest number of the column has to be known before any
            // bar can be compared with it.
            float fullWidth = 0;
            std::int32_t largest = 0;
            std::vector<std::pair<std::int32_t, const gui::GameCompletedPlayerScores*>> values;
            for (const auto* row : view.Rows()) {
                const auto text = row->labels[column].Get()->GetComponent<platform::ui::Text>()->GetText();
                // Throws on text that is no number, so an empty label fails the test.
                const std::int32_t value = std::stoi(text);
                values.emplace_back(value, row);
                largest = std::max(largest, value);
                // The parent of the fill is the full track, whose width stands for the largest
                // number.
                fullWidth = row->bars[column].Get()->Parent()->ScreenRect().w;
            }
            for (const auto& [value, row] : values) {
                const auto* fill = row->bars[column].Get();
                // A fill that is switched off counts as a bar of no width, which is what a value
                // of 0 calls for.
                const float width = fill->ActiveInHierarchy() ? fill->ScreenRect().w : 0;
                // With 13 as the most points, a player with 10 must fill 10/13 of the track. A
                // column of zeros expects no bars, and the check on the largest avoids dividing by
                // zero.
                const float expected = largest > 0 ? fullWidth * static_cast<float>(value) / largest : 0;
                EXPECT_NEAR(width, expected, 2.0f) << "column " << column;
                const auto colour = row->labels[column].Get()->GetComponent<platform::ui::Text>()->GetColor();
                // Players who share the largest number all get the accent, but in a column of
                // zeros nobody does.
                EXPECT_EQ(colour == gui::look::Accent, value > 0 && value == largest) << "column " << column;
            }
        }
        // The missing resource reads 0.
        EXPECT_EQ(view.Rows()[0]->resourceLabels[0].Get()->GetComponent<platform::ui::Text>()->GetText(), "0");
    }
}

// Each screen size is combined with each of the three pages, and the two names together tell the
// results apart.
INSTANTIATE_TEST_SUITE_P(Screens, GameCompletedScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()),
                                            ::testing::Values(Page::FourMeFirst, Page::SixMeThird, Page::DetailsOfSix)),
                         [](const auto& tc) {
                             return SizeName(std::get<0>(tc.param)) + "_" + NameOf(std::get<1>(tc.param));
                         });

} // namespace
} // namespace bh_test
