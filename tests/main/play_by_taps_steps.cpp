/*
 * Drives the set-up and turns of a local game by tapping what the client shows, then checks the
 * outcome in the engine's state and on the drawn board. A placement starts at a preview or
 * heat-map point, passes through a bubble and ends once the piece is counted, stands on the aimed
 * place and is drawn there. Waits that take the random generator also answer discard, robbing,
 * barbarian and raid prompts on the way. Several steps dereference the screen or the state
 * unchecked, so they rely on the wait that comes before them in a turn.
 */
#include "tests/main/play_by_taps_steps.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/cheats/cheat_payload.hpp"
#include "engine/cheats/cheat_records.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "gui/framework/ui_view_manager_interface.hpp"
#include "gui/game/card_discard_popup/card_discard_popup_view.hpp"
#include "gui/game/raid_target_popup/raid_target_popup_view.hpp"
#include "gui/keys/barbarians_raid_popup_key.hpp"
#include "gui/keys/build_popup_key.hpp"
#include "gui/keys/card_discard_popup_key.hpp"
#include "gui/keys/player_raid_selection_key.hpp"
#include "main/testing/control_report.hpp"

namespace client::testing {

namespace {

using contract::BuildingType;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Decides which of the two place pointers the functions below read: the corner for a piece that
// passes, the edge for a road or a bridge. The pointer that is not read may be null, as the
// callers pass it.
bool IsCornerPiece(BuildingType type)
{
    return type != BuildingType::Road && type != BuildingType::Bridge;
}

float Distance(platform::ui::Vec2 a, platform::ui::Vec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The options must not be empty: size() - 1 would wrap round to a huge index. Both bounds are
// inclusive, so four options draw from 0 to 3. The result refers into the vector, so it must not
// outlive it.
template <class T> const T& Pick(std::mt19937& pick, const std::vector<T>& options)
{
    return options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(pick)];
}

// Builds the tail of the failure messages. It copes with a missing game, so it can be called when
// a wait has run out at any stage; the state is printed as the number behind the enum value.
std::string Where(TapDriver& driver)
{
    const auto state = driver.State();
    std::string text = state ? "state " + std::to_string(static_cast<int>(state->BrimholtStateType)) : "no game";
    text += driver.IsMyTurn() ? ", my turn" : ", not my turn";
    return text + "; controls:\n" + DescribeControls(driver.Canvas());
}

// Whether the board draws a piece of mine of the type on the place, where the place's spot is.
bool DrawnAt(TapDriver& driver, BuildingType type, const M::NodeCoordinateModel* corner,
             const M::RoadCoordinateModel* edge)
{
    const auto* screen = driver.GameScreen();
    if (screen == nullptr) {
        return false;
    }
    const auto& board = screen->Board();
    if (IsCornerPiece(type)) {
        // The board is matched by place here, not by the piece's type or owner; AwaitPlaced asks
        // MyPieceStandsAt about those first. The spot is worked out once, before the loop, and
        // without one on the screen nothing matches.
        const auto spot = driver.CornerOnScreen(*corner);
        for (const auto& [id, view] : board.BuildingViews()) {
            // Having the right coordinates is not enough: the view must be active and centred less
            // than 4 away from the spot. A view 3 across and 2 down is about 3.6 off and passes,
            // while 3 and 3 is about 4.2 off and does not.
            if (view != nullptr && view->Coordinates() && view->Coordinates()->Equals(corner) && spot &&
                view->Owner().ActiveInHierarchy() && Distance(view->Owner().ScreenRect().Center(), *spot) < 4) {
                return true;
            }
        }
        return false;
    }
    const auto middle = driver.EdgeOnScreen(*edge);
    for (const auto* view : type == BuildingType::Road ? board.RoadViews() : board.BridgeViews()) {
        // A piece on an edge keeps its hit area at the edge's middle.
        if (view != nullptr && view->Coordinates() && view->Coordinates()->Equals(edge) && middle &&
            view->Owner().ActiveInHierarchy() && view->hitArea != nullptr &&
            Distance(view->hitArea->ScreenRect().Center(), *middle) < 4) {
            return true;
        }
    }
    return false;
}

} // namespace

// Null while no HUD is shown, which is why callers test the pointer before asking whether it is
// blocked.
gui::hud::UIGameHudView* Hud(TapDriver& driver)
{
    return driver.FindShown<gui::hud::UIGameHudView>();
}

bool BuildPopupShown(TapDriver& driver)
{
    return driver.Get<gui::IUIViewManager>()->IsViewShownByKey(typeid(gui::IUIBuildPopupMediator));
}

bool BubbleShown(TapDriver& driver)
{
    const auto* screen = driver.GameScreen();
    // Covers the plain confirmation and the choice between road and bridge. The raid's bubble is
    // not counted here; RaidOffered looks at that one.
    return screen != nullptr && (screen->ConfirmBubble().Owner().ActiveInHierarchy() ||
                                 screen->RoadOrBridgeBubble().Owner().ActiveInHierarchy());
}

// Reads the engine's state, not the views, so the count rises when the placement has been
// accepted, even if nothing is drawn yet. With no game or no player of mine it is 0.
int MyPieces(TapDriver& driver, BuildingType type)
{
    const auto state = driver.State();
    const auto* me = state ? driver.Player(*state, true) : nullptr;
    if (me == nullptr) {
        return 0;
    }
    int count = 0;
    // Buildings holds corner pieces of different types in one list, so they are counted one by one
    // by type; roads and bridges have lists of their own and the size is enough.
    if (IsCornerPiece(type)) {
        for (const auto& building : me->Buildings) {
            count += building && building->BuildingType == type ? 1 : 0;
        }
    } else {
        count = static_cast<int>(type == BuildingType::Road ? me->Roads.size() : me->Bridges.size());
    }
    return count;
}

// Asks the engine where the piece stands, which a rising count from MyPieces cannot tell: a piece
// built on the neighbouring corner would raise the count just as well. Corner pieces need the
// corner pointer, roads and bridges the edge pointer.
bool MyPieceStandsAt(TapDriver& driver, BuildingType type, const M::NodeCoordinateModel* corner,
                     const M::RoadCoordinateModel* edge)
{
    const auto state = driver.State();
    const auto* me = state ? driver.Player(*state, true) : nullptr;
    if (me == nullptr) {
        return false;
    }
    if (IsCornerPiece(type)) {
        for (const auto& building : me->Buildings) {
            if (building && building->BuildingType == type && building->NodeCoordinate &&
                building->NodeCoordinate->Equals(corner)) {
                return true;
            }
        }
        return false;
    }
    for (const auto& road : type == BuildingType::Road ? me->Roads : me->Bridges) {
        if (road && road->RoadCoordinateModel && road->RoadCoordinateModel->Equals(edge)) {
            return true;
        }
    }
    return false;
}

// Publishes one cheat per resource in the game's configuration, with the same amount for each, and
// passes over entries marked as random. A single frame is stepped after the last cheat, not one
// after each.
void GiveMeResources(TapDriver& driver, std::int32_t each)
{
    const auto& config = driver.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->GetConfig();
    auto controller = driver.Get<session::IGameController>();
    for (const auto& resource : config.ResourcesConfig->Resources.value()) {
        if (!resource.IsRandom) {
            controller->PublishCheat(contract::CheatType::ModifyResource,
                                     BrimholtGameplay::Cheat::WriteCheat(
                                         BrimholtGameplay::Cheat::Models::ModifyResourceCheat{resource.Id, each}));
        }
    }
    driver.Frame();
}

// Ready means that it is my turn, the heat map has points and no bubble is open. The last
// condition keeps the second round from starting while a bubble of the first is still up. The
// limit is ten times the usual wait because the computer may place its own pieces in between.
AssertionResult WaitForMySetUpOffer(TapDriver& driver)
{
    const bool offered = driver.StepUntil(
        [&] {
            const auto* screen = driver.GameScreen();
            return driver.IsMyTurn() && screen != nullptr && !screen->Heatmap().Points().empty() &&
                   !BubbleShown(driver);
        },
        10 * WaitFrames);
    // The shift operators bind tighter than the conditional, so the message, and with it the
    // listing of all controls, is built only when the wait has failed.
    return offered ? AssertionSuccess() : AssertionFailure() << "my set-up offer never came; " << Where(driver);
}

namespace {

// Waits until the placement reaches the engine as my piece on the aimed place and is drawn there.
AssertionResult AwaitPlaced(TapDriver& driver, BuildingType type, const M::NodeCoordinateModel* corner,
                            const M::RoadCoordinateModel* edge, int before)
{
    // The three checks run from the engine outward: the count first, then the place, then the
    // drawing. Each failure therefore tells how far the placement got, and the drawing is not
    // waited for when the piece went elsewhere.
    if (!driver.StepUntil([&] { return MyPieces(driver, type) > before; }, WaitFrames)) {
        return AssertionFailure() << "the confirmed " << contract::enum_name(type) << " never reached the engine; "
                                  << Where(driver);
    }
    if (!MyPieceStandsAt(driver, type, corner, edge)) {
        return AssertionFailure() << "my " << contract::enum_name(type) << " stands elsewhere than tapped";
    }
    // The piece appears with a short animation.
    if (!driver.StepUntil([&] { return DrawnAt(driver, type, corner, edge); }, WaitFrames / 5)) {
        return AssertionFailure() << "my " << contract::enum_name(type) << " is not drawn where it was tapped";
    }
    return AssertionSuccess();
}

} // namespace

// Expects that the tap on the place has already been made. For a corner piece the corner must be
// set, for a road or bridge the edge. It answers the plain confirmation bubble; the choice between
// road and bridge is handled in PlaceOnAPreview before it gets here.
AssertionResult ConfirmPlacement(TapDriver& driver, BuildingType type, const M::NodeCoordinateModel* corner,
                                 const M::RoadCoordinateModel* edge)
{
    if (!driver.StepUntil([&] { return BubbleShown(driver); }, WaitFrames / 10)) {
        return AssertionFailure() << "no bubble over the preview; " << Where(driver);
    }
    // The bubble's show transition.
    driver.Frames(20);
    auto* screen = driver.GameScreen();
    // Taken before the tap on the confirm. Counted afterwards, the new piece might already be
    // included, and AwaitPlaced would wait for one more that does not come.
    const int before = MyPieces(driver, type);
    auto* confirm = screen->ConfirmBubble().Owner().Find("Confirm");
    if (confirm == nullptr || !driver.TapNode(*confirm)) {
        return AssertionFailure() << "the bubble's confirm cannot be tapped; " << Where(driver);
    }
    return AwaitPlaced(driver, type, corner, edge, before);
}

// Call it after WaitForMySetUpOffer, since the state and the screen are used without a null check.
AssertionResult PlaceSetUpCorner(TapDriver& driver, std::mt19937& pick, M::NodeCoordinateModel* placed)
{
    const auto state = driver.State();
    // The set-up state tells which piece the heat map is offering: a city in the city-building
    // state, a village in the other set-up states. The type matters later, when the confirmed
    // piece is counted and looked up.
    const auto type = state->BrimholtStateType == M::BrimholtStateType::InitialCityBuilding ? BuildingType::City
                                                                                            : BuildingType::Village;
    std::vector<M::NodeCoordinateModel> offered;
    for (const auto* point : driver.GameScreen()->Heatmap().Points()) {
        if (point->NodeModel() && point->NodeModel()->NodeCoordinate && point->Owner().ActiveInHierarchy()) {
            offered.push_back(*point->NodeModel()->NodeCoordinate);
        }
    }
    if (offered.empty()) {
        return AssertionFailure() << "the heat map shows no tappable point";
    }
    // A point under the hint or a HUD panel is not one a player can tap: another is.
    std::shuffle(offered.begin(), offered.end(), pick);
    // The search does the tapping: each corner is tried in the shuffled order and the search stops
    // at the first one that takes the tap, so one tap lands. The order comes from the caller's
    // generator, so the same seed tries the corners in the same order.
    const auto tapped =
        std::find_if(offered.begin(), offered.end(), [&](const auto& c) { return driver.TapBoardCorner(c); });
    if (tapped == offered.end()) {
        return AssertionFailure() << "no heat-map point can be tapped; " << Where(driver);
    }
    const auto corner = *tapped;
    // Written before the confirmation, so the caller gets the tapped corner even when the
    // placement fails afterwards.
    if (placed != nullptr) {
        *placed = corner;
    }
    return ConfirmPlacement(driver, type, &corner, nullptr);
}

AssertionResult PlaceSetUpRoad(TapDriver& driver, std::mt19937& pick)
{
    // A corner on the coast may be offered bridges alone.
    auto shown = [](const std::vector<gui::board::RoadView*>& views) {
        return std::any_of(views.begin(), views.end(), [](const auto* v) { return v->Owner().ActiveInHierarchy(); });
    };
    // The result of the wait is not used. If it runs out, no road is seen below, the type becomes
    // a bridge, and PlaceOnAPreview waits once more and reports the missing preview with its
    // counts.
    driver.StepUntil(
        [&] {
            const auto& board = driver.GameScreen()->Board();
            return shown(board.RoadPreviews()) || shown(board.BridgePreviews());
        },
        WaitFrames);
    // Where both kinds are offered the road is taken; a bridge is placed when no road preview is
    // active.
    const bool roads = shown(driver.GameScreen()->Board().RoadPreviews());
    return PlaceOnAPreview(driver, pick, roads ? BuildingType::Road : BuildingType::Bridge);
}

// Tallies the active previews by type name and passes when the wanted type has at least one and no
// other type has any. With three village and two road previews, asking for the village fails and
// the message lists Road:2.
AssertionResult ShowsOnlyPlacesOf(TapDriver& driver, BuildingType type)
{
    const auto* screen = driver.GameScreen();
    if (screen == nullptr) {
        return AssertionFailure() << "no board";
    }
    const auto& board = screen->Board();
    std::map<std::string, int> shown;
    for (const auto* view : board.PreviewBuildingViews()) {
        // Corner previews share one list whatever their type, so the name comes from each view's
        // own model.
        if (view->Owner().ActiveInHierarchy() && view->BuildingModel()) {
            ++shown[std::string(contract::enum_name(view->BuildingModel()->BuildingType))];
        }
    }
    // These literal names must be the same text that enum_name gives for the two types; otherwise
    // a wanted road or bridge would be tallied under another key and reported as a foreign piece.
    for (const auto& [name, views] : {std::pair{"Road", &board.RoadPreviews()}, {"Bridge", &board.BridgePreviews()}}) {
        for (const auto* view : *views) {
            shown[name] += view->Owner().ActiveInHierarchy() ? 1 : 0;
        }
    }
    const std::string wanted(contract::enum_name(type));
    std::string others;
    for (const auto& [name, count] : shown) {
        // The count is tested because the loop over roads and bridges creates an entry even when
        // all its views are inactive; such a zero must not count as another piece being shown.
        if (name != wanted && count > 0) {
            others += " " + name + ":" + std::to_string(count);
        }
    }
    if (shown[wanted] == 0 || !others.empty()) {
        return AssertionFailure() << "the board shows " << shown[wanted] << " places of the " << wanted
                                  << " and of other pieces:" << (others.empty() ? " none" : others);
    }
    return AssertionSuccess();
}

AssertionResult PlaceOnAPreview(TapDriver& driver, std::mt19937& pick, BuildingType type)
{
    // The places the shown previews stand on.
    std::vector<M::NodeCoordinateModel> corners;
    std::vector<M::RoadCoordinateModel> edges;
    // Those in view and clear of every panel first; where none is, any offered one, which the tap pans to, as a
    // player drags a zoomed-in board.
    auto offered = [&] {
        // This runs on every frame of the wait, so the lists are emptied first; otherwise places
        // from earlier frames would pile up and could be picked after they are gone.
        corners.clear();
        edges.clear();
        const auto* screen = driver.GameScreen();
        if (screen == nullptr) {
            return false;
        }
        const auto& board = screen->Board();
        std::vector<M::NodeCoordinateModel> hiddenCorners;
        std::vector<M::RoadCoordinateModel> hiddenEdges;
        if (IsCornerPiece(type)) {
            for (const auto* view : board.PreviewBuildingViews()) {
                if (view->Owner().ActiveInHierarchy() && view->Coordinates()) {
                    (driver.ReachesBoard(driver.CornerOnScreen(*view->Coordinates())) ? corners : hiddenCorners)
                        .push_back(*view->Coordinates());
                }
            }
        } else {
            for (const auto* view : type == BuildingType::Road ? board.RoadPreviews() : board.BridgePreviews()) {
                if (view->Owner().ActiveInHierarchy() && view->Coordinates()) {
                    (driver.ReachesBoard(driver.EdgeOnScreen(*view->Coordinates())) ? edges : hiddenEdges)
                        .push_back(*view->Coordinates());
                }
            }
        }
        // Places out of reach are used only when none is reachable. With five offered and two
        // clear of the panels, the pick is between those two; with none clear, it is among all
        // five.
        if (corners.empty() && edges.empty()) {
            corners = std::move(hiddenCorners);
            edges = std::move(hiddenEdges);
        }
        return !corners.empty() || !edges.empty();
    };
    if (!driver.StepUntil(offered, WaitFrames)) {
        // The counts separate the possible causes: no previews built at all, previews built but
        // inactive, or a bubble still open.
        const auto& board = driver.GameScreen()->Board();
        int activeRoads = 0;
        for (const auto* v : board.RoadPreviews()) {
            activeRoads += v->Owner().ActiveInHierarchy() ? 1 : 0;
        }
        int activeCorners = 0;
        for (const auto* v : board.PreviewBuildingViews()) {
            activeCorners += v->Owner().ActiveInHierarchy() ? 1 : 0;
        }
        return AssertionFailure() << "no " << contract::enum_name(type) << " preview is shown ("
                                  << board.PreviewBuildingViews().size() << " on corners, " << activeCorners
                                  << " active, " << board.RoadPreviews().size() << " roads, " << activeRoads
                                  << " active, " << board.BridgePreviews().size() << " bridges, bubble "
                                  << BubbleShown(driver) << "); " << Where(driver);
    }
    if (IsCornerPiece(type)) {
        // A copy, not a reference into the list, and its address is handed on to ConfirmPlacement,
        // which steps many frames with it.
        const auto corner = Pick(pick, corners);
        if (!driver.TapBoardCorner(corner)) {
            return AssertionFailure() << "the preview cannot be tapped; " << Where(driver);
        }
        return ConfirmPlacement(driver, type, &corner, nullptr);
    }
    const auto edge = Pick(pick, edges);
    if (!driver.TapBoardEdge(edge)) {
        return AssertionFailure() << "the preview cannot be tapped; " << Where(driver);
    }
    // Gives the tap time to open its bubble, since the next check looks once, without waiting, to
    // tell the choice bubble from the plain one.
    driver.Frames(2);
    // Where a road fits as well as a bridge, the choice between them is the confirmation.
    if (auto& choice = driver.GameScreen()->RoadOrBridgeBubble(); choice.Owner().ActiveInHierarchy()) {
        // The choice bubble gets the same pause for its show transition as the plain one does in
        // ConfirmPlacement.
        driver.Frames(20);
        const int before = MyPieces(driver, type);
        auto* road = choice.Owner().Find(type == BuildingType::Road ? "Road" : "Bridge");
        if (road == nullptr || !driver.TapNode(*road)) {
            return AssertionFailure() << "the road-or-bridge bubble cannot be answered; " << Where(driver);
        }
        // Goes straight to the final checks, past ConfirmPlacement, because this bubble has no
        // second confirm to tap.
        return AwaitPlaced(driver, type, nullptr, &edge, before);
    }
    return ConfirmPlacement(driver, type, nullptr, &edge);
}

// Two rounds, each a corner piece and then a road or bridge beside it. The first step that fails
// is returned as it is, so its message reaches the test and later steps do not run on a broken
// position.
AssertionResult PlayMySetUp(TapDriver& driver, std::mt19937& pick)
{
    for (int round = 0; round < 2; ++round) {
        if (auto offered = WaitForMySetUpOffer(driver); !offered) {
            return offered;
        }
        if (auto corner = PlaceSetUpCorner(driver, pick, nullptr); !corner) {
            return corner;
        }
        if (auto road = PlaceSetUpRoad(driver, pick); !road) {
            return road;
        }
    }
    return AssertionSuccess();
}

namespace {

template <class Key> bool PopupShown(TapDriver& driver)
{
    return driver.Get<gui::IUIViewManager>()->IsViewShownByKey(typeid(Key));
}

// The frames of a popup's show transition, after which its buttons take taps.
constexpr int ShowFrames = 30;

AssertionResult Discard(TapDriver& driver)
{
    driver.Frames(ShowFrames);
    auto* view = driver.FindShown<gui::UICardDiscardsPopupView>();
    const auto state = driver.State();
    const auto* me = state ? driver.Player(*state, true) : nullptr;
    if (view == nullptr || me == nullptr) {
        return AssertionFailure() << "the discard popup shows no view";
    }
    for (const auto& entry : me->Resources) {
        for (int card = 0; card < entry.Amount && !view->IsDiscardPossible(); ++card) {
            auto* slot = view->HandSlot(entry.ResourceId);
            if (slot == nullptr || !driver.TapNode(slot->Owner())) {
                return AssertionFailure() << "a card of my hand cannot be tapped; " << Where(driver);
            }
        }
    }
    if (!view->IsDiscardPossible() || !driver.TapControl("Discard")) {
        return AssertionFailure() << "the discard cannot be sent (" << view->CurrentDiscardedCardsCount() << " of "
                                  << view->CardToDiscard() << "); " << Where(driver);
    }
    // The popup must be gone before returning. StepAnswering looks for prompts again at once, and
    // one still open would be taken for a new discard.
    if (!driver.StepUntil([&] { return !PopupShown<gui::IUICardDiscardsPopupMediator>(driver); }, WaitFrames)) {
        return AssertionFailure() << "the discard popup stayed after the discard; " << Where(driver);
    }
    return AssertionSuccess();
}

AssertionResult ChooseWhomToRob(TapDriver& driver, std::mt19937& pick)
{
    driver.Frames(ShowFrames);
    auto* view = driver.FindShown<gui::UIPlayerRaidSelectionView>();
    if (view == nullptr || view->Avatars().empty()) {
        return AssertionFailure() << "the raid target popup offers nobody";
    }
    // An avatar is tapped first and then the selection is sent; if the first tap fails, the second
    // is not tried.
    if (!driver.TapNode(Pick(pick, view->Avatars())->Owner()) || !driver.TapControl("Select")) {
        return AssertionFailure() << "the raid target cannot be chosen; " << Where(driver);
    }
    return AssertionSuccess();
}

AssertionResult PlaceTheRaid(TapDriver& driver, std::mt19937& pick)
{
    auto* screen = driver.GameScreen();
    auto& bubble = screen->RaidBubble(gui::board::GameScreenWidget::ConfirmRaid);
    // With the bubble already open the tile has been chosen, so the pick is skipped and the
    // confirm is all that is left.
    if (!bubble.Owner().ActiveInHierarchy()) {
        std::vector<contract::Guid> offered;
        for (const auto* preview : screen->Board().RaidPreviews()) {
            // Offers outside the reachable part of the board are dropped, and unlike in
            // PlaceOnAPreview there is no fallback to them: if all are covered, the step fails.
            if (preview->Owner().ActiveInHierarchy() && driver.ReachesBoard(driver.TileOnScreen(preview->HexId()))) {
                offered.push_back(preview->HexId());
            }
        }
        if (offered.empty()) {
            return AssertionFailure() << "no raid offer can be tapped; " << Where(driver);
        }
        if (!driver.TapBoardTile(Pick(pick, offered)) ||
            !driver.StepUntil([&] { return bubble.Owner().ActiveInHierarchy(); }, WaitFrames / 10)) {
            return AssertionFailure() << "the tap on a raid offer opened no bubble; " << Where(driver);
        }
    }
    driver.Frames(ShowFrames);
    auto* confirm = bubble.Owner().Find("Confirm");
    if (confirm == nullptr || !driver.TapNode(*confirm)) {
        return AssertionFailure() << "the raid bubble's confirm cannot be tapped; " << Where(driver);
    }
    return AssertionSuccess();
}

// An open raid bubble counts as an offer too, so a raid whose tile is chosen but not confirmed is
// still picked up and finished by PlaceTheRaid.
bool RaidOffered(TapDriver& driver)
{
    const auto* screen = driver.GameScreen();
    if (screen == nullptr) {
        return false;
    }
    if (screen->RaidBubble(gui::board::GameScreenWidget::ConfirmRaid).Owner().ActiveInHierarchy()) {
        return true;
    }
    const auto& previews = screen->Board().RaidPreviews();
    return std::any_of(previews.begin(), previews.end(),
                       [](const auto* preview) { return preview->Owner().ActiveInHierarchy(); });
}

} // namespace

// Answers at most one prompt per call, popups before the raid on the board. The flag is set first
// and cleared only when nothing was found, so a failed answer leaves it true; callers must check
// the result before the flag.
AssertionResult AnswerTurnPopups(TapDriver& driver, std::mt19937& pick, bool* answered)
{
    *answered = true;
    if (PopupShown<gui::IUICardDiscardsPopupMediator>(driver)) {
        return Discard(driver);
    }
    if (PopupShown<gui::IUIPlayerRaidSelectionMediator>(driver)) {
        return ChooseWhomToRob(driver, pick);
    }
    if (PopupShown<gui::IUIBarbariansRaidPopupMediator>(driver)) {
        driver.Frames(ShowFrames);
        return driver.TapControl("Continue")
                   ? AssertionSuccess()
                   : AssertionFailure() << "the barbarians' result cannot be closed; " << Where(driver);
    }
    // The raid is tied to my turn, while the three popups above are answered whoever's turn it is.
    if (driver.IsMyTurn() && RaidOffered(driver)) {
        return PlaceTheRaid(driver, pick);
    }
    *answered = false;
    return AssertionSuccess();
}

// Each pass either answers one prompt or steps one frame. An answer steps many frames of its own
// but uses up a single pass, so maxFrames limits the passes and the real number of frames can be
// higher.
AssertionResult StepAnswering(TapDriver& driver, std::mt19937& pick, const std::function<bool()>& done, int maxFrames,
                              const std::string& what)
{
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        bool answered = false;
        if (auto result = AnswerTurnPopups(driver, pick, &answered); !result) {
            return result;
        }
        if (!answered) {
            driver.Frame();
        }
    }
    // The condition is asked once more here, so it may hold on the very last frame and still
    // count. It also means a condition that keeps a counter is called twice in a row at the end
    // and must stay true the second time.
    return done() ? AssertionSuccess() : AssertionFailure() << what << "; " << Where(driver);
}

// Needs an unblocked HUD and the end-turn control on the canvas. This is a single look; how long
// it has to hold is up to the caller.
bool DiceRested(TapDriver& driver)
{
    const auto* hud = Hud(driver);
    return hud != nullptr && !hud->IsBlocked() && FindControl(driver.Canvas(), "EndTurn");
}

AssertionResult WaitForMyMoveTurn(TapDriver& driver, std::mt19937& pick)
{
    return StepAnswering(
        driver, pick,
        [&] {
            // The dice not yet thrown is what marks a fresh turn: later in the same turn the state
            // and the player are unchanged, but the flag is set.
            const auto state = driver.State();
            return state && driver.IsMyTurn() && state->BrimholtStateType == M::BrimholtStateType::PlayerRound &&
                   !state->DiceThrownThisTurn && FindControl(driver.Canvas(), "Dice");
        },
        10 * WaitFrames, "my move turn never offered the dice");
}

// The same condition as the overload above, but it just steps frames and answers no prompts, so it
// needs no generator.
AssertionResult WaitForMyMoveTurn(TapDriver& driver)
{
    const bool ready = driver.StepUntil(
        [&] {
            const auto state = driver.State();
            return state && driver.IsMyTurn() && state->BrimholtStateType == M::BrimholtStateType::PlayerRound &&
                   !state->DiceThrownThisTurn && FindControl(driver.Canvas(), "Dice");
        },
        10 * WaitFrames);
    return ready ? AssertionSuccess() : AssertionFailure() << "my move turn never offered the dice; " << Where(driver);
}

AssertionResult ThrowDiceByTap(TapDriver& driver, std::mt19937& pick)
{
    // The comparison below is strict, so eleven good looks in a row are needed. If a raid is
    // offered after six, the count falls back to 0 and eleven more must follow.
    constexpr int kSettleLooks = 10;
    if (!driver.TapControl("Dice")) {
        return AssertionFailure() << "the dice cannot be tapped; " << Where(driver);
    }
    // Read straight after the tap with no wait: the throw has to be in the state by the time
    // TapControl returns.
    if (!driver.State()->DiceThrownThisTurn) {
        return AssertionFailure() << "the tap on the dice threw nothing";
    }
    // The screens hear what the throw asked of me (a discard, a raid) a fixed update after the dice rest, so the
    // rest counts once it has held for a few frames, as a player waits for the screen to settle.
    int restedLooks = 0;
    auto rested = StepAnswering(
        driver, pick,
        [&] {
            restedLooks = DiceRested(driver) && !RaidOffered(driver) ? restedLooks + 1 : 0;
            return restedLooks > kSettleLooks;
        },
        2 * WaitFrames, "the dice never came to rest");
    // Adds the HUD and raid status to the failed result, keeping the message it already carries.
    if (!rested) {
        rested << " (HUD blocked " << (Hud(driver) != nullptr && Hud(driver)->IsBlocked()) << ", raid offered "
               << RaidOffered(driver) << ")";
    }
    return rested;
}

// Takes the first look that finds the dice at rest, without the settling count, and answers no
// discard or raid that the throw asks for.
AssertionResult ThrowDiceByTap(TapDriver& driver)
{
    if (!driver.TapControl("Dice")) {
        return AssertionFailure() << "the dice cannot be tapped; " << Where(driver);
    }
    if (!driver.State()->DiceThrownThisTurn) {
        return AssertionFailure() << "the tap on the dice threw nothing";
    }
    if (!driver.StepUntil([&] { return DiceRested(driver); }, WaitFrames)) {
        const auto* hud = Hud(driver);
        return AssertionFailure() << "the dice never came to rest (hud blocked " << (hud && hud->IsBlocked())
                                  << ", raid previews " << driver.GameScreen()->Board().RaidPreviews().size()
                                  << ", bubble " << BubbleShown(driver) << ", build popup " << BuildPopupShown(driver)
                                  << "); " << Where(driver);
    }
    return AssertionSuccess();
}

// Call it after the dice have been thrown. The wait also ends when the turn is mine with the dice
// unthrown, which is how a new turn of mine is recognised; before a throw that would hold at once
// and say nothing about the turn having ended.
AssertionResult EndTurnByTap(TapDriver& driver)
{
    if (!driver.TapControl("EndTurn")) {
        return AssertionFailure() << "end turn cannot be tapped; " << Where(driver);
    }
    // The computer's whole turn may pass within the frames of the tap.
    // A turn of mine that has begun again has not thrown yet.
    if (!driver.StepUntil([&] { return !driver.IsMyTurn() || !driver.State()->DiceThrownThisTurn; }, WaitFrames)) {
        return AssertionFailure() << "the turn stayed mine after end turn; " << Where(driver);
    }
    return AssertionSuccess();
}

} // namespace client::testing
