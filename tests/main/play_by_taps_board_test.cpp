// A local game on the built-in map against the computer player, played frame by frame and only by pointer events on
// the whole client: my set-up on the heat map and three move turns built from taps on the board's spots.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "gui/board/camera/board_pan.hpp"
#include "gui/board/camera/gameplay_focus_controller.hpp"
#include "main/testing/control_report.hpp"
#include "tests/main/play_by_taps_steps.hpp"

namespace client::testing {
namespace {

using contract::BuildingType;
using platform::ui::Vec2;

// Where the computer's pieces stand from the middle of the board's free area (what the camera centres on), in board
// units (the screen distance over the board's zoom, so that a zoom alone changes nothing): on the frame each piece
// appears, and once the camera has come to rest after it.
class ComputerPieceWatch
{
  public:
    struct Seen
    {
        float first = 0;
        std::optional<float> atRest;
        // Placed in a move round, when the camera follows the computer (in the set-up my own taps on the heat map
        // may take the board from it at once).
        bool moveRound = false;
        int order = 0;
    };

    explicit ComputerPieceWatch(TapDriver& driver) : driver_(driver)
    {
        driver_.SetFrameObserver([this] { Observe(false); });
    }
    ~ComputerPieceWatch() { driver_.SetFrameObserver({}); }

    // Notes where the pieces not yet seen at rest stand now. The last piece the computer built in a move round
    // since the last rest must have brought the camera to it: on each axis the piece stands on the viewport's
    // middle, or the board is pushed as far toward it as it goes.
    ::testing::AssertionResult NoteRest()
    {
        newest_.reset();
        Observe(true);
        if (!newest_) {
            return ::testing::AssertionSuccess();
        }
        const auto* screen = driver_.GameScreen();
        auto& content = const_cast<gui::board::UIGameScreenView*>(screen)->BoardContent();
        const Vec2 middle = screen->Part(gui::board::GameScreenWidget::FreeArea).ScreenRect().Center();
        const Vec2 off{newest_->x - middle.x, newest_->y - middle.y};
        const Vec2 at = content.Transform().anchoredPosition;
        const Vec2 bounds = gui::camera::PanBounds(content, content.Transform().scale.x);
        // Anchored positions grow up and to the right; a piece right of or below the middle wants the board moved
        // left or up.
        const bool xShown = std::abs(off.x) <= 3 || (off.x > 0 ? at.x <= -bounds.x + 0.5f : at.x >= bounds.x - 0.5f);
        const bool yShown = std::abs(off.y) <= 3 || (off.y > 0 ? at.y >= bounds.y - 0.5f : at.y <= -bounds.y + 0.5f);
        if (xShown && yShown) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the camera did not come to the computer's piece: it stands " << off.x
                                             << ", " << off.y << " px from the middle, the board at " << at.x << ", "
                                             << at.y << " of bounds " << bounds.x << ", " << bounds.y;
    }
    const std::map<contract::Guid, Seen>& Pieces() const { return seen_; }

  private:
    void Observe(bool resting)
    {
        const auto* screen = driver_.GameScreen();
        const auto state = driver_.State();
        const auto* computer = state ? driver_.Player(*state, false) : nullptr;
        if (screen == nullptr || computer == nullptr) {
            return;
        }
        const Vec2 middle = screen->Part(gui::board::GameScreenWidget::FreeArea).ScreenRect().Center();
        const float zoom = const_cast<gui::board::UIGameScreenView*>(screen)->BoardContent().Transform().scale.x;
        auto note = [&](const contract::Guid& id, std::optional<Vec2> at) {
            if (!at || zoom <= 0) {
                return;
            }
            const float distance = std::hypot(at->x - middle.x, at->y - middle.y) / zoom;
            auto [entry, added] = seen_.try_emplace(
                id, Seen{distance, std::nullopt, state->BrimholtStateType == M::BrimholtStateType::PlayerRound,
                         static_cast<int>(seen_.size())});
            if (resting && !entry->second.atRest) {
                entry->second.atRest = distance;
                if (entry->second.moveRound && entry->second.order >= newestOrder_) {
                    newestOrder_ = entry->second.order;
                    newest_ = *at;
                }
            }
        };
        for (const auto& building : computer->Buildings) {
            if (building && building->NodeCoordinate) {
                note(building->Id, driver_.CornerOnScreen(*building->NodeCoordinate));
            }
        }
        for (const auto& road : computer->Roads) {
            // The camera shows a road or a bridge at its first corner.
            if (road && road->RoadCoordinateModel && road->RoadCoordinateModel->Node1) {
                note(road->Id, driver_.CornerOnScreen(*road->RoadCoordinateModel->Node1));
            }
        }
    }

    TapDriver& driver_;
    std::map<contract::Guid, Seen> seen_;
    std::optional<Vec2> newest_;
    int newestOrder_ = -1;
};

// Frames until the board camera has finished what it was doing, at most two seconds.
bool CameraAtRest(TapDriver& driver)
{
    const auto camera = driver.Get<gui::camera::GameplayFocusController>();
    return driver.StepUntil(
        [&] {
            const auto* machine = camera->StateMachine();
            return machine == nullptr || machine->CurrentStateType() == gui::camera::GameFocusStateType::Idle;
        },
        2 * 60);
}

// A drag that starts on a corner spot pans the board and places nothing.
::testing::AssertionResult DragOverASpotPlacesNothing(TapDriver& driver)
{
    const auto state = driver.State();
    const auto* me = driver.Player(*state, true);
    const auto corner = *me->Buildings.front()->NodeCoordinate;
    const auto from = driver.CornerOnScreen(corner);
    if (!from) {
        return ::testing::AssertionFailure() << "my first piece is not on the screen";
    }
    const auto pieces = me->Buildings.size() + me->Roads.size();
    driver.Drag(*from, {from->x + 60, from->y + 40});
    driver.Frames(30);
    const auto after = driver.State();
    const auto* meAfter = driver.Player(*after, true);
    if (BuildPopupShown(driver) || BubbleShown(driver)) {
        return ::testing::AssertionFailure() << "the drag opened the build popup or a bubble";
    }
    if (meAfter->Buildings.size() + meAfter->Roads.size() != pieces) {
        return ::testing::AssertionFailure() << "the drag placed a piece";
    }
    return ::testing::AssertionSuccess();
}

// Builds from the board: a tap on a preview the board shows after the throw opens its bubble at once; with none
// shown, a tap on an empty corner spot opens the build popup with the village, whose places are previewed (the
// popup's road where no village fits). Either way the bubble's confirm places the piece.
::testing::AssertionResult BuildFromTheBoard(TapDriver& driver, std::mt19937& pick)
{
    const auto& board = driver.GameScreen()->Board();
    std::vector<std::pair<M::NodeCoordinateModel, BuildingType>> previews;
    for (const auto* view : board.PreviewBuildingViews()) {
        if (view->Owner().ActiveInHierarchy() && view->Coordinates() && view->BuildingModel() &&
            driver.ReachesBoard(driver.CornerOnScreen(*view->Coordinates()))) {
            previews.emplace_back(*view->Coordinates(), view->BuildingModel()->BuildingType);
        }
    }
    if (!previews.empty()) {
        const auto [corner, type] = previews[std::uniform_int_distribution<std::size_t>(0, previews.size() - 1)(pick)];
        if (!driver.TapBoardCorner(corner)) {
            return ::testing::AssertionFailure() << "the preview cannot be tapped";
        }
        return ConfirmPlacement(driver, type, &corner, nullptr);
    }
    std::vector<M::NodeCoordinateModel> empty;
    for (const auto* view : board.NodeViews()) {
        if (view->Owner().ActiveInHierarchy() && view->NodeModel() && view->NodeModel()->NodeCoordinate &&
            !board.HasBuilding(view->NodeModel()->NodeCoordinate) &&
            driver.ReachesBoard(driver.CornerOnScreen(*view->NodeModel()->NodeCoordinate))) {
            empty.push_back(*view->NodeModel()->NodeCoordinate);
        }
    }
    if (empty.empty()) {
        return PlaceOnAPreview(driver, pick, BuildingType::Road);
    }
    if (!driver.TapBoardCorner(empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(pick)])) {
        return ::testing::AssertionFailure() << "the corner spot cannot be tapped";
    }
    if (!driver.StepUntil([&] { return BuildPopupShown(driver); }, WaitFrames / 5)) {
        return ::testing::AssertionFailure() << "the tap on the corner spot opened no build popup";
    }
    const bool villages =
        driver.StepUntil([&] { return !driver.GameScreen()->Board().PreviewBuildingViews().empty(); }, WaitFrames / 5);
    if (villages) {
        return PlaceOnAPreview(driver, pick, BuildingType::Village);
    }
    if (!driver.TapControl("Road")) {
        return ::testing::AssertionFailure() << "no village fits and the popup's road cannot be tapped";
    }
    return PlaceOnAPreview(driver, pick, BuildingType::Road);
}

class PlayByTapsOnTheBoard : public ::testing::TestWithParam<std::uint32_t>
{
};

TEST_P(PlayByTapsOnTheBoard, SetUpAndThreeMoveTurnsArePlayedByPointerEventsAlone)
{
    TapDriver driver({.Seed = GetParam()});
    ASSERT_TRUE(driver.SignInAsGuest());
    ASSERT_TRUE(driver.StartLocalGame());
    std::mt19937 pick(GetParam());
    ComputerPieceWatch watch(driver);
    ASSERT_TRUE(PlayMySetUp(driver, pick));
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE("move turn " + std::to_string(turn + 1));
        ASSERT_TRUE(WaitForMyMoveTurn(driver, pick));
        // As a player does, watch the camera show what the computer built before touching the board.
        ASSERT_TRUE(CameraAtRest(driver)) << "the camera never came to rest";
        EXPECT_TRUE(watch.NoteRest());
        GiveMeResources(driver, 3);
        ASSERT_TRUE(ThrowDiceByTap(driver, pick));
        // A seven's discard may have taken what the building needs.
        GiveMeResources(driver, 3);
        ASSERT_TRUE(DragOverASpotPlacesNothing(driver));
        ASSERT_TRUE(BuildFromTheBoard(driver, pick));
        ASSERT_TRUE(EndTurnByTap(driver));
    }
    ASSERT_FALSE(watch.Pieces().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayByTapsOnTheBoard, ::testing::Range(1u, 11u));

} // namespace
} // namespace client::testing
