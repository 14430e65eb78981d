// What a player must see or tap lies in the board's free area, clear of every panel shown over the board, on three
// screens of a local game played by taps: the island when the game screen opens (its numbers and ports), and at each
// offer when it comes every offered place's hit area with the numbers and ports of the offer's tiles: the set-up's
// corners and roads, a road built in a move round, a raid's tiles, the Vandal's roads and the Merchant's tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/cheat_records.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "gui/board/camera/gameplay_focus_controller.hpp"
#include "gui/board/game_screen/board_free_area.hpp"
#include "gui/board/touch_area.hpp"
#include "gui/board/ui_resource_hex_view.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"
#include "gui/game/build_popup/ui_build_popup_view.hpp"
#include "gui/game/dev_cards_popup/dev_cards_popup_view.hpp"
#include "main/testing/control_report.hpp"
#include "tests/main/play_by_taps_steps.hpp"

namespace client::testing {
namespace {

using contract::BuildingType;
using contract::DevCardActionType;
using gui::board::GameScreenWidget;
using gui::hud::HudWidget;
using platform::ui::Node;
using platform::ui::Rect;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// A named screen rectangle, used both for the panels and for the things that must stay clear of
// them. The name ends up in the failure text.
struct Item
{
    std::string what;
    Rect rect;
};

// The panels a player may see over the board, by the parts of the HUD and of the game screen.
std::vector<Item> Panels(TapDriver& driver)
{
    std::vector<Item> panels;
    const auto add = [&](const Node& node) {
        // Hidden nodes are left out, so a closed panel cannot count as covering anything.
        if (node.ActiveInHierarchy()) {
            panels.push_back({node.Name(), node.ScreenRect()});
        }
    };
    if (const auto* hud = Hud(driver)) {
        for (const auto part :
             {HudWidget::PlayersBar, HudWidget::BarbarianTrack, HudWidget::MyScores, HudWidget::Chat,
              HudWidget::Settings, HudWidget::Build, HudWidget::Trade, HudWidget::Culture, HudWidget::Military,
              HudWidget::Cards, HudWidget::EndTurn, HudWidget::DicesPulse, HudWidget::DicesLog, HudWidget::Unraid}) {
            add(hud->Parts().Node(part));
        }
        add(*hud->Parts().Node(HudWidget::Resources).Parent()); // the resource bar
    }
    // The view is used without a null check, so the game screen must be open before Panels is
    // called. The HUD may be absent; its parts are then skipped.
    const auto* view = driver.GameScreen();
    for (const auto part : {GameScreenWidget::HeatMapInfo, GameScreenWidget::HeatMapPanel, GameScreenWidget::Banners,
                            GameScreenWidget::CancelPreviewRaid, GameScreenWidget::CancelPreviewUnraid,
                            GameScreenWidget::CancelPreviewMerchant}) {
        add(view->Part(part));
    }
    return panels;
}

// The area that takes the taps, which can differ from the drawn rectangle. A node without a touch
// area is measured by its screen rectangle.
Rect HitRect(const Node& node)
{
    const auto* area = gui::board::TouchAreaOf(node);
    return area != nullptr ? area->HitRect() : node.ScreenRect();
}

// Adds what a player reads on one tile: the number of a land tile if its image is shown, or a
// port's icon and those of its links that are shown. A tile of another kind fails both casts and
// adds nothing.
void AddMarks(const gui::board::UIBaseHexView& hex, std::vector<Item>& items)
{
    if (const auto* land = dynamic_cast<const gui::board::UIResourceHexView*>(&hex);
        land != nullptr && land->land.numberImage != nullptr && land->land.numberImage->ActiveInHierarchy()) {
        items.push_back(
            {"the number " + std::to_string(land->AssignedDiceNumber()), land->land.numberImage->ScreenRect()});
    }
    if (const auto* port = dynamic_cast<const gui::board::UISeaPortHexView*>(&hex)) {
        items.push_back({"a port", port->portIcon->Owner().ScreenRect()});
        for (const auto& link : port->links) {
            if (link.link != nullptr && link.link->ActiveInHierarchy()) {
                items.push_back({"a port's link", link.link->ScreenRect()});
            }
        }
    }
}

// Collects the ids of the tiles that meet at a corner. The set keeps one entry for a tile shared
// by several corners, and a null corner adds nothing.
void AddCornerTiles(const M::NodeCoordinateModel* corner, std::set<contract::Guid>& tiles)
{
    if (corner != nullptr) {
        for (const auto& [direction, id] : corner->AttachedHexes) {
            tiles.insert(id);
        }
    }
}

// The hit areas of the places offered now, and the numbers and ports of the tiles they touch; the whole island's when
// nothing is offered.
std::vector<Item> Shown(TapDriver& driver)
{
    const auto& board = driver.GameScreen()->Board();
    std::vector<Item> items;
    std::set<contract::Guid> tiles;
    for (const auto* preview : board.PreviewBuildingViews()) {
        if (preview->Owner().ActiveInHierarchy()) {
            items.push_back({"an offered corner", HitRect(preview->Owner())});
            AddCornerTiles(preview->BuildingModel()->NodeCoordinate.get(), tiles);
        }
    }
    for (const auto* views : {&board.RoadPreviews(), &board.BridgePreviews()}) {
        for (const auto* preview : *views) {
            if (preview->Owner().ActiveInHierarchy()) {
                items.push_back({"an offered edge", HitRect(preview->hitArea ? *preview->hitArea : preview->Owner())});
                // An edge belongs to the tiles that both its ends touch. If one end touches A, B
                // and C and the other B, C and D, only B and C are added; A and D merely meet the
                // edge at a tip. set_intersection needs sorted input, which std::set gives.
                std::set<contract::Guid> first, second;
                AddCornerTiles(preview->Coordinates()->Node1.get(), first);
                AddCornerTiles(preview->Coordinates()->Node2.get(), second);
                std::set_intersection(first.begin(), first.end(), second.begin(), second.end(),
                                      std::inserter(tiles, tiles.end()));
            }
        }
    }
    for (const auto* point : driver.GameScreen()->Heatmap().Points()) {
        if (point->Owner().ActiveInHierarchy()) {
            items.push_back({"an offered corner of the heat map", HitRect(point->Owner())});
            AddCornerTiles(point->NodeModel()->NodeCoordinate.get(), tiles);
        }
    }
    // Raid and merchant offers are whole tiles, so the tile's own id goes in and no corner has to
    // be looked up.
    const auto tilePreviews = [&](const auto& previews, const char* what) {
        for (const auto* preview : previews) {
            if (preview->Owner().ActiveInHierarchy()) {
                items.push_back({what, HitRect(preview->Owner())});
                tiles.insert(preview->HexId());
            }
        }
    };
    tilePreviews(board.RaidPreviews(), "an offered raid tile");
    tilePreviews(driver.GameScreen()->Merchant().Previews(), "an offered merchant tile");
    // Has to be read before the loop below, which adds marks to the same list. Taken inside the
    // loop, it would turn false after the first tile with a mark, and the rest of the island would
    // go unchecked.
    const bool island = items.empty();
    for (const auto* hex : board.HexViews()) {
        if (island || tiles.count(hex->Id()) != 0) {
            AddMarks(*hex, items);
        }
    }
    return items;
}

// Once the free area is measured and the camera rests: each item inside the canvas and the free area, under no panel.
AssertionResult InTheFreeArea(TapDriver& driver, const std::string& when)
{
    auto* view = driver.GameScreen();
    const auto& area = *view->Part(GameScreenWidget::FreeArea).GetComponent<gui::board::BoardFreeArea>();
    const auto* camera =
        dynamic_cast<gui::camera::GameplayFocusController*>(driver.Get<gui::camera::IGameplayFocusController>().get());
    // Rectangles on the board move with the camera, so they are compared only once it is idle and
    // the free area is no longer being measured. A camera that has no state machine yet counts as
    // not at rest.
    const bool rests = driver.StepUntil(
        [&] {
            return !area.Measuring() && camera->StateMachine() != nullptr &&
                   camera->StateMachine()->CurrentStateType() == gui::camera::GameFocusStateType::Idle;
        },
        WaitFrames);
    driver.Frames(2);
    // The shot is taken before the result of the wait is looked at, so the failure for a restless
    // camera can name its picture too.
    const auto shot = driver.Shoot(when);
    if (!rests) {
        return AssertionFailure() << when << ": the camera never came to rest; " << shot.string();
    }
    const auto items = Shown(driver);
    // An empty list would pass the loop below without checking anything, so it is a failure of its
    // own.
    if (items.empty()) {
        return AssertionFailure() << when << ": nothing is shown";
    }
    const Rect free = area.FreeRect();
    const auto canvas = driver.Canvas().ScreenSize();
    // Allows half a pixel on each side for rounding. With a free area that starts at x = 100, an
    // item at 99.5 is still inside and one at 99.4 is not.
    const auto within = [](const Rect& outer, const Rect& r) {
        return r.x >= outer.x - 0.5f && r.y >= outer.y - 0.5f && r.Right() <= outer.Right() + 0.5f &&
               r.Bottom() <= outer.Bottom() + 0.5f;
    };
    // Faults are gathered over the whole list, so one failure names each item that is out of place
    // and each panel that covers it.
    std::string faults;
    for (const auto& item : items) {
        if (!within({0, 0, canvas.x, canvas.y}, item.rect) || !within(free, item.rect)) {
            faults += " " + item.what + " outside the free area;";
        }
        for (const auto& panel : Panels(driver)) {
            const Rect overlap = panel.rect.Intersect(item.rect);
            // Both sides of the overlap must exceed half a pixel. A panel that ends at x = 100 and
            // an item that starts at 99.7 share a strip 0.3 wide, which is no fault however tall
            // it is.
            if (overlap.w > 0.5f && overlap.h > 0.5f) {
                faults += " " + item.what + " under " + panel.what + ";";
            }
        }
    }
    if (!faults.empty()) {
        return AssertionFailure() << when << ":" << faults << " " << shot.string();
    }
    return AssertionSuccess();
}

// The record has to be the one that belongs to the cheat type, as nothing here checks the pair.
// Two frames run before the caller goes on.
void Cheat(TapDriver& driver, contract::CheatType type, const auto& record)
{
    driver.Get<session::IGameController>()->PublishCheat(type, BrimholtGameplay::Cheat::WriteCheat(record));
    driver.Frames(2);
}

// Deals me the card and plays it from my hand by taps.
AssertionResult PlayCard(TapDriver& driver, DevCardActionType kind)
{
    const auto& config = driver.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->GetConfig();
    contract::Guid card;
    // The card's id comes from the rules configuration, by its action. Should several entries have
    // the same action, the last one is taken.
    for (const auto& entry : config.DevCardsConfig->DevCardConfigs.value()) {
        if (entry.ActionType == kind) {
            card = entry.Id;
        }
    }
    Cheat(driver, contract::CheatType::AddDevCardFromDeck,
          BrimholtGameplay::Cheat::Models::AddDevCardFromDeckCheat{card, driver.MyId()});
    if (!driver.TapControl("Cards") ||
        !driver.StepUntil([&] { return driver.FindShown<gui::UIDevCardsPopupView>() != nullptr; }, WaitFrames)) {
        return AssertionFailure() << "my hand does not open";
    }
    driver.Frames(60);
    // The popup is looked up again after the 60 frames, so the slots are read from the hand as it
    // is shown now.
    auto* hand = driver.FindShown<gui::UIDevCardsPopupView>();
    const auto& slots = hand->Slots();
    const auto slot = std::find_if(slots.begin(), slots.end(),
                                   [&](const auto* s) { return s != nullptr && s->Model.Model.ConfigId == card; });
    // The order matters: the slot is tested before it is dereferenced, the card is tapped before
    // Play, and a failed step stops the ones after it.
    if (slot == slots.end() || !driver.TapNode((*slot)->Owner()) || !driver.TapControl("Play")) {
        return AssertionFailure() << "the card cannot be played from my hand";
    }
    driver.Frames(60);
    return AssertionSuccess();
}

// Tells whether at least one view of an offer is shown. The lists may hold hidden views, so a list
// that is not empty does not mean that there is an offer. The pointers must not be null.
bool Any(const auto& views)
{
    return std::any_of(views.begin(), views.end(), [](const auto* v) { return v->Owner().ActiveInHierarchy(); });
}

// The parameter is the screen size in pixels. The component that InTheFreeArea reads has the same
// name, but in gui::board.
class BoardFreeArea : public ::testing::TestWithParam<platform::ui::Vec2>
{
};

// Plays one game in which each offer must be ended before the next is asked for. Steps of play are
// asserted, since the later ones build on them; the layout checks are only expected, so a
// misplaced item at one offer is reported and the other offers are still examined.
TEST_P(BoardFreeArea, EveryOfferLiesInTheFreeAreaClearOfThePanels)
{
    TapDriver driver({.Seed = 1, .Screen = GetParam(), .Draws = true});
    ASSERT_TRUE(driver.SignInAsGuest());
    ASSERT_TRUE(driver.StartLocalGame());
    // A fixed seed makes the random choices follow the same sequence in each run.
    std::mt19937 pick(3);
    // False also while there is no state to read yet. Once the computer has built, the opening
    // check is skipped.
    const auto computerBuilt = [&] {
        const auto state = driver.State();
        return state && !driver.Player(*state, false)->Buildings.empty();
    };
    if (!computerBuilt()) {
        // Before the computer's first piece, which the camera glides to.
        EXPECT_TRUE(InTheFreeArea(driver, "open"));
    }

    // The set-up has two rounds, each a corner followed by a road. The round goes into the
    // picture's name, such as set_up_corners_1 and set_up_road_2.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(WaitForMySetUpOffer(driver));
        EXPECT_TRUE(InTheFreeArea(driver, "set_up_corners_" + std::to_string(round + 1)));
        ASSERT_TRUE(PlaceSetUpCorner(driver, pick, nullptr));
        // The edge next to the chosen corner may be offered as a road or as a bridge, so either
        // kind ends the wait.
        ASSERT_TRUE(driver.StepUntil(
            [&] {
                const auto& board = driver.GameScreen()->Board();
                return Any(board.RoadPreviews()) || Any(board.BridgePreviews());
            },
            WaitFrames));
        EXPECT_TRUE(InTheFreeArea(driver, "set_up_road_" + std::to_string(round + 1)));
        ASSERT_TRUE(PlaceSetUpRoad(driver, pick));
    }

    ASSERT_TRUE(WaitForMyMoveTurn(driver, pick));
    ASSERT_TRUE(ThrowDiceByTap(driver, pick));
    // The throw must be over before the raid starts: the dice are at rest and their log is shown,
    // which gets twice the usual number of frames.
    ASSERT_TRUE(StepAnswering(
        driver, pick,
        [&] { return DiceRested(driver) && Hud(driver)->Parts().Node(HudWidget::DicesLog).ActiveInHierarchy(); },
        2 * WaitFrames, "the throw never came to rest"));

    // A raid, from the military popup once I have the strength.
    Cheat(driver, contract::CheatType::ModifyMilitaryPower,
          BrimholtGameplay::Cheat::Models::ModifyMilitaryPowerCheat{2});
    ASSERT_TRUE(driver.TapControl("Military"));
    ASSERT_TRUE(driver.StepUntil([&] { return FindControl(driver.Canvas(), "Raid").has_value(); }, WaitFrames));
    driver.Frames(30);
    ASSERT_TRUE(driver.TapControl("Raid"));
    ASSERT_TRUE(driver.StepUntil([&] { return Any(driver.GameScreen()->Board().RaidPreviews()); }, WaitFrames));
    EXPECT_TRUE(InTheFreeArea(driver, "raid"));
    // The test taps no raid tile itself and leaves the rest of the raid to StepAnswering. It is
    // over when no tile is offered, the confirm bubble is gone and the dice lie still; stopping at
    // the first of these could leave the next tap to a raid still under way.
    ASSERT_TRUE(StepAnswering(
        driver, pick,
        [&] {
            const auto* screen = driver.GameScreen();
            return !Any(screen->Board().RaidPreviews()) &&
                   !screen->RaidBubble(GameScreenWidget::ConfirmRaid).Owner().ActiveInHierarchy() && DiceRested(driver);
        },
        WaitFrames, "the raid never ended"));

    // A road to build.
    GiveMeResources(driver, 2);
    ASSERT_TRUE(driver.TapControl("Build"));
    ASSERT_TRUE(driver.StepUntil([&] { return driver.FindShown<gui::build_popup::UIBuildPopupView>() != nullptr; },
                                 WaitFrames));
    driver.Frames(30);
    ASSERT_TRUE(
        driver.TapNode(driver.FindShown<gui::build_popup::UIBuildPopupView>()->Button(BuildingType::Road)->Owner()));
    ASSERT_TRUE(driver.StepUntil([&] { return Any(driver.GameScreen()->Board().RoadPreviews()); }, WaitFrames));
    EXPECT_TRUE(InTheFreeArea(driver, "road"));
    // Building the road also ends the offer. The Vandal's roads are shown through the same
    // RoadPreviews, so previews left over from here would satisfy the wait for them too early.
    ASSERT_TRUE(PlaceOnAPreview(driver, pick, BuildingType::Road));

    // The Vandal's roads under its banner, left by the banner's cancel.
    ASSERT_TRUE(PlayCard(driver, DevCardActionType::Vandal));
    ASSERT_TRUE(driver.StepUntil([&] { return Any(driver.GameScreen()->Board().RoadPreviews()); }, WaitFrames));
    EXPECT_TRUE(InTheFreeArea(driver, "vandal"));
    // Cancelling takes the Vandal's offer away, and the frames after it give the screen time to
    // settle before the hand is opened again for the Merchant.
    ASSERT_TRUE(driver.TapNode(driver.GameScreen()->Part(GameScreenWidget::BannerCancel)));
    driver.Frames(60);

    // The Merchant's tiles, left by their cancel.
    ASSERT_TRUE(PlayCard(driver, DevCardActionType::Merchant));
    // The Merchant has its own list of previews, apart from the board's raid tiles, though Shown
    // treats both alike.
    ASSERT_TRUE(driver.StepUntil([&] { return Any(driver.GameScreen()->Merchant().Previews()); }, WaitFrames));
    EXPECT_TRUE(InTheFreeArea(driver, "merchant"));
    ASSERT_TRUE(driver.TapNode(driver.GameScreen()->Part(GameScreenWidget::CancelPreviewMerchant)));
}

// The first two screens have the same shape, 16:9 or about 1.78, at different sizes; the third is
// wider at about 2.17, which leaves the panels and the board other proportions to share.
INSTANTIATE_TEST_SUITE_P(Screens, BoardFreeArea,
                         ::testing::Values(platform::ui::Vec2{1280, 720}, platform::ui::Vec2{1920, 1080},
                                           platform::ui::Vec2{2340, 1080}),
                         [](const auto& size) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the sizes are cut to whole numbers and joined by an x, as
                             // in 1280x720.
                             return std::to_string(static_cast<int>(size.param.x)) + "x" +
                                    std::to_string(static_cast<int>(size.param.y));
                         });

} // namespace
} // namespace client::testing
