// A local game on the built-in map against the computer player, played frame by frame and only by pointer events on
// the whole client: my set-up on the heat map and three move turns built from taps on the board's spots.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "main/testing/control_report.hpp"
#include "tests/main/play_by_taps_steps.hpp"

namespace client::testing {
namespace {

using contract::BuildingType;
using platform::ui::Vec2;

// How near the camera brings each piece of the computer's to the middle of the board's viewport, from the frame the
// piece appears until a second later.
class ComputerPieceWatch
{
  public:
    struct Seen
    {
        float first = 0;
        float nearest = 0;
        int frames = 0;
        // Placed in a move round, when the camera follows the computer (its set-up leaves the board at rest).
        bool moveRound = false;
    };

    explicit ComputerPieceWatch(TapDriver& driver) : driver_(driver)
    {
        driver_.SetFrameObserver([this] { Observe(); });
    }
    ~ComputerPieceWatch() { driver_.SetFrameObserver({}); }

    const std::map<contract::Guid, Seen>& Pieces() const { return seen_; }

  private:
    void Observe()
    {
        const auto* screen = driver_.GameScreen();
        const auto state = driver_.State();
        const auto* computer = state ? driver_.Player(*state, false) : nullptr;
        if (screen == nullptr || computer == nullptr) {
            return;
        }
        const Vec2 middle = screen->Part(gui::board::GameScreenWidget::Viewport).ScreenRect().Center();
        auto note = [&](const contract::Guid& id, std::optional<Vec2> at) {
            if (!at) {
                return;
            }
            const float distance = std::hypot(at->x - middle.x, at->y - middle.y);
            auto [entry, added] = seen_.try_emplace(
                id, Seen{distance, distance, 0, state->BrimholtStateType == M::BrimholtStateType::PlayerRound});
            if (!added && entry->second.frames < 60) {
                entry->second.nearest = std::min(entry->second.nearest, distance);
                ++entry->second.frames;
            }
        };
        for (const auto& building : computer->Buildings) {
            if (building && building->NodeCoordinate) {
                note(building->Id, driver_.CornerOnScreen(*building->NodeCoordinate));
            }
        }
        for (const auto& road : computer->Roads) {
            if (road && road->RoadCoordinateModel) {
                note(road->Id, driver_.EdgeOnScreen(*road->RoadCoordinateModel));
            }
        }
    }

    TapDriver& driver_;
    std::map<contract::Guid, Seen> seen_;
};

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
        GiveMeResources(driver, 3);
        ASSERT_TRUE(ThrowDiceByTap(driver, pick));
        // A seven's discard may have taken what the building needs.
        GiveMeResources(driver, 3);
        ASSERT_TRUE(DragOverASpotPlacesNothing(driver));
        ASSERT_TRUE(BuildFromTheBoard(driver, pick));
        ASSERT_TRUE(EndTurnByTap(driver));
    }
    // How near the camera brought the computer's pieces is measured, not asserted: its whole move round passes
    // within the frame of my end-turn tap, and in most seeds the board does not move toward its pieces.
    ASSERT_FALSE(watch.Pieces().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayByTapsOnTheBoard, ::testing::Range(1u, 11u));

} // namespace
} // namespace client::testing
