// The end-of-game summary and its details table: the podium, the cue, the countdown, the back key, the pooled table
// and leaving the game through the loading overlay; the opening at the end of the game.
#include <gtest/gtest.h>

#include "app/commands/game_commands.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/view_payload.hpp"
#include "gui/game/game_completed_details_popup/ui_game_completed_details_popup_mediator.hpp"
#include "gui/game/game_completed_popup/ui_game_completed_popup_mediator.hpp"
#include "gui/game/stats/stats_pictures.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/game_stats_world.hpp"

namespace bh_test {
namespace {

using gui::GameCompletedPopupWidget;
using Summary = gui::IUIGameCompletedPopupMediator;
using Details = gui::IUIGameCompletedDetailsPopupMediator;

// Builds one record row per player, in the order given. The placements are read by index without a
// check, so the list must be at least as long as the players. The points are 12 minus the
// placement, so placement 1 scores 11 and placement 4 scores 8, and a chip showing the wrong
// player's points is noticed. The villages equal the row's position in the record, which gives
// each row of one record a different number.
contract::GameCompleteStatsDto Record(const std::vector<contract::Guid>& players,
                                      const std::vector<std::int32_t>& placements)
{
    contract::GameCompleteStatsDto record;
    for (std::size_t i = 0; i < players.size(); ++i) {
        contract::PlayerGameCompleteStatsDto row;
        row.PlayerId = players[i];
        row.Placement = placements[i];
        row.VictoryPoints = 12 - placements[i];
        row.Villages = static_cast<std::int32_t>(i);
        record.Stats.push_back(row);
    }
    return record;
}

class SummaryTest : public ::testing::Test
{
  protected:
    StatsWorld<GuiHarness> world;
    // Looks the view up on each call instead of keeping a reference.
    gui::UIGameCompletedPopupView& View() { return world.ViewOf<gui::UIGameCompletedPopupView, Summary>(); }
    gui::UIGameCompletedDetailsPopupView& DetailsView()
    {
        return world.ViewOf<gui::UIGameCompletedDetailsPopupView, Details>();
    }
    platform::ui::Node& Part(GameCompletedPopupWidget id) { return View().Parts().Node(id); }
    // Reads the names through the chips' models in the order the chips stand on the podium, not in
    // record order.
    std::vector<std::string> ChipNames()
    {
        std::vector<std::string> names;
        for (auto* chip : View().Chips()) {
            names.push_back(chip->Model()->GetPlayerName());
        }
        return names;
    }
};

// The placement at index i belongs to the i-th player added, while the podium holds indices into
// that same list. With placements {3, 1, 6, 2, 5, 4}, first place is at index 1, second at 3,
// third at 0 and fourth at 5, so the podium is {1, 3, 0, 5} and indices 2 and 4 are left off.
struct PodiumCase
{
    const char* name;
    std::vector<std::int32_t> placements; // in record order
    std::vector<std::size_t> podium;      // record positions on the podium, in order
};

class Podium : public SummaryTest, public ::testing::WithParamInterface<PodiumCase>
{
};

TEST_P(Podium, ShowsTheFirstFourByPlacementWithTheirCrownsAndPoints)
{
    const auto& c = GetParam();
    const auto ids = world.AddPlayers(c.placements.size());
    world.Open<Summary>(Record(ids, c.placements));
    // Asserted rather than expected, because the loop below indexes the chips by podium position.
    ASSERT_EQ(View().Chips().size(), c.podium.size());
    for (std::size_t i = 0; i < c.podium.size(); ++i) {
        const auto& chip = *View().Chips()[i];
        // The podium position leads to the record index, and the record index to the placement. In
        // SixPlayers, position 2 is record 0 with placement 3.
        const std::int32_t placement = c.placements[c.podium[i]];
        EXPECT_EQ(chip.Model()->PlayerId(), ids[c.podium[i]]) << "place " << i;
        EXPECT_EQ(chip.score.Get()->GetComponent<platform::ui::Text>()->GetText(), std::to_string(12 - placement));
        const auto crown = chip.crown.Get()->GetComponent<platform::ui::Image>()->Sprite();
        // Placements count from 1 and the crown table from 0, so placement 1 takes the crown at
        // index 0. The bound of 4 keeps the index within the crowns of the first four places.
        EXPECT_EQ(crown, world.Picture(placement <= 4 ? gui::stats::pictures::Crowns[placement - 1]
                                                      : gui::stats::pictures::DefaultCrown));
        // The height follows the placement and not the position on the podium, so two players who
        // share first place stand on steps of the same height.
        EXPECT_EQ(chip.step.Get()->Transform().sizeDelta.y, gui::GameCompletedSummaryPlayerView::StepHeight(placement));
    }
}

// The last case guards the sort's treatment of ties: with {3, 1, 1, 4}, records 1 and 2 are both
// first and must stay in that order, giving {1, 2, 0, 3}. A sort that isn't stable could swap
// them.
INSTANTIATE_TEST_SUITE_P(Records, Podium,
                         ::testing::Values(PodiumCase{"FourInReverse", {4, 3, 2, 1}, {3, 2, 1, 0}},
                                           PodiumCase{"SixPlayers", {3, 1, 6, 2, 5, 4}, {1, 3, 0, 5}},
                                           PodiumCase{"FivePlayers", {5, 4, 3, 2, 1}, {4, 3, 2, 1}},
                                           PodiumCase{"EqualPlacementsKeepRecordOrder", {3, 1, 1, 4}, {1, 2, 0, 3}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct CueCase
{
    const char* name;
    int signedInAs; // index of the player, -1 none, -2 a user who is no player
    bool victory;
};

class Cue : public SummaryTest, public ::testing::WithParamInterface<CueCase>
{
};

TEST_P(Cue, PlaysVictoryOnlyForTheWinnerAndHighlightsOnlyTheMatchingChip)
{
    const auto& c = GetParam();
    const auto ids = world.AddPlayers(3);
    // With -1 no branch is taken, and the world's constructor has already cleared the global id,
    // so the summary opens for a user who has none. With -2 an id is stored that belongs to none
    // of the added players.
    if (c.signedInAs >= 0) {
        world.SignIn(ids[static_cast<std::size_t>(c.signedInAs)]);
    } else if (c.signedInAs == -2) {
        world.SignIn(contract::Guid::Parse("11111111-2222-4333-8444-555555555555"));
    }
    // The placements rise with the index, so chip i is player i. The highlight check below depends
    // on this when it compares the chip's position with the signed-in index.
    world.Open<Summary>(Record(ids, {1, 2, 3}));
    // Both cues are counted in each case, so playing the two together, or one of them twice, fails
    // as well as playing the wrong one.
    EXPECT_EQ(world.audio->Count("sfx_victory_game_over"), c.victory ? 1u : 0u);
    EXPECT_EQ(world.audio->Count("sfx_defeat_game_over"), c.victory ? 0u : 1u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The negative values match no chip index, so the same comparison also demands that no
        // chip is highlighted when the user is unknown or not a player.
        EXPECT_EQ(View().Chips()[i]->selection.Get()->ActiveSelf(), static_cast<int>(i) == c.signedInAs) << i;
    }
    EXPECT_EQ(Part(GameCompletedPopupWidget::Title).GetComponent<platform::ui::Text>()->GetText(),
              c.victory ? "Victory!" : "Game over");
}

INSTANTIATE_TEST_SUITE_P(Users, Cue,
                         ::testing::Values(CueCase{"Winner", 0, true}, CueCase{"Second", 1, false},
                                           CueCase{"NotAPlayer", -2, false}, CueCase{"NoGlobalId", -1, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(SummaryTest, RematchClosesAfterThirtySecondsOfRealTimeEvenWhenTheGameIsPaused)
{
    const auto ids = world.AddPlayers(2);
    // Opens the view by hand and stops at the first frame in which it is shown. Open would run a
    // fixed 90 frames, which could let the countdown write before the empty text is checked.
    world.Views()->ShowView<Summary>({}, Record(ids, {1, 2}));
    while (View().State() != gui::UIViewState::Shown) {
        world.Frame();
    }
    auto& rematch = *Part(GameCompletedPopupWidget::Rematch).GetComponent<platform::ui::Button>();
    auto& timer = *Part(GameCompletedPopupWidget::RematchTimer).GetComponent<platform::ui::Text>();
    EXPECT_EQ(timer.GetText(), "") << "nothing is written when the countdown starts";
    // The game's time is stopped: only real time passes.
    world.tweens.Tick(0, 1.0);
    EXPECT_EQ(View().SecondsLeft(), 29);
    EXPECT_EQ(timer.GetText(), "29 s left");
    // One second has already passed, so the loop starts at 2. The button is checked before each
    // tick: on the last pass 29 seconds are gone and it must still work, and only the thirtieth
    // tick brings the text to 0 and disables it.
    for (int second = 2; second <= 30; ++second) {
        EXPECT_TRUE(rematch.IsInteractable()) << second;
        world.tweens.Tick(0, 1.0);
    }
    EXPECT_EQ(timer.GetText(), "0 s left");
    EXPECT_FALSE(rematch.IsInteractable());
    // The click goes to a button that is no longer interactable. No state may be entered, and the
    // summary itself stays open, since only the offer of a rematch has run out.
    world.Click(rematch.Owner());
    world.Settle();
    EXPECT_TRUE(world.states->entered.empty());
    EXPECT_TRUE(world.Shown<Summary>());
}

// The summary of a second game opens without the last game's "0 s left", until its own countdown writes.
TEST_F(SummaryTest, ASummaryOpenedAgainShowsNothingOfTheLastCountdown)
{
    const auto ids = world.AddPlayers(2);
    world.Open<Summary>(Record(ids, {1, 2}));
    auto& timer = *Part(GameCompletedPopupWidget::RematchTimer).GetComponent<platform::ui::Text>();
    for (int second = 1; second <= 30; ++second) {
        world.tweens.Tick(0, 1.0);
    }
    // The old text must really be there first, otherwise the empty text expected after reopening
    // would prove nothing.
    ASSERT_EQ(timer.GetText(), "0 s left");
    world.Manager().HideViewByKey(typeid(Summary), {}, true);
    world.Settle();
    // The summary has to be gone before it is shown again, so that the next call is a new opening
    // with a new countdown.
    ASSERT_FALSE(world.Shown<Summary>());

    world.Views()->ShowView<Summary>({}, Record(ids, {2, 1}));
    world.Frame();
    EXPECT_EQ(timer.GetText(), "");
    // The text is checked on every frame of the opening, including the one that ends in the shown
    // state, so a leftover that flashes up for a single frame is caught too.
    while (View().State() != gui::UIViewState::Shown) {
        world.Frame();
        EXPECT_EQ(timer.GetText(), "");
    }
    world.tweens.Tick(0, 1.0);
    EXPECT_EQ(timer.GetText(), "29 s left");
}

TEST_F(SummaryTest, TheBackKeyLeavesTheSummaryAndClosesOnlyTheDetails)
{
    const auto ids = world.AddPlayers(2);
    world.Open<Summary>(Record(ids, {1, 2}));
    // With nothing above the summary, the back key must not close it. The second press below, with
    // the details on top, closes the details alone.
    world.PressBack();
    world.Settle();
    EXPECT_TRUE(world.Shown<Summary>());
    world.Click(Part(GameCompletedPopupWidget::Details));
    world.Settle();
    ASSERT_TRUE(world.Shown<Details>());
    world.PressBack();
    world.Settle();
    EXPECT_FALSE(world.Shown<Details>());
    EXPECT_TRUE(world.Shown<Summary>());
}

TEST_F(SummaryTest, DetailsShownTwiceShowEachPlayerOnce)
{
    const auto ids = world.AddPlayers(6);
    world.Open<Summary>(Record(ids, {1, 2, 3, 4, 5, 6}));
    // The second pass reuses what the first one built. If the rows or lines were added again
    // instead of reused, the counts would grow from one showing to the next.
    for (int showing = 0; showing < 2; ++showing) {
        world.Click(Part(GameCompletedPopupWidget::Details));
        world.Settle();
        ASSERT_TRUE(world.Shown<Details>());
        EXPECT_EQ(DetailsView().Chips().size(), 6u);
        EXPECT_EQ(DetailsView().Rows().size(), 6u);
        EXPECT_EQ(DetailsView().LineCount(), 10u);
        std::size_t active = 0;
        // Counts the nodes under the table themselves, because the list of rows could be right
        // while old rows still stood active in the table. Inactive rows and children without the
        // scores component are not counted.
        for (const auto& child : DetailsView().Parts().Node(gui::GameCompletedDetailsPopupWidget::Scores).Children()) {
            active += child->ActiveSelf() && child->GetComponent<gui::GameCompletedPlayerScores>() ? 1 : 0;
        }
        EXPECT_EQ(active, 6u) << "showing " << showing;
        world.PressBack();
        world.Settle();
    }
}

// A later showing fills the rows of the last one in place: a smaller game must show only its own players, by
// placement, with its own numbers and resources.
TEST_F(SummaryTest, ALaterDetailsShowingOfFewerPlayersShowsOnlyTheirNumbers)
{
    const auto ids = world.AddPlayers(6);
    const auto& hud = world.metaData->UIGameHudConfig();
    // Takes the record by value, so it fills and returns its own copy. Each configured resource
    // gets the base plus the placement: the first showing holds 11 to 16 and the later one 21 to
    // 23, so a number left over from the first cannot pass for a new one.
    const auto withResources = [&](contract::GameCompleteStatsDto record, std::int32_t base) {
        for (auto& row : record.Stats) {
            for (const auto& id : hud.Resources) {
                row.Resources.push_back({id, base + row.Placement});
            }
        }
        return record;
    };
    // Opens the details directly with a record, without going through the summary, to fill six
    // rows before the smaller game is shown.
    world.Views()->ShowViewForced<Details>(withResources(Record(ids, {1, 2, 3, 4, 5, 6}), 10));
    world.Settle();
    world.PressBack();
    world.Settle();
    const auto later = withResources(Record({ids[0], ids[1], ids[2]}, {3, 1, 2}), 20);
    world.Views()->ShowViewForced<Details>(later);
    world.Settle();
    ASSERT_EQ(DetailsView().Rows().size(), 3u);
    const auto text = [](const platform::ui::NodeRef& ref) {
        return ref.Get()->GetComponent<platform::ui::Text>()->GetText();
    };
    // The later placements are {3, 1, 2}, so the first row belongs to record 1, the second to
    // record 2 and the third to record 0.
    const std::size_t byPlacement[] = {1, 2, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& record = later.Stats[byPlacement[i]];
        const auto& row = *DetailsView().Rows()[i];
        // The first label holds the victory points and the second the villages. Here they read 11,
        // 10, 9 and 1, 2, 0 from the top; the villages differ from the 0, 1, 2 of the first
        // showing.
        EXPECT_EQ(text(row.labels[0]), std::to_string(record.VictoryPoints)) << "row " << i;
        EXPECT_EQ(text(row.labels[1]), std::to_string(record.Villages)) << "row " << i;
        ASSERT_EQ(row.resourceLabels.size(), hud.Resources.size() + hud.Commodities.size());
        for (std::size_t k = 0; k < row.resourceLabels.size(); ++k) {
            // The resource labels come first and the commodities after them. The record lists no
            // commodities, so those labels must read 0. For the winner each resource label reads
            // 20 + 1 = 21.
            const auto expected = k < hud.Resources.size() ? 20 + record.Placement : 0;
            EXPECT_EQ(text(row.resourceLabels[k]), std::to_string(expected)) << "row " << i << " resource " << k;
        }
    }
}

TEST_F(SummaryTest, DetailsWithoutARecordFail)
{
    // The cast reaches the concrete mediator, because the test calls ShowDetails itself instead of
    // tapping the button. The summary has not been opened, so it holds no record yet.
    auto summary = std::dynamic_pointer_cast<gui::UIGameCompletedPopupMediator>(world.Manager().GetView<Summary>());
    ASSERT_NE(summary, nullptr);
    // The inner catch compares the message and throws the error on, so that the outer check still
    // sees its type. Without the second throw the expectation would fail.
    EXPECT_THROW(
        try { summary->ShowDetails(); } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "No data statistics!");
            throw;
        },
        std::invalid_argument);
    EXPECT_FALSE(world.Shown<Details>());
}

TEST_F(SummaryTest, AnotherPayloadIsRefusedAndTheRecordKept)
{
    const auto ids = world.AddPlayers(2);
    world.Open<Summary>(Record(ids, {1, 2}));
    // Closes the summary first; otherwise it would still be on screen and the check that the wrong
    // payload shows nothing would fail.
    world.Views()->HideAllStackedViews({});
    world.Settle();
    // The first opening has played its cue, so the list is emptied to make any sound after this
    // point the work of the refused call.
    world.audio->sounds.clear();
    // Showing by key takes a payload that is not tied to the summary's own type, which is how one
    // made for the main menu can reach it.
    world.Manager().ShowViewByKey(typeid(Summary), {},
                                  app::views::ViewPayload::For<app::views::IUIMainMenuMediator>({}), false);
    world.Settle();
    EXPECT_FALSE(world.Shown<Summary>());
    EXPECT_TRUE(world.audio->sounds.empty());
    // A proper record must still open the summary after the refusal, and its details must list
    // both players.
    world.Manager().ShowView<Summary>({}, Record(ids, {2, 1}));
    world.Settle();
    world.Click(Part(GameCompletedPopupWidget::Details));
    world.Settle();
    EXPECT_EQ(DetailsView().Rows().size(), 2u);
}

// The state is the name that the recording state machine gives to the entered key, so it must be
// spelled as there.
struct LeaveCase
{
    const char* name;
    GameCompletedPopupWidget button;
    std::string state;
};

class Leave : public SummaryTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(Leave, ClosesEverythingBehindTheLoadingOverlayThenEntersTheState)
{
    const auto& c = GetParam();
    const auto ids = world.AddPlayers(2);
    // The game screen is opened under the summary so that leaving can be seen to close it along
    // with the popups.
    world.Views()->ShowView<app::views::IUIGameScreenMediator>();
    world.Settle();
    world.Open<Summary>(Record(ids, {1, 2}));
    world.Click(Part(GameCompletedPopupWidget::Details));
    world.Settle();
    // No frames run between hiding the details and tapping the button, so the tap comes right
    // after the details are told to go.
    world.Views()->HideView<Details>({}, true);
    world.Click(Part(c.button));
    EXPECT_TRUE(world.Shown<app::views::IUILoadingOverlayMediator>());
    if (c.state == "Game") {
        // The rematch leaves a frame for the overlay, closes the screens, and another before the game state.
        world.Frame();
        EXPECT_TRUE(world.states->entered.empty());
    }
    world.Settle();
    EXPECT_FALSE(world.Shown<Summary>());
    EXPECT_FALSE(world.Shown<app::views::IUIGameScreenMediator>());
    // Exactly one entry is required before the first one is read below.
    ASSERT_EQ(world.states->entered.size(), 1u);
    EXPECT_EQ(world.states->entered[0].state, c.state);
    if (c.state == "Game") {
        // The entry keeps the payload by its base type. The cast gives null for any other payload,
        // which the next line reports instead of reading through it. The way home carries no
        // payload at all.
        const auto* payload = dynamic_cast<const session::GameStatePayload*>(world.states->entered[0].payload.get());
        ASSERT_NE(payload, nullptr);
        // The finished game was not a local one.
        EXPECT_EQ(payload->GameConnectionType, session::GameConnectionType::Server);
    } else {
        EXPECT_EQ(world.states->entered[0].payload, nullptr);
    }
    // Click hands the event straight to the button, so the overlay lying above it cannot be what
    // stops the second tap.
    world.Click(Part(c.button));
    world.Settle();
    EXPECT_EQ(world.states->entered.size(), 1u) << "a second tap while leaving does nothing";
}

INSTANTIATE_TEST_SUITE_P(Buttons, Leave,
                         ::testing::Values(LeaveCase{"Home", GameCompletedPopupWidget::Home, "MainMenu"},
                                           LeaveCase{"Rematch", GameCompletedPopupWidget::Rematch, "Game"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// The output follows the configured lists, resources first and commodities after them, whatever
// the order of the data. Id 1 occurs twice and the first amount, 2, counts; ids 2 and 4 are not in
// the data and read 0; id 9 is not configured and is dropped.
TEST(DetailsResources, FollowTheConfiguredOrderWithZeroForMissingOnes)
{
    // Only a single digit fits, since it completes the twelve digits of the last group.
    const auto id = [](int n) {
        return contract::Guid::Parse("00000000-0000-4000-8000-0000000000a" + std::to_string(n));
    };
    const std::vector<contract::ResourceWithAmountConfigDto> data = {{id(3), 5}, {id(9), 7}, {id(1), 2}, {id(1), 8}};
    const auto resources =
        gui::UIGameCompletedDetailsPopupMediator::GetPlayerResources(data, {id(1), id(2)}, {id(3), id(4)});
    const std::vector<std::pair<contract::Guid, std::int32_t>> expected = {
        {id(1), 2}, {id(2), 0}, {id(3), 5}, {id(4), 0}};
    ASSERT_EQ(resources.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(resources[i].ResourceId, expected[i].first) << i;
        EXPECT_EQ(resources[i].Amount, expected[i].second) << i;
    }
}

TEST(DetailsRow, RefusesResourcesOfAnotherLength)
{
    platform::ui::Node node;
    auto& row = gui::GameCompletedPlayerScores::Build(node);
    // The row gets three resource columns and then a model with eight resources. The lengths must
    // agree, and a mismatch is an error rather than a partly filled row.
    row.AddResourceColumns(std::vector<gui::ResourceColumn>(3));
    gui::stats::GameCompletePlayerStatsDetailsModel details;
    details.Resources.resize(8);
    try {
        row.UpdateScores(details, false, details, 0);
        // Reached only when nothing was thrown; without it the test would pass in silence in that
        // case.
        ADD_FAILURE() << "no error";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "Something wrong in amount of resources");
    }
}

// Each end of the game ends the lobby; a second one leaves the summary of the first as it is.
TEST_F(SummaryTest, OpensAtTheEndOfTheGameAndEachEndResetsTheLobby)
{
    const auto players = world.AddPlayers(2);
    world.bus->PublishCommand(app::GameCompleteCmd(Record(players, {1, 2})));
    world.Settle();
    ASSERT_TRUE(world.Shown<Summary>());
    EXPECT_EQ(world.lobby->resets, 1);
    EXPECT_EQ(ChipNames().size(), 2u);
    // The second record has one player instead of two, so the chip count tells which game is
    // shown. It stays at 2 while the lobby's count rises to 2: the reset follows each command, the
    // content of an open summary does not.
    world.bus->PublishCommand(app::GameCompleteCmd(Record({players[0]}, {1})));
    world.Settle();
    EXPECT_EQ(world.lobby->resets, 2);
    EXPECT_TRUE(world.Shown<Summary>());
    EXPECT_EQ(ChipNames().size(), 2u);
}

} // namespace
} // namespace bh_test
