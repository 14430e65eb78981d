// The build popup: the preselected type chosen at once, the cost row against the hand with its greyed cards, the
// trade sub-button, recomputing on resources and placed pieces, the no-space warning, a tap while shown, the HUD's
// block and the board kept usable, reused card slots, a second game in another colour; and the round's end and my
// disabling, which the match's panels answer.
#include <gtest/gtest.h>

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "gui/framework/widgets/ui_card_view.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tests/gui/game/build_popup/build_popup_world.hpp"
#include "tests/session/game/command_recorder.hpp"

namespace bh_test {
namespace {

using contract::BuildingType;
using gui::build_popup::BuildPopupWidget;
namespace M = BrimholtGameplay::Models;

// Starts a game of four with me as player 1. GoogleTest makes a new fixture for each test, so the
// counts of published commands and sent operations do not carry over from one test to the next.
class BuildPopup : public ::testing::Test
{
  protected:
    BuildPopup()
    {
        // The hash is brought into the range 1 to 100000, so no address gets sprite 0. The same
        // address gives the same sprite throughout a run, which lets a test compare sprites across
        // two games.
        world.Register([](const std::string& address) {
            // Each address its own picture, so that tests can tell them apart.
            return static_cast<platform::ui::SpriteId>(std::hash<std::string>{}(address) % 100000 + 1);
        });
        world.StartGame(4);
    }

    // Whether the slot's card looks active (full opacity).
    static bool Active(const gui::UISimpleCardHolder& holder)
    {
        // Depends on how the holder is built: the card is its first child and the picture the
        // first child of that. The limit of 0.9 separates full opacity from a greyed card without
        // comparing floats for equality.
        const auto* image = holder.Owner().Child(0)->Child(0)->GetComponent<platform::ui::Image>();
        return image->Tint().a > 0.9f;
    }
    // One flag per card of the cost, in the order shown: true where the hand covers it. A cost of
    // two cards with one in hand gives one true and one false.
    std::vector<bool> Row()
    {
        std::vector<bool> row;
        for (const auto* holder : world.BuildView().UsedCardHolders()) {
            row.push_back(Active(*holder));
        }
        return row;
    }
    bool TradeShown(BuildingType type) { return world.BuildView().Button(type)->tradeButton.Get()->ActiveSelf(); }

    GameWorld<GuiHarness> world;
};

TEST_F(BuildPopup, OpenedFromMyCityChoosesTheWallAtOnceAndAsksForItsPlaces)
{
    // Two clay are exactly the cost of the wall, so both cards of the row are active and the type
    // can be chosen at once.
    world.SetHand({{ids::Clay, 2}});
    world.OpenBuild(BuildingType::CityWall);
    auto& view = world.BuildView();
    ASSERT_NE(view.Selected(), nullptr);
    EXPECT_EQ(view.Selected()->BuildingType(), BuildingType::CityWall);
    EXPECT_EQ(Row(), (std::vector<bool>{true, true}));
    ASSERT_EQ(world.Sent<contract::GetAvailableBuildingPlacesOperation>(), 1u);
    // Reads the last operation sent, which works because the request for places is what the
    // opening ends with.
    const auto& sent = std::get<contract::GetAvailableBuildingPlacesOperation>(world.gameController->sent.back());
    EXPECT_EQ(sent.BuildingConfigId, ids::CityWall);
    EXPECT_FALSE(view.Parts().Node(BuildPopupWidget::Hint).ActiveSelf());
}

// With one ore and two wheat in hand, a city lacks two ore. The two cases differ in the wool
// alone: none leaves no way to pay, while eight are enough to trade for the missing ore.
TEST_F(BuildPopup, ACityOfThreeOreAndTwoWheatAgainstOneOreAndTwoWheat)
{
    struct Case
    {
        const char* name;
        std::int32_t wool;
        bool trade;
    };
    for (const Case c : {Case{"no trade", 0, false}, Case{"two ore by trade", 8, true}}) {
        world.SetHand({{ids::Ore, 1}, {ids::Wheat, 2}, {ids::Wool, c.wool}});
        world.OpenBuild();
        auto& view = world.BuildView();
        view.OnBuildingSelect(BuildingType::City);
        // Cost order: wheat first in the configuration, then ore.
        EXPECT_EQ(Row(), (std::vector<bool>{true, true, true, false, false})) << c.name;
        // Being able to trade does not make the type payable: the build action stays off and no
        // places are asked for in either case, and only the trade button tells the two apart.
        EXPECT_FALSE(view.Button(BuildingType::City)->ActionEnable()) << c.name;
        EXPECT_EQ(TradeShown(BuildingType::City), c.trade) << c.name;
        EXPECT_EQ(world.Sent<contract::GetAvailableBuildingPlacesOperation>(), 0u) << c.name;
        if (c.trade) {
            world.BuildView().Button(BuildingType::City)->OnTrade();
            // The count runs over both cases and is still 1, because the first one never presses
            // trade.
            ASSERT_EQ(world.Sent<contract::GetAutoTradeDataOperation>(), 1u);
            const auto& trade = std::get<contract::GetAutoTradeDataOperation>(world.gameController->sent.back());
            // Two entries, wheat and ore, although the hand already covers the wheat.
            EXPECT_EQ(trade.RequiredResources.size(), 2u); // the whole cost
        }
        // The popup has to be gone before the next case: opening it while it is shown would keep
        // the old selection instead of starting afresh.
        world.Views()->template HideView<gui::IUIBuildPopupMediator>({}, true);
        world.RunUntilIdle();
    }
}

TEST_F(BuildPopup, MyResourcesRecomputeAndChooseAgainAnothersChangeNothing)
{
    world.SetHand({{ids::Wood, 1}});
    world.OpenBuild();
    // One wood does not pay for a road, so this choice sends no request for places. The single
    // request counted at the end therefore comes from the recomputing.
    world.BuildView().OnBuildingSelect(BuildingType::Road);
    const int unavailable = world.published.unavailable;
    const auto selects = world.audio->Count("sfx_ui_select");
    // An update for player 2 must neither clear the board's places nor play the select sound
    // again.
    world.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(Id(2), {{ids::Clay, 1}}));
    EXPECT_EQ(world.published.unavailable, unavailable);
    EXPECT_EQ(world.audio->Count("sfx_ui_select"), selects);
    world.SetHand({{ids::Wood, 1}, {ids::Clay, 1}});
    // The hand is changed first and the command sent after it, since the recomputing reads the
    // hand as it stands when the message arrives. The road is now payable, so choosing it again
    // clears the places once, plays the sound once and asks for places once.
    world.bus->PublishCommand(session::PlayerResourcesUpdateUICmd(Id(1), {{ids::Clay, 1}}));
    EXPECT_EQ(world.published.unavailable, unavailable + 1);
    EXPECT_EQ(world.audio->Count("sfx_ui_select"), selects + 1);
    EXPECT_EQ(world.Sent<contract::GetAvailableBuildingPlacesOperation>(), 1u);
    EXPECT_TRUE(world.BuildMediator().Prediction().at(BuildingType::Road).CanBuild);
}

TEST_F(BuildPopup, PiecesPlacedByAnyPlayerRecomputeThePredictions)
{
    world.SetHand({});
    world.OpenBuild();
    EXPECT_FALSE(world.BuildMediator().Prediction().at(BuildingType::Bridge).CanBuild);
    // Changes the hand without sending the resources command, so the prediction is still the old
    // one and it is the placed road that has to refresh it.
    world.SetHand({{ids::Wood, 1}, {ids::Wool, 1}});
    // The road is left as built by default, with no owner set, so the refresh cannot depend on the
    // piece being mine.
    auto road = std::make_shared<M::Building::RoadModel>();
    world.bus->PublishCommand(session::RoadPlacedCmd(road));
    EXPECT_TRUE(world.BuildMediator().Prediction().at(BuildingType::Bridge).CanBuild);
}

TEST_F(BuildPopup, ChoosingATypeThatCannotBePaidStillClearsTheBoardsPlaces)
{
    world.SetHand({});
    world.OpenBuild();
    const int before = world.published.unavailable;
    world.BuildView().OnBuildingSelect(BuildingType::Village);
    // Places offered for an earlier type must go even when the new one cannot be paid; otherwise
    // the board would still offer spots for a piece that is no longer chosen.
    EXPECT_EQ(world.published.unavailable, before + 1);
    EXPECT_EQ(world.Sent<contract::GetAvailableBuildingPlacesOperation>(), 0u);
    // A village costs four cards and the hand is empty, so all four are greyed.
    EXPECT_EQ(Row(), (std::vector<bool>(4, false)));
}

TEST_F(BuildPopup, AnEmptyAnswerWarnsOfNoSpaceExceptForAMetropolis)
{
    world.OpenBuild();
    auto& view = world.BuildView();
    const auto& warning = view.Parts().Node(BuildPopupWidget::NoSpace);
    // The same kind of empty answer, but for a metropolis, which must stay silent.
    world.bus->PublishCommand(session::AvailableHousesCmd({}, ids::Metropolis));
    EXPECT_FALSE(warning.ActiveSelf());
    world.bus->PublishCommand(session::AvailableRoadsCmd({}));
    EXPECT_TRUE(warning.ActiveSelf());
    // Checked twice on purpose: against the localisation key, which ties the warning to the road,
    // and against the English text, which would expose a key that is missing from the table.
    EXPECT_EQ(view.Parts().Get<platform::ui::Text>(BuildPopupWidget::NoSpaceText).GetText(),
              app::LocalizationProvider::GetGameString("building_no_space_Road"));
    EXPECT_EQ(view.Parts().Get<platform::ui::Text>(BuildPopupWidget::NoSpaceText).GetText(), "No free edge for a road");
    // A non-empty answer is the board's.
    view.OnBuildingSelect(BuildingType::Village);
    // One default-built place is enough here, since the popup reacts to whether the list is empty.
    world.bus->PublishCommand(session::AvailableWallsCmd({M::Building::BuildingModel{}}));
    EXPECT_FALSE(warning.ActiveSelf());
}

TEST_F(BuildPopup, ATapWhileShownOnlyRecomputes)
{
    world.OpenBuild(BuildingType::Road);
    // Opens again with another type while the popup is up. The road stays selected, and the HUD is
    // not blocked a second time, which would leave one block too many for the single unblock on
    // closing.
    world.OpenBuild(BuildingType::City);
    EXPECT_EQ(world.BuildView().Selected()->BuildingType(), BuildingType::Road);
    EXPECT_EQ(world.published.blocked, 1);
}

TEST_F(BuildPopup, TheHudIsBlockedWhileShownAndTheBoardStaysUsable)
{
    world.OpenBuild();
    EXPECT_EQ(world.published.blocked, 1);
    EXPECT_EQ(world.published.mapSwitches, 0);
    // Opening may already have cleared the places, so the count is taken here and closing has to
    // add exactly one.
    const int unavailable = world.published.unavailable;
    world.PressBack();
    world.RunUntilIdle();
    EXPECT_EQ(world.published.unblocked, 1);
    EXPECT_EQ(world.published.unavailable, unavailable + 1);
    EXPECT_EQ(world.published.mapSwitches, 0);
    // Only the panel takes the pointer.
    auto* root = world.template ViewObject<gui::IUIBuildPopupMediator>();
    // An image on the root would catch pointers across the whole popup and keep taps from the
    // board beneath it.
    EXPECT_EQ(root->GetComponent<platform::ui::Image>(), nullptr);
}

TEST_F(BuildPopup, CardSlotsAreReusedAcrossRedraws)
{
    world.SetHand({});
    world.OpenBuild();
    auto& view = world.BuildView();
    // The city comes first because its five cards are the longest row used here. Village and road
    // need four and two, so nothing after this point calls for a new slot.
    view.OnBuildingSelect(BuildingType::City);
    view.OnBuildingSelect(BuildingType::Village);
    // Used and pooled slots are added together. A slot created needlessly would raise the sum
    // during the loop, and one lost on its way back to the pool would lower it.
    const std::size_t made = view.UsedCardHolders().size() + view.PooledCardHolders();
    for (int i = 0; i < 5; ++i) {
        view.OnBuildingSelect(BuildingType::City);
        view.OnBuildingSelect(BuildingType::Road);
    }
    EXPECT_EQ(view.UsedCardHolders().size() + view.PooledCardHolders(), made);
}

TEST_F(BuildPopup, ModelsCarryNoPieceIdNorPlaceAndASecondGameTakesItsNewColour)
{
    world.OpenBuild();
    const auto& first = world.BuildMediator().BuildModel().Buildings.at(BuildingType::Village);
    EXPECT_TRUE(first.Id.IsEmpty());
    EXPECT_EQ(first.NodeCoordinate, nullptr);
    EXPECT_EQ(first.RoadCoordinate, nullptr);
    EXPECT_EQ(world.BuildMediator().BuildModel().Buildings.count(BuildingType::Metropolis), 1u);
    // Copied out of the model, because the second game gives the village a new sprite and a
    // reference would not keep the old one.
    const std::string firstSprite = first.Sprite;
    world.Views()->template HideView<gui::IUIBuildPopupMediator>({}, true);
    world.RunUntilIdle();
    // A player without a colour of his own gets a random one each game; mine is set to one whose village looks
    // unlike the first game's.
    const auto& village = world.metaData->GetBuildingByType(BuildingType::Village);
    const auto& colours = world.metaData->PlayerColors();
    std::size_t other = 1;
    // Looks for the first colour after index 0 whose village has another sprite. Each colour tried
    // must have a style for the village, since the lookup is dereferenced at once.
    while (other < colours.size() && village.GetStyleByColorId(colours[other].Id)->Sprite == firstSprite) {
        ++other;
    }
    // If all the colours shared one sprite, the loop would run off the end; this stops the test
    // before the index is used.
    ASSERT_LT(other, colours.size());
    // Set before the second game starts, so that the game takes the colour on as mine.
    world.user->user->ColorId = colours[other].Id;
    world.StartGame(3, other);
    world.OpenBuild();
    const auto& second = world.BuildMediator().BuildModel().Buildings.at(BuildingType::Village);
    EXPECT_NE(second.Sprite, firstSprite);
    const auto& style = *world.metaData->GetBuildingByType(BuildingType::Village)
                             .GetStyleByColorId(world.clientGame->MyPlayer()->ColorId);
    EXPECT_EQ(second.Sprite, style.Sprite);
}

// The match's panels also answer two game messages: the end of my round closes every popup without telling them,
// and my disabling by the server ends my game.
TEST_F(BuildPopup, TheEndOfMyRoundClosesEveryPopupWithoutTellingThem)
{
    // Raised by the popup's result handler whatever the answer is, so it stays false only if the
    // popup closes without reporting a result.
    bool told = false;
    world.Views()->ShowView<app::views::IUIPopupMediator>(
        {}, app::views::UIPopupModel{.Message = "Trade?", .ResultHandler = [&](bool) { told = true; }});
    // A second popup of another kind, to show that the end of the round does not stop at the first
    // one it finds.
    world.Views()->ShowView<gui::IUIBuildPopupMediator>({}, std::nullopt);
    world.RunUntilIdle();
    world.bus->PublishCommand(app::MyPlayerRoundCompleteUICmd{});
    world.RunUntilIdle();
    EXPECT_FALSE(world.Views()->IsViewShown<app::views::IUIPopupMediator>());
    EXPECT_FALSE(world.Views()->IsViewShown<gui::IUIBuildPopupMediator>());
    EXPECT_FALSE(told);
}

// Player 2 is disabled first and must cause no exit. The recorder keeps counting across both
// messages, so the final 1 belongs to my own disabling alone.
TEST_F(BuildPopup, OnlyMyDisablingEndsMyGame)
{
    session::testing::CommandRecorder<app::ExitGameCmd> exits(*world.bus);
    world.bus->PublishCommand(app::PlayerDisabledCmd(Id(2)));
    EXPECT_EQ(exits.Count<app::ExitGameCmd>(), 0u);
    world.bus->PublishCommand(app::PlayerDisabledCmd(Id(1)));
    EXPECT_EQ(exits.Count<app::ExitGameCmd>(), 1u);
}

} // namespace
} // namespace bh_test
