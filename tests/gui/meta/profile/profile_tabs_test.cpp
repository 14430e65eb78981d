// The profile's tabs: switching leaves one profile popup, the General tab follows the login type, the back buttons,
// the History rows with their crowns and dates, and the Maps rows with Play and Edit.
#include <gtest/gtest.h>

#include "gui/meta/map_editor_screens.hpp"
#include "gui/meta/player_profile_history_popup/player_profile_history_popup_types.hpp"
#include "tests/gui/meta/profile/profile_rig.hpp"

namespace bh_test {
namespace {

using gui::ProfileTab;
using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture object for every TEST_F, so the recorded calls, sounds and shown
// popups of one test do not reach the next. Within one test they add up, which is why some steps
// clear the logs first.
class ProfileTabs : public ::testing::Test, public ProfileWorld<GuiHarness>
{
};

// Both login types run one after the other in the same world. The pass for the account must
// therefore end with no profile popup open, or the lists of shown popups in the guest pass would
// hold a leftover.
TEST_F(ProfileTabs, SwitchingLeavesOnePopupAndGeneralFollowsTheLoginType)
{
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest" : "account");
        // Set before the first popup is shown, because the General tab is later expected to lead
        // to the popup of this type: "Own" for an e-mail login, "Guest" for a guest.
        fakes.users->user->LoginType = guest ? app::AccountType::Guest : app::AccountType::Email;
        const std::string general = guest ? "Guest" : "Own";
        if (guest) {
            Show<gui::IUIGuestPlayerProfilePopupMediator>();
        } else {
            Show<gui::IUIMyPlayerProfilePopupMediator>();
        }
        // The logs still hold what the first showing and, for the guest, the whole account pass
        // recorded. The checks below compare exact lists and counts, so they have to start from
        // empty.
        requests.clear();
        fakes.maps->calls.clear();
        // The cast gives both branches of the conditional one common type. Only the chosen
        // accessor is evaluated, so the popup of the other login type is not touched.
        PressTab(guest ? static_cast<gui::UIPlayerProfilePopupView&>(Guest()) : Own(), ProfileTab::Maps);
        EXPECT_EQ(ShownProfilePopups(), Strings{"Maps"});
        EXPECT_EQ(fakes.maps->calls, Strings{"GetPlayerMaps"});
        PressTab(Maps(), ProfileTab::History);
        EXPECT_EQ(ShownProfilePopups(), Strings{"History"});
        // Counted since the clearing above: one switch to History may ask for the games once, not
        // once per popup passed on the way.
        EXPECT_EQ(Requests("GetPlayerGamesHistory"), 1u);
        PressTab(History(), ProfileTab::Maps);
        EXPECT_EQ(ShownProfilePopups(), Strings{"Maps"});
        PressTab(Maps(), ProfileTab::General);
        EXPECT_EQ(ShownProfilePopups(), Strings{general});
        PressTab(guest ? static_cast<gui::UIPlayerProfilePopupView&>(Guest()) : Own(), ProfileTab::History);
        // The History tab's back button leads to the General tab, the Maps tab's goes back.
        History().OnBackButtonPressed();
        // The result of a back press is read only after the pending work has run; the lists of
        // shown popups are compared in the settled state.
        RunUntilIdle();
        EXPECT_EQ(ShownProfilePopups(), Strings{general});
        PressTab(guest ? static_cast<gui::UIPlayerProfilePopupView&>(Guest()) : Own(), ProfileTab::Maps);
        // Maps was opened from the General tab here, and still its back button leaves no profile
        // popup at all, unlike History's, which brought General back a few lines above.
        Maps().OnBackButtonPressed();
        RunUntilIdle();
        EXPECT_EQ(ShownProfilePopups(), Strings{});
        // Each tab shows its own button selected and keeps it so.
        EXPECT_TRUE(Maps().Buttons()[1]->IsSelectedState());
        // The index is the tab's place in the row: 0 General, 1 Maps, 2 History. Both popups are
        // hidden by now after several switches, so this also shows that the selection outlasts
        // them.
        EXPECT_FALSE(Maps().Buttons()[0]->IsSelectedState());
        EXPECT_TRUE(History().Buttons()[2]->IsSelectedState());
    }
}

// Settings open on top of a tab instead of replacing it, so each press is followed by two checks:
// settings shown and the tab's popup still shown.
TEST_F(ProfileTabs, SettingsOpenOverEitherTab)
{
    Show<gui::IUIPlayerProfileHistoryPopupMediator>();
    Press(History(), gui::PlayerProfileHistoryWidget::Settings);
    EXPECT_TRUE(Shown<gui::IUIMainSettingsPopupMediator>());
    EXPECT_TRUE(Shown<gui::IUIPlayerProfileHistoryPopupMediator>());
    // The count covers all sounds since the test began, so neither showing the popup nor opening
    // the settings may add a second click.
    EXPECT_EQ(audio->Count("sfx_confirm_button_click"), 1u);
    // Takes the settings off again, so that the next tab press starts from the History popup that
    // stayed below.
    this->Manager().Back();
    RunUntilIdle();
    PressTab(History(), ProfileTab::Maps);
    Press(Maps(), gui::PlayerProfileMapsWidget::Settings);
    EXPECT_TRUE(Shown<gui::IUIMainSettingsPopupMediator>());
    EXPECT_TRUE(Shown<gui::IUIPlayerProfileMapsPopupMediator>());
}

// All placements go into one game, so a single published answer covers every crown case, and a
// second game shows that the rows keep the order of the answer.
TEST_F(ProfileTabs, HistoryRowsShowGamesInOrderWithCrownsByPlacement)
{
    using Crown = std::optional<std::size_t>;
    Show<gui::IUIPlayerProfileHistoryPopupMediator>();
    const std::size_t crowns = gui::UIPlayerProfileHistoryPopupView::Crowns;
    // Placements against the crown lit: none for 0 or absent, none at or above the number of crowns.
    const std::vector<std::pair<std::optional<std::int32_t>, Crown>> cases = {
        {1, 1},
        {0, std::nullopt},
        {std::nullopt, std::nullopt},
        {3, 3},
        {static_cast<std::int32_t>(crowns), std::nullopt},
        {-1, std::nullopt}};
    // Case i becomes player i of the first game. The loop further down relies on this when it
    // compares chip i with case i.
    std::vector<std::optional<std::int32_t>> placements;
    for (const auto& entry : cases) {
        placements.push_back(entry.first);
    }
    Publish(app::OnGetPlayerGamesHistorySuccessCmd({Game("Harbour", 42, placements), Game("Ridge", 7, {2, 1})}));
    const auto& rows = History().Rows();
    ASSERT_EQ(rows.size(), 2u);
    const auto text = [](const platform::ui::NodeRef& ref) {
        return ref.Get()->GetComponent<platform::ui::Text>()->GetText();
    };
    EXPECT_EQ(text(rows[0]->gameName), "Harbour");
    EXPECT_EQ(text(rows[0]->turns), "42");
    EXPECT_EQ(text(rows[1]->gameName), "Ridge");
    // A row drops players beyond its chips, so all six cases must fit into one row. The test stops
    // here if they do not, because the loop below indexes the chips by case.
    ASSERT_EQ(rows[0]->PlayersCount(), static_cast<std::int32_t>(cases.size()));
    const auto& mockIcons = History().MockIcons();
    // The avatar check searches this list, and with an empty list it could not succeed for any
    // chip.
    ASSERT_FALSE(mockIcons.empty());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& chip = rows[0]->Player(i);
        // The lit crown has the same index as the placement: placement 3 lights crown 3, while a
        // placement equal to the number of crowns is already out of range. The -1 case guards the
        // signed value, which would turn into a huge index if it were converted without a check.
        EXPECT_EQ(chip.LitCrown(), cases[i].second);
        EXPECT_EQ(chip.Model()->GetPlayerName(), "");
        // Any icon of the mock set is accepted, so the test does not depend on which one a player
        // gets.
        EXPECT_NE(std::find(mockIcons.begin(), mockIcons.end(), chip.Model()->AvatarIcon), mockIcons.end());
    }
    // A new answer replaces the rows; a row shows as many players as it has chips and drops the rest.
    Publish(app::OnGetPlayerGamesHistorySuccessCmd({Game("Crowded", 3, {1, 2, 3, 4, 5, 6, 7, 8})}));
    ASSERT_EQ(History().Rows().size(), 1u);
    // Eight players are sent, so the expected count holds as long as a row has at most eight
    // chips. With more chips the answer above needs more placements.
    EXPECT_EQ(History().Rows()[0]->PlayersCount(),
              static_cast<std::int32_t>(gui::UIPlayerProfileHistoryPopupView::PlayerViews));
}

// The offset is added to the moment before the day is taken. 23:30 on the 14th plus 60 minutes is
// 00:30 on the 15th, and 00:30 on the 14th minus 60 minutes is 23:30 on the 13th.
TEST(HistoryDate, IsTheLocalDayOfTheMomentInThePattern)
{
    using std::chrono::minutes;
    struct Case
    {
        const char* utc;
        int offsetMinutes;
        // A plain placeholder prints the number without padding (3/14/2026), and ":02" pads it to
        // two digits (15.03.2026). A placeholder the function does not know makes it fall back to
        // the year-month-day form, as the "{weekday}" case shows.
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"2026-03-14T00:00:00Z", 0, "{month}/{day}/{year}", "3/14/2026"},
        {"2026-03-14T23:59:59Z", 0, "{month}/{day}/{year}", "3/14/2026"},
        {"2026-03-14T23:30:00Z", 60, "{day:02}.{month:02}.{year}", "15.03.2026"},
        {"2026-03-14T00:30:00Z", -60, "{day:02}.{month:02}.{year}", "13.03.2026"},
        {"0001-01-01T00:00:00Z", -60, "{year}", "0"},
        {"2026-03-14T12:00:00Z", 0, "{weekday}", "2026-03-14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utc);
        // The parse result is dereferenced without a check, so every text in the table has to be a
        // valid moment. The year 1 case parses and only then steps back into year 0 through its
        // offset.
        EXPECT_EQ(gui::HistoryDate(*contract::DateTime::TryParse(c.utc), minutes(c.offsetMinutes), c.pattern),
                  c.expected);
    }
}

TEST_F(ProfileTabs, MapsRowsPlayOnANewLobbyAndEditOpensTheEditor)
{
    Show<gui::IUIPlayerProfileMapsPopupMediator>();
    // The arguments after the id and the name are the players and the games, as the checks on the
    // third row show: 6 and 120.
    Publish(app::OnGetPlayerMapsSuccessCmd(
        {MapItem(11, "Archipelago", 4, 9), MapItem(12, "Twin <b>Peaks</b>", 3, 0), MapItem(13, "Delta", 6, 120)}));
    const auto& rows = Maps().Rows();
    ASSERT_EQ(rows.size(), 3u);
    const auto text = [](const platform::ui::NodeRef& ref) {
        const auto* label = ref.Get()->GetComponent<platform::ui::Text>();
        // Map names come from players, so markup in them has to appear as typed. With rich text
        // enabled the tags of "Twin <b>Peaks</b>" would be read as formatting.
        EXPECT_FALSE(label->RichTextEnabled());
        return label->GetText();
    };
    EXPECT_EQ(text(rows[1]->nameText), "Twin <b>Peaks</b>");
    EXPECT_EQ(text(rows[2]->infoText), "Brimholt");
    EXPECT_EQ(text(rows[2]->playersText), "6");
    EXPECT_EQ(text(rows[2]->gamesText), "120");
    Publish(app::OnGetPlayerMapsFailedCmd{});
    // A failed answer leaves the last good rows in place instead of emptying the list.
    EXPECT_EQ(Maps().Rows().size(), 3u);

    // Play only asks for the details of map 12, the id of the second row. The lobby is built when
    // those details arrive, which is why they are published by hand below.
    rows[1]->OnPlay();
    EXPECT_EQ(fakes.maps->details, std::vector<std::int64_t>{12});
    // Details without tiles start nothing; a map reaching column 10 and row 8 is 10 by 8.
    contract::GameMapDetailsDto details;
    // The same id that Play asked for, so the answer belongs to the pending request.
    details.MapId = 12;
    details.Name = "Twin Peaks";
    Publish(app::OnGetGameMapDetailsSuccessCmd(details, contract::MapGettingType::Preview));
    EXPECT_TRUE(fakes.lobby->calls.empty());
    // The largest column and the largest row come from different hexes, so each axis needs its own
    // maximum. The fractions are cut off, not rounded: 10.6 gives 10 and 8.9 gives 8.
    for (const auto& position : {platform::ui::Vec2{0, 0}, platform::ui::Vec2{10.6f, 3}, platform::ui::Vec2{2, 8.9f}}) {
        contract::HexConfigDto hex;
        hex.Position = {position.x, position.y};
        hex.Neighbors.resize(6);
        hex.TileConfigId = app::config::ConfigIds::SeaTile;
        details.Hexes.push_back(hex);
    }
    Publish(app::OnGetGameMapDetailsSuccessCmd(details, contract::MapGettingType::Preview));
    // The order matters: the old lobby is reset first, then the map is set, and the new lobby is
    // created from it last.
    EXPECT_EQ(fakes.lobby->calls, (Strings{"ResetLobby", "SetMap", "CreateNewLobby"}));
    // The player's own lobby, which the player starts.
    EXPECT_TRUE(fakes.lobby->custom);
    ASSERT_TRUE(fakes.lobby->map.has_value());
    EXPECT_EQ(fakes.lobby->map->SizeX, 10);
    EXPECT_EQ(fakes.lobby->map->SizeY, 8);
    // The lobby page opens on this command, not on the press of Play, and the maps popup is gone
    // once it has opened.
    Publish(app::LobbyLoadedCmd{});
    EXPECT_TRUE(Shown<gui::IUIGameLobbyPlayersPopupMediator>());
    EXPECT_FALSE(Shown<gui::IUIPlayerProfileMapsPopupMediator>());
    const auto& payloads = ProbeOf<gui::IUIGameLobbyPlayersPopupMediator>().payloads;
    ASSERT_EQ(payloads.size(), 1u);
    // The map was picked in the profile, so the page must not offer to change it. Comparing with a
    // filled optional also fails if the field was left unset.
    EXPECT_EQ(payloads[0].CanChangeMap, std::optional<bool>(false));

    // The lobby page is taken off first, so that the Edit half starts from the maps popup alone.
    this->Manager().HideView<gui::IUIGameLobbyPlayersPopupMediator>({}, true);
    Show<gui::IUIPlayerProfileMapsPopupMediator>();
    // No new answer is published after this showing, so the pressed row is one that the popup kept
    // from before.
    Maps().Rows()[0]->OnEdit();
    RunUntilIdle();
    RunUntilIdle();
    // Checked once the pending work has run out twice: the editor has replaced the popup and no
    // loading overlay is left over it.
    EXPECT_TRUE(Shown<gui::IUIMapEditorMediator>());
    EXPECT_FALSE(Shown<gui::IUIPlayerProfileMapsPopupMediator>());
    EXPECT_FALSE(Shown<app::views::IUILoadingOverlayMediator>());
}

// Calls the helper directly, without a map row or a lobby command, so it checks the page's payload
// alone.
TEST_F(ProfileTabs, ASavedMapsLobbyPageOpensWithoutAMapChangeInTheNormalMode)
{
    gui::ShowSavedMapLobby(this->Manager());
    RunUntilIdle();
    const auto& payloads = ProbeOf<gui::IUIGameLobbyPlayersPopupMediator>().payloads;
    ASSERT_EQ(payloads.size(), 1u);
    EXPECT_EQ(payloads[0].CanChangeMap, std::optional<bool>(false));
    // Normal mode is passed as an explicit false. An empty optional would not compare equal and
    // would fail here.
    EXPECT_EQ(payloads[0].IsRanked, std::optional<bool>(false));
}

} // namespace
} // namespace bh_test
