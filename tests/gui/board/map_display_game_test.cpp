// The game board: what a redraw puts on it, how pieces replace each other, previews, raid markers and a map from
// outside with holes in it.
#include "tests/gui/board/game_board_fixture.hpp"

#include "app/logging/log_utility.hpp"
#include "gui/board/ui_resource_hex_view.hpp"
#include "gui/board/ui_sea_port_hex_view.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace gui::board::test {
namespace {

using contract::BuildingType;

std::size_t ActiveChildren(const Node& node)
{
    std::size_t n = 0;
    for (const auto& child : node.Children()) {
        n += child->ActiveSelf() ? 1 : 0;
    }
    return n;
}

TEST(UIMapDisplayGame, ARedrawLaysOutTilesSpotsAndTheWaterRing)
{
    GameBoard b;
    Configured configured(b);
    b.Show();
    const auto& board = *b.board;
    EXPECT_EQ(board.HexViews().size(), b.map->Hexes.size());
    // The port is set up last and drawn beneath the others.
    EXPECT_EQ(board.HexViews().back()->HexType(), UIHexViewType::SeaPort);
    EXPECT_EQ(board.HexViews().back()->Owner().SiblingIndex(), 0);
    // Every corner of the grid touches a tile with a view, so every corner has a spot.
    EXPECT_EQ(board.NodeViews().size(), b.nodes.size());
    // One edge spot per pair of adjacent worthwhile corners, whichever lists the other.
    std::set<std::pair<const void*, const void*>> pairs;
    for (const auto& node : b.nodes) {
        if (node->Weight == 0) {
            continue;
        }
        for (const auto& other : b.nodes) {
            const bool adjacent =
                std::find(node->NodeCoordinate->AttachedNodes.begin(), node->NodeCoordinate->AttachedNodes.end(),
                          other->Id) != node->NodeCoordinate->AttachedNodes.end();
            if (adjacent && other->Weight != 0) {
                pairs.insert(std::minmax<const void*>(node.get(), other.get()));
            }
        }
    }
    EXPECT_EQ(board.RoadPlaceViews().size(), pairs.size());
    for (const auto* place : board.RoadPlaceViews()) {
        for (const auto& end : {place->Coordinate()->Node1, place->Coordinate()->Node2}) {
            const auto* spot = board.GetNodeViewByCoordinates(end);
            ASSERT_NE(spot, nullptr);
            EXPECT_NE(spot->NodeModel()->Weight, 0);
        }
    }
    // A shore under each of the nine land tiles, then three rings of water.
    std::size_t shores = 0;
    for (const auto* view : board.MockHexViews()) {
        shores += view->HexType() == UIHexViewType::MockShore ? 1 : 0;
    }
    EXPECT_EQ(shores, 9u);
    EXPECT_GT(board.MockHexViews().size(), shores + 9);
    // The 6 in the refuse red, the worthless tile in the default colour and without a badge.
    for (const auto* view : board.HexViews()) {
        const auto* land = dynamic_cast<const UIResourceHexView*>(view);
        if (land && view->Model()->AssignedDiceNumber == 6) {
            EXPECT_EQ(land->land.numberText->GetColor(), Red);
        }
        if (land && view->Model()->AssignedDiceNumber == 0) {
            EXPECT_FALSE(land->land.numberImage->ActiveSelf());
        }
    }

    // A redraw takes the same views again.
    const std::size_t made = b.scene->Island().Find("hexes")->ChildCount();
    b.Show();
    EXPECT_EQ(b.scene->Island().Find("hexes")->ChildCount(), made);
}

TEST(UIMapDisplayGame, MapsWithoutLandOrWithoutCornersDrawTheirTilesOnly)
{
    auto water = SmallMap();
    for (auto& hex : water->Hexes) {
        hex.IsWater = true;
        hex.PortConfigId = {};
    }
    GameBoard b(water);
    EXPECT_EQ(b.board->HexViews().size(), water->Hexes.size());
    EXPECT_TRUE(b.board->MockHexViews().empty());

    GameBoard none(nullptr);
    EXPECT_TRUE(none.board->HexViews().empty());
    EXPECT_TRUE(none.board->NodeViews().empty());
    EXPECT_THROW(none.board->GenerateNewMap(3, 3), std::logic_error);
}

// A grid of the given size with land on the tiles for which isLand holds.
std::shared_ptr<MapModel> GridWithLand(int columns, int rows, const std::function<bool(int, int)>& isLand)
{
    BrimholtGameplay::Board::GridGenerationSettings settings{columns, rows};
    auto map = std::make_shared<MapModel>(BrimholtGameplay::Board::GridFactory().Generate(settings));
    for (auto& hex : map->Hexes) {
        if (isLand(static_cast<int>(hex.Position.x), static_cast<int>(hex.Position.y))) {
            hex.IsWater = false;
            hex.TileConfigId = Forest;
            hex.AssignedDiceNumber = 6;
        }
    }
    return map;
}

// The middle of what the land's tiles draw, from their corners, and whether all of it lies inside the content; the
// whole map's when it has no land.
std::pair<platform::ui::Vec2, bool> LandMiddle(GameBoard& b)
{
    b.canvas.Layout();
    const bool hasLand = std::any_of(b.board->HexViews().begin(), b.board->HexViews().end(),
                                     [](const UIBaseHexView* v) { return v->HexType() == UIHexViewType::Resource; });
    const auto content = b.scene->Content().ScreenRect();
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const auto* tile : b.board->HexViews()) {
        const auto* model = tile->Model();
        if (hasLand && (model->IsWater || model->HasPort() || model->Position.x > 1e6f)) {
            continue;
        }
        for (const auto* corner : tile->parts.nodePositions) {
            const auto at = corner->ScreenRect().Center();
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
    }
    const bool inside = left >= content.x && right <= content.Right() && top >= content.y && bottom <= content.Bottom();
    return {{(left + right) * 0.5f, (top + bottom) * 0.5f}, inside};
}

// The camera centres the content: the land's tiles stand at its middle, wherever they lie in the grid, and inside
// it, so that the pan bounds, taken from the content's size, reach every one of them.
TEST(UIMapDisplayGame, TheLandStandsInTheMiddleOfTheContent)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<MapModel>()> map;
    };
    const Case cases[] = {
        {"land in the middle of a 5 x 5 grid, with a port", [] { return SmallMap(); }},
        {"land in the upper-left corner of a 7 x 7 grid",
         [] { return GridWithLand(7, 7, [](int c, int r) { return c <= 1 && r <= 1; }); }},
        {"one land tile in the last row of a 5 x 5 grid",
         [] { return GridWithLand(5, 5, [](int c, int r) { return c == 2 && r == 4; }); }},
        {"land in every row of a 5 x 5 grid",
         [] { return GridWithLand(5, 5, [](int c, int r) { return c >= 1 && c <= 3 && r >= 0; }); }},
        {"a sea without land", [] { return GridWithLand(5, 5, [](int, int) { return false; }); }},
        {"a land tile placed far outside the grid",
         [] {
             auto map = SmallMap();
             BrimholtGameplay::Board::MapModelExtension::HexByCoordinates(*map, {2, 2})->Position = {1e9f, -1e9f};
             return map;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameBoard b(c.map());
        const auto [middle, inside] = LandMiddle(b);
        const auto content = b.scene->Content().ScreenRect().Center();
        EXPECT_NEAR(middle.x, content.x, 0.5f);
        EXPECT_NEAR(middle.y, content.y, 0.5f);
        EXPECT_TRUE(inside) << "the land reaches out of the content";
        // Drawn again over another map first: the move is made afresh, not added to the last one.
        GameBoard twice(GridWithLand(7, 7, [](int col, int r) { return col >= 4 && r >= 4; }));
        twice.map = c.map();
        twice.nodes = NodesOf(*twice.map);
        twice.Show();
        const auto [again, _] = LandMiddle(twice);
        EXPECT_NEAR(again.x, middle.x, 0.5f);
        EXPECT_NEAR(again.y, middle.y, 0.5f);
    }
}

TEST(UIMapDisplayGame, CornersWithoutAViewOfTheirFirstTileGetNoSpotAndWorthlessCornersNoEdges)
{
    GameBoard b;
    // A corner naming a tile the board does not show first, then a shown one.
    auto stray = std::make_shared<NodeModel>(*b.nodes.front());
    stray->Id = IdOf(200);
    stray->NodeCoordinate = std::make_shared<BuildingView::Corner>(*b.nodes.front()->NodeCoordinate);
    stray->NodeCoordinate->AttachedHexes.clear();
    stray->NodeCoordinate->AttachedHexes.insert(contract::NodeDirectionType::Top, IdOf(201));
    stray->NodeCoordinate->AttachedHexes.insert(contract::NodeDirectionType::Bottom, b.map->Hexes.front().Id);
    b.nodes.push_back(stray);
    // A corner worth nothing next to a worthwhile one.
    b.Show();
    EXPECT_EQ(b.board->NodeViews().size(), b.nodes.size() - 1);
    EXPECT_EQ(b.board->GetNodeViewByCoordinates(stray->NodeCoordinate), nullptr);
    for (const auto* place : b.board->RoadPlaceViews()) {
        for (const auto& end : {place->Coordinate()->Node1, place->Coordinate()->Node2}) {
            EXPECT_NE(b.board->GetNodeViewByCoordinates(end)->NodeModel()->Weight, 0);
        }
    }
}

TEST(UIMapDisplayGame, UpgradesReplaceTheViewOfTheSamePieceAndWallsStay)
{
    GameBoard b;
    const auto corner = b.NodeWithEdges()->NodeCoordinate;
    const auto id = IdOf(1);
    auto* spot = b.board->GetNodeViewByCoordinates(corner);
    Node& houses = *b.scene->Island().Find("houses");
    Node& walls = *b.scene->Island().Find("walls");

    struct Step
    {
        BuildingType type;
        contract::Guid id;
        std::size_t houses, walls;
        BuildingType shown; // the entry of the first piece's id
    };
    const Step steps[] = {
        {BuildingType::Village, id, 1, 0, BuildingType::Village},
        {BuildingType::City, id, 1, 0, BuildingType::City},             // the village goes back to its pool
        {BuildingType::CityWall, IdOf(2), 1, 1, BuildingType::City},    // a wall beside it
        {BuildingType::Metropolis, id, 1, 1, BuildingType::Metropolis}, // the city goes, the wall stays
    };
    for (const auto& step : steps) {
        b.board->PlaceBuilding(Piece(step.type, step.id, corner));
        EXPECT_EQ(ActiveChildren(houses), step.houses) << static_cast<int>(step.type);
        EXPECT_EQ(ActiveChildren(walls), step.walls) << static_cast<int>(step.type);
        EXPECT_EQ(b.board->BuildingViews().at(id)->BuildingType(), step.shown);
        EXPECT_FALSE(spot->IsActive());
    }
    EXPECT_TRUE(b.board->HasBuilding(corner));

    // A razed city: the city view goes back and a village stands in its place.
    b.board->PlaceBuilding(Piece(BuildingType::City, IdOf(3), b.nodes.back()->NodeCoordinate));
    b.board->RazeCity(Piece(BuildingType::Village, IdOf(3), b.nodes.back()->NodeCoordinate));
    EXPECT_EQ(b.board->BuildingViews().at(IdOf(3))->BuildingType(), BuildingType::Village);

    b.board->RemoveBuilding(corner, BuildingType::CityWall);
    EXPECT_EQ(ActiveChildren(walls), 0u);
    b.board->RemoveBuilding(IdOf(99)); // unknown: nothing
    EXPECT_EQ(b.board->BuildingViews().size(), 2u);
}

TEST(UIMapDisplayGame, ARemovedRoadTakesItsBackgroundAndGivesTheEdgeItsSpotBack)
{
    GameBoard b;
    const std::size_t places = b.board->RoadPlaceViews().size();
    const auto edge = b.AnEdge();
    b.board->PlaceRoad(Piece(BuildingType::Road, IdOf(1), nullptr, edge));
    EXPECT_EQ(b.board->RoadPlaceViews().size(), places - 1);
    EXPECT_EQ(b.board->RoadBackgroundViews().size(), 1u);

    b.board->RemoveRoad(IdOf(1));
    EXPECT_TRUE(b.board->RoadViews().empty());
    EXPECT_TRUE(b.board->RoadBackgroundViews().empty());
    ASSERT_EQ(b.board->RoadPlaceViews().size(), places);
    // The spot is back on the edge, and a new road can take it again.
    b.board->PlaceBridge(Piece(BuildingType::Bridge, IdOf(2), nullptr, edge));
    EXPECT_EQ(b.board->RoadPlaceViews().size(), places - 1);
    b.board->RemoveRoad(IdOf(2));
    EXPECT_TRUE(b.board->BridgeViews().empty());
    b.board->RemoveRoad(IdOf(3)); // unknown: nothing
}

TEST(UIMapDisplayGame, TapsOnPiecesCountOnlyWhileTheSpotsShow)
{
    GameBoard b;
    std::vector<std::shared_ptr<BuildingView::Corner>> corners;
    b.board->NodeClicked = [&](const auto& corner) { corners.push_back(corner); };
    const auto corner = b.NodeWithEdges()->NodeCoordinate;
    b.board->PlaceBuilding(Piece(BuildingType::Village, IdOf(1), corner));
    auto* village = b.board->BuildingViews().at(IdOf(1));
    village->OnClick();
    EXPECT_EQ(corners.size(), 1u);
    b.board->PlayerCanPlaceBuildings(false);
    village->OnClick();
    EXPECT_EQ(corners.size(), 1u);
    EXPECT_FALSE(b.scene->Island().Find("nodes")->ActiveSelf());
}

TEST(UIMapDisplayGame, PreviewsOfASharedModelReportTheirOwnPlace)
{
    GameBoard b;
    const auto model = Piece(BuildingType::Village, {});
    std::vector<std::shared_ptr<BuildingView::Corner>> picked;
    std::vector<std::shared_ptr<BuildingView::Corner>> offered;
    for (const auto* spot : b.board->NodeViews()) {
        if (offered.size() < 3) {
            offered.push_back(spot->NodeModel()->NodeCoordinate);
        }
    }
    offered.push_back(std::make_shared<BuildingView::Corner>()); // no spot: skipped
    b.board->PreviewBuildings(
        offered, model, [&](const BuildingModelPtr& m) { picked.push_back(m->NodeCoordinate); }, true, false);
    ASSERT_EQ(b.board->PreviewBuildingViews().size(), 3u);
    EXPECT_FALSE(b.board->IsBuildingPlacesActive());
    b.board->PreviewBuildingViews()[2]->OnClick();
    b.board->PreviewBuildingViews()[0]->OnClick();
    EXPECT_EQ(picked, (std::vector{offered[2], offered[0]}));
    EXPECT_TRUE(b.board->PreviewBuildingViews()[1]->IsPreviewPlaying());

    // While one is confirmed the others hide; it stands still in its normal colours.
    b.board->HideBuildingPreviews(offered[1]);
    EXPECT_FALSE(b.board->PreviewBuildingViews()[0]->Owner().ActiveSelf());
    EXPECT_FALSE(b.board->PreviewBuildingViews()[1]->IsPreviewPlaying());
    b.board->ShowBuildingPreviews(offered[1]);
    EXPECT_TRUE(b.board->PreviewBuildingViews()[0]->Owner().ActiveSelf());
    EXPECT_TRUE(b.board->PreviewBuildingViews()[1]->IsPreviewPlaying());

    b.board->RemovePreviews();
    EXPECT_TRUE(b.board->PreviewBuildingViews().empty());
    EXPECT_TRUE(b.board->IsBuildingPlacesActive());
}

TEST(UIMapDisplayGame, SeeThroughPreviewsStayStillAndRoadPreviewsTakeTheOwnersColour)
{
    GameBoard b;
    const auto corner = b.NodeWithEdges()->NodeCoordinate;
    b.board->PreviewBuildings({corner}, Piece(BuildingType::City, {}), {}, true, true);
    auto* city = b.board->PreviewBuildingViews().front();
    EXPECT_FLOAT_EQ(city->icon->GetColor().a, BaseBuildingView::TransparentAlpha);
    EXPECT_FALSE(city->IsPreviewPlaying());
    city->EnablePreview();
    EXPECT_FLOAT_EQ(city->icon->GetColor().a, BaseBuildingView::TransparentAlpha);

    b.board->PreviewRoads({b.AnEdge()}, Piece(BuildingType::Road, {}), {}, true, false);
    auto* road = b.board->RoadPreviews().front();
    road->DisablePreview();
    EXPECT_EQ(road->icon->GetColor(), Red);
    auto* background = b.board->RoadBackgroundPreviews().front();
    const auto templateColour = background->icon->GetColor();
    background->DisablePreview();
    EXPECT_EQ(background->icon->GetColor(), templateColour);
    EXPECT_NE(templateColour, Red);
}

// A card's choice, once a piece is tapped, puts the build previews back in its place, which reuses the tapped view
// for another piece and handler; the tap still names the tapped piece and its edge, and the handler runs whole.
TEST(UIMapDisplayGame, APreviewWhoseTapRefillsThePreviewsReportsTheTappedPiece)
{
    GameBoard b;
    const auto edge = b.AnEdge();
    const auto chosen = Piece(BuildingType::Road, {});
    const auto build = Piece(BuildingType::Road, {});
    const auto kept = std::make_shared<int>(7); // held by the handler, read after the refill
    BuildingModelPtr reported;
    std::shared_ptr<RoadView::Edge> reportedEdge;
    int keptSeen = 0;
    b.board->PreviewRoads(
        {edge}, chosen,
        [&, kept](const BuildingModelPtr& tapped) {
            b.board->RemovePreviews();
            b.board->PreviewRoads({edge}, build, {}, false, false);
            reported = tapped;
            reportedEdge = tapped ? tapped->RoadCoordinate : nullptr;
            keptSeen = *kept;
        },
        true, false);
    ASSERT_EQ(b.board->RoadPreviews().size(), 1u);
    auto* tapped = b.board->RoadPreviews().front();
    tapped->OnClick();
    EXPECT_EQ(reported, chosen);
    EXPECT_EQ(reportedEdge, edge);
    EXPECT_EQ(keptSeen, 7);
    ASSERT_EQ(b.board->RoadPreviews().size(), 1u);
    EXPECT_EQ(b.board->RoadPreviews().front(), tapped) << "the pool reuses the tapped view";
    EXPECT_EQ(tapped->BuildingModel(), build);
}

TEST(UIMapDisplayGame, AnEdgeOfferedAsRoadAndBridgeShowsTheBridgeOnly)
{
    GameBoard b;
    const auto& places = b.board->RoadPlaceViews();
    UIRoadsAndBridgesModel offer;
    offer.AvailableRoads = {places[0]->Coordinate(), places[1]->Coordinate()};
    // The same edge as a separate object, its corners in the other order.
    auto reversed = std::make_shared<RoadView::Edge>();
    reversed->Node1 = places[1]->Coordinate()->Node2;
    reversed->Node2 = places[1]->Coordinate()->Node1;
    offer.AvailableBridges = {reversed};
    offer.RoadModel = Piece(BuildingType::Road, {});
    offer.BridgesModel = Piece(BuildingType::Bridge, {});
    b.board->PlacePreviewRoadsAndBridges(offer, {});
    EXPECT_EQ(b.board->RoadPreviews().size(), 1u);
    EXPECT_EQ(b.board->BridgePreviews().size(), 1u);
}

TEST(UIMapDisplayGame, HiddenPiecesComeBackWhenThePreviewsGo)
{
    GameBoard b;
    const auto corner = b.NodeWithEdges()->NodeCoordinate;
    b.board->PlaceBuilding(Piece(BuildingType::Village, IdOf(1), corner));
    b.board->PlaceRoad(Piece(BuildingType::Road, IdOf(2), nullptr, b.AnEdge()));
    b.board->HideBuildings({corner});
    b.board->HideRoads({b.board->RoadViews().front()->Coordinates()});
    EXPECT_FALSE(b.board->BuildingViews().at(IdOf(1))->Owner().ActiveSelf());
    EXPECT_FALSE(b.board->RoadViews().front()->Owner().ActiveSelf());
    b.board->PreviewBuildings({corner}, Piece(BuildingType::City, {}), {}, false, false);
    b.board->RemovePreviews();
    EXPECT_TRUE(b.board->BuildingViews().at(IdOf(1))->Owner().ActiveSelf());
    EXPECT_TRUE(b.board->RoadViews().front()->Owner().ActiveSelf());
}

TEST(UIMapDisplayGame, AReusedMetropolisShowsNoCultureUntilAsked)
{
    GameBoard b;
    const auto corner = b.NodeWithEdges()->NodeCoordinate;
    b.board->PlaceBuilding(Piece(BuildingType::Metropolis, IdOf(1), corner));
    b.board->SetMetropolisCulture(IdOf(1), 5);
    auto* first = dynamic_cast<MetropolisView*>(b.board->BuildingViews().at(IdOf(1)));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->cultureImage->Owner().ActiveSelf());
    b.board->RemoveBuilding(IdOf(1));
    b.board->PlaceBuilding(Piece(BuildingType::Metropolis, IdOf(2), corner));
    auto* again = dynamic_cast<MetropolisView*>(b.board->BuildingViews().at(IdOf(2)));
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->cultureImage->Owner().ActiveSelf());
}

TEST(UIMapDisplayGame, EachRaidMarkerGoesBackOnceHoweverRemovalsOverlap)
{
    GameBoard b(SmallMap(), true);
    const auto tile = b.board->HexViews().front()->Id();
    b.board->PlaceRaid(tile, Red);
    RaidView* first = b.board->Raids().at(tile);
    b.board->RemoveRaid(tile);
    b.board->RemoveRaid(tile); // already leaving: nothing more
    b.board->PlaceRaid(tile, Red);
    RaidView* second = b.board->Raids().at(tile);
    EXPECT_NE(second, first);
    b.Frames(2);
    // The first went back when its animation ended; the second is the tile's entry.
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(b.board->Raids().at(tile), second);

    // All removed while one is leaving: each returns once, and the animation's end changes nothing.
    b.board->RemoveRaid(tile);
    EXPECT_NO_THROW(b.board->RemoveAllRaids());
    EXPECT_NO_THROW(b.Frames(2));
    EXPECT_TRUE(b.board->Raids().empty());

    b.board->PlaceUnraid(tile);
    b.board->PlaceUnraid(tile);
    EXPECT_EQ(b.board->Unraids().size(), 1u);
    b.board->RemoveAllUnraids();
    b.board->PlaceRaid(IdOf(77), Red); // no such tile: nothing
    EXPECT_TRUE(b.board->Raids().empty());
}

TEST(UIMapDisplayGame, RaidPreviewsStandOnTilesWithViewsAndReportTheirTile)
{
    GameBoard b;
    std::vector<contract::Guid> tapped;
    const auto tile = b.board->HexViews().front()->Id();
    b.board->PreviewRaids({tile, IdOf(50)}, [&](const contract::Guid& id) { tapped.push_back(id); });
    ASSERT_EQ(b.board->RaidPreviews().size(), 1u);
    b.board->RaidPreviews().front()->OnClick();
    EXPECT_EQ(tapped, std::vector{tile});
    b.board->HidePreviewRaids();
    b.board->PreviewUnraids({tile}, {});
    EXPECT_EQ(b.board->UnraidPreviews().size(), 1u);
    b.board->HidePreviewUnraids();
    EXPECT_TRUE(b.board->UnraidPreviews().empty());
}

TEST(UIMapDisplayGame, UpdatesOfUnknownTilesWarnAndChangeNothing)
{
    GameBoard b;
    std::vector<std::string> lines;
    app::LogConfiguration logging;
    logging.LogEnabled = true;
    app::LogUtility::Configure(logging);
    app::LogUtility::SetConsoleSink([&](app::LogLevel, const std::string& line) { lines.push_back(line); });
    const auto unknown = IdOf(90);
    b.board->UpdateHex(unknown);
    b.board->RevealHex(unknown);
    app::LogUtility::Reset();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("Hex with id " + unknown.ToString() + " does not exist"), std::string::npos);
    EXPECT_NE(lines[1].find("Hex Data with id " + unknown.ToString() + " does not exist"), std::string::npos);

    // A number changed in place shows in its own colour.
    auto& hex = b.map->Hexes[6];
    ASSERT_FALSE(hex.IsWater);
    hex.AssignedDiceNumber = 9;
    b.board->UpdateHex(hex.Id);
    const auto* land = dynamic_cast<const UIResourceHexView*>(b.board->GetHexById(hex.Id));
    EXPECT_EQ(land->land.numberText->GetText(), "9");
    EXPECT_EQ(land->land.numberText->GetColor(), (platform::ui::Color{0, 0, 0, 1}));
}

TEST(UIMapDisplayGame, AMapFromOutsideWithHolesIsDrawnAsFarAsItGoes)
{
    GameBoard b;
    Configured configured(b);
    auto& map = b.map;
    map->Hexes[6].TileConfigId = IdOf(60);     // no such tile configuration
    map->Hexes[7].Neighbors.fill(IdOf(61));    // neighbours that do not exist
    map->Hexes[7].PortConfigId = IdOf(62);     // a port of no configuration
    map->Hexes[7].AssignedNeighbor = IdOf(63); // serving a tile that does not exist
    map->Hexes[8].Position = {1e9f, -1e9f};    // far outside any grid
    map->Hexes[9].Id = map->Hexes[10].Id;      // two tiles of one id
    auto stray = std::make_shared<NodeModel>();
    stray->NodeCoordinate = std::make_shared<BuildingView::Corner>();
    stray->NodeCoordinate->AttachedNodes.push_back(IdOf(64)); // a corner that does not exist
    b.nodes.push_back(stray);
    b.nodes.push_back(nullptr);
    EXPECT_NO_THROW(b.Show());
    EXPECT_EQ(b.board->HexViews().size(), map->Hexes.size());

    // Pieces on places the board does not have, and of kinds it cannot stand on a corner, are left out.
    EXPECT_NO_THROW(b.board->PlaceBuilding(Piece(BuildingType::Village, IdOf(1), stray->NodeCoordinate)));
    EXPECT_NO_THROW(b.board->PlaceBuilding(Piece(BuildingType::Road, IdOf(2), b.NodeWithEdges()->NodeCoordinate)));
    EXPECT_NO_THROW(b.board->PlaceBuilding(Piece(BuildingType::Village, IdOf(3))));
    EXPECT_NO_THROW(b.board->PlaceRoad(Piece(BuildingType::Road, IdOf(4))));
    auto dangling = std::make_shared<RoadView::Edge>();
    dangling->Node1 = stray->NodeCoordinate;
    EXPECT_NO_THROW(b.board->PlaceBridge(Piece(BuildingType::Bridge, IdOf(5), nullptr, dangling)));
    EXPECT_NO_THROW(b.board->PreviewBuildings({nullptr}, Piece(BuildingType::Metropolis, {}), {}, true, false));
    EXPECT_TRUE(b.board->BuildingViews().empty());
    EXPECT_TRUE(b.board->RoadViews().empty());
    EXPECT_TRUE(b.board->BridgeViews().empty());
}

} // namespace
} // namespace gui::board::test
