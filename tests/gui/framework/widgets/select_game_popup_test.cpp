// The game-list bases, over a small concrete list: entries pooled and reused, players added to their game's
// entry (the caller's model untouched), the texts of an entry, the selection, and the list asked for at each
// completed showing; and the list as a player sees it on the three screens.
#include <gtest/gtest.h>

#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/framework/widgets/select_game_list.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

using BrimholtGameplay::Models::GameInfoModel;

// Adding 10 keeps the ending at two digits, which completes the last group of twelve: Id(2) ends
// in 12. This holds for n from 0 to 89; 90 would make the group one digit too long.
contract::Guid Id(int n)
{
    return contract::Guid::Parse("00000000-0000-4000-8000-0000000000" + std::to_string(10 + n));
}

// The texts follow from n, so a check can tell the games apart: Game(3) is "Map 3" with 13 points.
GameInfoModel Game(int n, bool ranked, BrimholtGameplay::TimePerTurn time = BrimholtGameplay::TimePerTurn::OneDay)
{
    GameInfoModel game;
    game.GameId = Id(n);
    game.MapName = "Map " + std::to_string(n);
    game.IsRanked = ranked;
    game.VictoryPoints = 10 + n;
    game.TimePerTurn = time;
    return game;
}

// The default frame 7 differs from the 42 that a test gives the list, so it can be seen which of
// the two ends up on show.
std::shared_ptr<gui::UIGamePlayerAvatarModel> Player(const std::string& name, platform::ui::SpriteId frame = 7)
{
    auto record = std::make_shared<BrimholtGameplay::Models::GamePlayerModel>();
    record->PlayerName = name;
    auto model = std::make_shared<gui::UIGamePlayerAvatarModel>(record);
    model->AvatarFrame = frame;
    model->AvatarIcon = 3;
    return model;
}

std::string TextOf(const platform::ui::NodeRef& ref)
{
    return ref.Get()->GetComponent<platform::ui::Text>()->GetText();
}

// Puts the list into either harness; all it asks of one is its animations, a GUI root and Frame.
// The harness owns the nodes, so it has to outlive this object.
template <class Harness> struct ListWorld
{
    explicit ListWorld(Harness& h, gui::PictureSource pictures = {}) : harness(h)
    {
        // Loaded before the list is built, as the tests compare the words shown, such as "Ranked"
        // and "1 day".
        LoadStringTables();
        auto node = ListPopupView::BuildTemplate(h.animations, pictures);
        // Adding the node hands its ownership to the GUI root; the plain pointers kept here stay
        // good as long as it remains there.
        root = &h.GuiRoot().AddChild(std::move(node));
        view = root->GetComponent<ListPopupView>();
        view->Initialize();
    }
    void Show()
    {
        view->Show({}, true);
        harness.Frame();
    }
    // Counts the places that hold a player, wherever in the row they are.
    int Taken(const ListGameView& entry) const
    {
        int n = 0;
        for (const auto& slot : entry.players) {
            n += slot.Get()->GetComponent<ListPlayerView>()->IsEmpty() ? 0 : 1;
        }
        return n;
    }
    Harness& harness;
    platform::ui::Node* root;
    ListPopupView* view;
};

TEST(SelectGameList, EntriesAreReusedAndAnEmptyListClearsThem)
{
    GuiHarness harness;
    ListWorld world(harness);
    world.view->SetLobbies({Game(1, true), Game(2, false), Game(3, false)});
    // As long as the list before it, so the pool stays at three. The setup still runs for each
    // reused entry, which makes six calls in all.
    world.view->SetLobbies({Game(4, false), Game(5, true), Game(6, false)});
    ASSERT_EQ(world.view->Games().size(), 3u);
    EXPECT_EQ(world.view->PooledCount(), 3u) << "the second list reuses the first one's entries";
    EXPECT_EQ(world.view->Games()[0]->GameId, Id(4));
    EXPECT_EQ(world.view->setupCalls, 6);
    world.view->SetLobbies({});
    EXPECT_TRUE(world.view->Games().empty());
    // The entries are switched off and not removed, so they remain children of the list and can be
    // used again.
    for (const auto& child : world.view->gamesRoot.Get()->Children()) {
        EXPECT_FALSE(child->ActiveSelf());
    }
}

TEST(SelectGameList, PlayersTakeTheFreePlacesOfTheirGamesEntryAndKeepTheirOwnFrame)
{
    GuiHarness harness;
    ListWorld world(harness);
    // Set before any player is added, since the frame is put on the model at that moment.
    world.view->mockAvatarFrame = 42;
    world.view->SetLobbies({Game(1, false), Game(2, false)});
    const auto ada = Player("Ada");
    world.view->AddPlayer(Id(2), *ada);
    world.view->AddPlayer(Id(2), *ada);
    // No game has this id, so the call must leave both entries as they are.
    world.view->AddPlayer(Id(9), *ada);
    const auto& entry = *world.view->Games()[1];
    EXPECT_EQ(world.Taken(*world.view->Games()[0]), 0);
    EXPECT_EQ(world.Taken(entry), 2) << "the same player twice takes two places; an unknown game changes nothing";
    // The shown model is a separate one: it takes its frame from the list and its icon from the
    // caller.
    const auto& shown = *entry.players[0].Get()->GetComponent<ListPlayerView>()->Model();
    EXPECT_EQ(shown.AvatarFrame, 42u);
    EXPECT_EQ(shown.AvatarIcon, 3u);
    EXPECT_EQ(ada->AvatarFrame, 7u) << "the caller's model is not changed";
    // Ada already holds places 0 and 1. P0 takes 2 and P1 takes 3, after which P2 and P3 find no
    // room, so the last place must still read P1.
    for (int i = 0; i < 4; ++i) {
        world.view->AddPlayer(Id(2), *Player("P" + std::to_string(i)));
    }
    EXPECT_EQ(world.Taken(entry), ListPopupView::Seats);
    EXPECT_EQ(TextOf(entry.players[3].Get()->GetComponent<ListPlayerView>()->playerNameText), "P1")
        << "a full entry takes nobody more";
}

// The name becomes part of the test's name, where only letters, digits and underscores are
// allowed.
struct EntryCase
{
    const char* name;
    bool ranked;
    BrimholtGameplay::TimePerTurn time;
    std::string kind, timeText;
};

class SelectGameEntry : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(SelectGameEntry, ShowsTheGamesKindPointsAndTime)
{
    const auto& c = GetParam();
    GuiHarness harness;
    ListWorld world(harness);
    world.view->SetLobbies({Game(3, c.ranked, c.time)});
    const auto& entry = *world.view->Games()[0];
    EXPECT_EQ(entry.star.Get()->ActiveSelf(), c.ranked);
    EXPECT_EQ(TextOf(entry.mapInfo), c.kind);
    EXPECT_EQ(TextOf(entry.mapName), "Map 3");
    EXPECT_EQ(TextOf(entry.victoryPointsText), "13");
    EXPECT_EQ(TextOf(entry.timeText), c.timeText);
}

INSTANTIATE_TEST_SUITE_P(
    Games, SelectGameEntry,
    ::testing::Values(EntryCase{"RankedOneDay", true, BrimholtGameplay::TimePerTurn::OneDay, "Ranked", "1 day"},
                      EntryCase{"CasualOneMinute", false, BrimholtGameplay::TimePerTurn::OneMinute, "Casual", "1 min"},
                      EntryCase{"CasualFiveDays", false, BrimholtGameplay::TimePerTurn::FiveDays, "Casual", "5 days"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(SelectGameList, AsksForItsGamesAtEachShowingAndRaisesThePickedOne)
{
    GuiHarness harness;
    ListWorld world(harness);
    // Set before the first showing, because the list is requested during it.
    world.view->games = {Game(1, false), Game(2, true)};
    for (int showing = 1; showing <= 2; ++showing) {
        // The view has to be hidden before it can be shown again; the first time round it has not
        // been shown yet.
        if (showing > 1) {
            world.view->Hide({}, true);
        }
        world.Show();
        EXPECT_EQ(world.view->listRequests, showing);
    }
    std::vector<contract::Guid> picked;
    // Kept in a variable so that the subscription lasts beyond the click below.
    auto subscription = world.view->GameSelected().Subscribe([&](const contract::Guid& id) { picked.push_back(id); });
    platform::ui::PointerEventData click;
    // Calls the button's own click handler, so this does not depend on where the entry lies on
    // screen. Entry 1 is the game with Id(2).
    world.view->Games()[1]->selectGameButton.Get()->GetComponent<platform::ui::Button>()->OnPointerClick(click);
    EXPECT_EQ(picked, std::vector<contract::Guid>{Id(2)});
}

class SelectGameListScreenshot : public ::testing::TestWithParam<platform::ui::Vec2>
{
};

TEST_P(SelectGameListScreenshot, IsLaidOutForAPlayer)
{
    ScreenshotHarness screen(GetParam());
    // The callback holds a reference to the screen, which is declared first and therefore outlives
    // the list.
    ListWorld world(screen, [&screen](const std::string& address) { return screen.Sprites().Register(address); });
    // The three games end up full, empty and half full, so one picture shows each state of the
    // places.
    world.view->games = {Game(1, true, BrimholtGameplay::TimePerTurn::OneDay),
                         Game(2, false, BrimholtGameplay::TimePerTurn::OneAndHalfMinute),
                         Game(3, true, BrimholtGameplay::TimePerTurn::ThreeDays)};
    world.view->games[0].MapName = "Misty Archipelago";
    world.Show();
    const char* names[] = {"Astrid", "Bjorn", "Cora", "Dag"};
    const platform::ui::Color colours[] = {
        platform::ui::Color::FromRgb(0xd32f2f), platform::ui::Color::FromRgb(0x1976d2),
        platform::ui::Color::FromRgb(0xf57c00), platform::ui::Color::FromRgb(0x388e3c)};
    for (int i = 0; i < 4; ++i) {
        auto player = Player(names[i], platform::ui::NoSprite);
        // The colour and icon must be set before AddPlayer: the entry keeps its own model, so
        // changes made to this one afterwards would not show.
        player->Color = colours[i];
        player->AvatarIcon = screen.Sprites().Register("sprites/avatars/avatar_0" + std::to_string(i + 1) + ".svg");
        world.view->AddPlayer(Id(1), *player); // full
        if (i < 2) {
            world.view->AddPlayer(Id(3), *player); // half full; game 2 has no one yet
        }
    }
    // Another frame after the players are added, so that the drawing and the positions read below
    // include them.
    screen.Frame();
    screen.Draw();
    screen.Save();
    ExpectReadableLayout(screen.Camera(), screen.canvas, *world.root);
    EXPECT_EQ(world.Taken(*world.view->Games()[0]), 4);
    EXPECT_EQ(world.Taken(*world.view->Games()[1]), 0);
    EXPECT_EQ(world.Taken(*world.view->Games()[2]), 2);
    // The entries stand one under the other without overlapping.
    for (std::size_t i = 1; i < 3; ++i) {
        // Screen positions grow downwards, so the bottom of one entry must lie strictly above the
        // top of the next; entries that merely touch fail too.
        EXPECT_LT(world.view->Games()[i - 1]->Owner().ScreenRect().Bottom(),
                  world.view->Games()[i]->Owner().ScreenRect().y);
    }
}

// One test for each screen size, named after it, so a failure tells which layout broke.
INSTANTIATE_TEST_SUITE_P(Screens, SelectGameListScreenshot, ::testing::ValuesIn(ScreenSizes()),
                         [](const auto& tc) { return SizeName(tc.param); });

} // namespace
} // namespace bh_test
