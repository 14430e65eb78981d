/*
 * Runs the playing board: tiles, corner and edge spots, placed pieces and a ring of decorative
 * water. Initialize checks the template and fills the pools; after that UpdateView returns all
 * views and builds tiles, corner spots, edge spots and water in that order, each spot being placed
 * from what came before it. Whether spots and pieces take taps depends on two flags that
 * PlaceBuildingsBlocked combines. The heat map closes placing while it is shown and changes how
 * the tiles are drawn.
 */
#include "gui/board/ui_map_display_game.hpp"

#include "gui/board/touch_area.hpp"

#include "app/logging/log_utility.hpp"
#include "engine/core/board/hex_creation_extension.hpp"
#include "engine/core/board/map_model_extension.hpp"

#include <algorithm>
#include <stdexcept>

namespace gui::board {

namespace {

using Position = decltype(HexModel::Position);

bool Contains(const std::vector<Position>& positions, const Position& p)
{
    return std::find(positions.begin(), positions.end(), p) != positions.end();
}

// Takes an untyped pointer so that nodes and view templates of different classes can go through
// one list.
void Require(const void* part, const char* name)
{
    if (part == nullptr) {
        throw std::logic_error(std::string("The game board's template has no ") + name + ".");
    }
}

} // namespace

// The generator is seeded once and runs on from one rebuild to the next, so the waves are drawn
// anew each time.
UIMapDisplayGame::UIMapDisplayGame(Template t, Parts parts, UIAnimationProvider* animations, std::uint32_t seed)
    : UIMapDisplay(t), parts_(std::move(parts)), animations_(animations), random_(seed)
{
}

void UIMapDisplayGame::Initialize()
{
    const Parts& p = parts_;
    // Everything dereferenced further down is checked here before the first pool is touched, and
    // the first null in list order is the one named. The island container and the heat map are not
    // listed; they may be null and are tested where they are used.
    for (const auto& [part, name] : std::initializer_list<std::pair<const void*, const char*>>{
             {template_.hexesContent, "hexes container"},
             {template_.parking, "parking container"},
             {p.housesContent, "houses container"},
             {p.wallsContent, "walls container"},
             {p.nodesContent, "corner spots container"},
             {p.previewContent, "previews container"},
             {p.previewRoadsContent, "road previews container"},
             {p.roadBackgroundsContent, "road backgrounds container"},
             {p.roadPlacesContent, "edge spots container"},
             {p.roadsContent, "roads container"},
             {p.mockWaterHexesContent, "water ring container"},
             {p.mockWaterShoreContent, "shore container"},
             {p.resourceHex, "land tile"},
             {p.randomHex, "random tile"},
             {p.seaHex, "water tile"},
             {p.seaPortHex, "port tile"},
             {p.mockWaterHex, "water ring tile"},
             {p.mockShoreHex, "shore tile"},
             {p.village, "village"},
             {p.city, "city"},
             {p.wall, "wall"},
             {p.metropolis, "metropolis"},
             {p.road, "road"},
             {p.bridge, "bridge"},
             {p.roadBackground, "road background"},
             {p.nodeSpot, "corner spot"},
             {p.roadPlace, "edge spot"},
             {p.raidPreview, "raid preview"},
             {p.unraidPreview, "unraid preview"},
             {p.raid, "raid marker"},
             {p.unraid, "unraid marker"},
         }) {
        Require(part, name);
    }
    Node& parking = *template_.parking;
    hexPool_.Initialize(*template_.hexesContent);
    hexPool_.Setup(UIHexViewType::Resource, *p.resourceHex);
    hexPool_.Setup(UIHexViewType::Random, *p.randomHex);
    hexPool_.Setup(UIHexViewType::Sea, *p.seaHex);
    hexPool_.Setup(UIHexViewType::SeaPort, *p.seaPortHex);
    villagePool_.Initialize(*p.village, parking);
    cityPool_.Initialize(*p.city, parking);
    wallPool_.Initialize(*p.wall, parking);
    metropolisPool_.Initialize(*p.metropolis, parking);
    roadPool_.Initialize(*p.road, parking);
    bridgePool_.Initialize(*p.bridge, parking);
    roadBackgroundPool_.Initialize(*p.roadBackground, parking);
    raidPreviewPool_.Initialize(*p.raidPreview, parking);
    unraidPreviewPool_.Initialize(*p.unraidPreview, parking);
    raidsPool_.Initialize(*p.raid, parking);
    unraidsPool_.Initialize(*p.unraid, parking);
    // The density source is copied into the capture, so a pool can still call this after
    // Initialize has returned. Without a source the spot is left as it was cloned.
    const auto density = [dpi = p.screenDpi](UIPlaceView& spot) {
        if (dpi) {
            spot.SetScreenDpi(dpi);
            spot.OnEnable();
        }
    };
    nodeViewPool_.Initialize(*p.nodeSpot, *p.nodesContent, density);
    roadPlacePool_.Initialize(*p.roadPlace, *p.roadPlacesContent, density);
    mockWaterHexPool_.Initialize(*p.mockWaterHexesContent);
    mockWaterHexPool_.Setup(UIHexViewType::MockWater, *p.mockWaterHex);
    mockWaterShorePool_.Initialize(*p.mockWaterShoreContent);
    mockWaterShorePool_.Setup(UIHexViewType::MockShore, *p.mockShoreHex);
    // Set last, so an exception above leaves the board marked as unusable and UpdateView refuses
    // to run.
    initialized_ = true;
}

void UIMapDisplayGame::GenerateNewMap(int /*width*/, int /*height*/)
{
    // The base version would generate a grid; this board gets its map only through SetupMapData.
    throw std::logic_error("The method or operation is not implemented.");
}

void UIMapDisplayGame::UpdateView()
{
    if (!initialized_) {
        throw std::logic_error("The game board is used before Initialize.");
    }
    // The board's own views go back to their pools before the base class replaces the tiles.
    // Placed pieces are not put back by the steps below, so the caller has to place them again
    // after a rebuild.
    for (auto* spot : nodeViews_) {
        nodeViewPool_.Release(*spot);
    }
    nodeViews_.clear();
    for (auto* spot : roadPlaceViews_) {
        roadPlacePool_.Release(*spot);
    }
    roadPlaceViews_.clear();
    ReleaseEdgePieces(roadViews_, false);
    ReleaseEdgePieces(bridgeViews_, true);
    for (auto* background : roadBackgroundsViews_) {
        roadBackgroundPool_.Release(*background);
    }
    roadBackgroundsViews_.clear();
    for (auto& [id, view] : buildingViews_) {
        ReleaseBuilding(*view);
    }
    buildingViews_.clear();
    RemovePreviews();
    // Releases the old tiles and sets up the new ones. SetupNodes reads the positions of these
    // tile views, and SetupRoadPlaces reads the corner spots made by SetupNodes, so the three must
    // keep this order.
    UIMapDisplay::UpdateView();
    CentreTheIsland();
    SetupNodes();
    SetupRoadPlaces();
    AddMockWaterTiles();
}

void UIMapDisplayGame::CentreTheIsland()
{
    Node* island = parts_.islandContent;
    if (island == nullptr || template_.mainContent == nullptr) {
        return;
    }
    // Clears the shift of the former map first, so an empty map or one without usable tiles ends
    // up unshifted.
    island->SetAnchoredPosition({0, 0});
    if (!mapData_.Map) {
        return;
    }
    // The land alone, which a player sees as the island; the sea and port tiles round it lie on the open sea.
    const auto& hexes = mapData_.Map->Hexes;
    // A map of sea and ports alone has no island, so all its tiles are then counted.
    const bool hasLand =
        std::any_of(hexes.begin(), hexes.end(), [](const HexModel& h) { return !h.IsWater && !h.HasPort(); });
    constexpr float MaxExtent = 4096; // grid units, as the content's size counts them
    platform::ui::Vec2 low{}, high{};
    bool any = false;
    for (const auto& hex : hexes) {
        // Skips positions outside the grid, so one stray tile cannot drag the middle away: -1 and
        // 4096 are left out, 0 and 4095 count.
        if ((hasLand && (hex.IsWater || hex.HasPort())) || !(hex.Position.x >= 0 && hex.Position.x < MaxExtent) ||
            !(hex.Position.y >= 0 && hex.Position.y < MaxExtent)) {
            continue;
        }
        const platform::ui::Vec2 p = template_.layout.HexPosition(hex);
        // The first counted tile sets both corners of the box; starting from zero would always
        // pull the origin into it.
        low = any ? platform::ui::Vec2{std::min(low.x, p.x), std::min(low.y, p.y)} : p;
        high = any ? platform::ui::Vec2{std::max(high.x, p.x), std::max(high.y, p.y)} : p;
        any = true;
    }
    if (!any) {
        return;
    }
    // Every tile is as large as the next, so the middle of the tiles' centres is the middle of what they draw.
    // Tile positions run down from the content's top-left corner; anchored positions run up from its centre.
    const platform::ui::Vec2 size = template_.mainContent->Transform().sizeDelta;
    // For a content of 1000 x 800 and tile centres from (200, 100) to (600, 500), x is 500 - 400 =
    // 100 and y is 300 - 400 = -100. The island moves 100 right and 100 down, which brings its
    // middle to the content's.
    island->SetAnchoredPosition({size.x * 0.5f - (low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f - size.y * 0.5f});
}

void UIMapDisplayGame::ReleaseHexes()
{
    for (auto* view : hexViews_) {
        hexPool_.Release(*view);
    }
    hexViews_.clear();
    // Both kinds of decorative tile share one list, so the view's kind decides which pool it
    // returns to.
    for (auto* view : mockHexViews_) {
        (view->HexType() == UIHexViewType::MockShore ? mockWaterShorePool_ : mockWaterHexPool_).Release(*view);
    }
    mockHexViews_.clear();
}

void UIMapDisplayGame::SetupNewHex(const HexModel& hex)
{
    // Water is tested first, so a tile marked as water is shown as sea even if it has a port.
    const UIHexViewType kind =
        hex.IsWater ? UIHexViewType::Sea : (hex.HasPort() ? UIHexViewType::SeaPort : UIHexViewType::Resource);
    UIBaseHexView& view = hexPool_.Get(kind);
    Place(view, hex);
    // The id comes from the view at the time of the tap rather than from the capture, so the
    // callback holds no tile of its own.
    view.SetupViewData(hex, [this](const contract::Guid& id) { OnHexClick(id); });
    SetupHexView(view);
    hexViews_.push_back(&view);
}

void UIMapDisplayGame::SetupHexView(UIBaseHexView& hexView)
{
    const int number = hexView.AssignedDiceNumber();
    // Zero means the tile has no number, so there is no text to colour.
    if (number == 0) {
        return;
    }
    auto it = tileTextColors_.find(number);
    if (it == tileTextColors_.end()) {
        // The entry under 0 is the default colour: a tile numbered 8 takes it when the table has
        // no entry for 8. With neither entry the text colour stays as it is.
        it = tileTextColors_.find(0);
    }
    if (it != tileTextColors_.end()) {
        hexView.SetTextColor(it->second);
    }
}

void UIMapDisplayGame::UpdateHex(const contract::Guid& id)
{
    const auto [view, hex] = FindForUpdate(id);
    if (view && hex) {
        view->SetupViewData(*hex, [this](const contract::Guid& tapped) { OnHexClick(tapped); });
        // The colour is picked again, as the tile may now report another number.
        SetupHexView(*view);
    }
}

void UIMapDisplayGame::RevealHex(const contract::Guid& id)
{
    const auto [view, hex] = FindForUpdate(id);
    if (view && hex) {
        // Must precede RevealHex: the base view sees the tile it already shows and keeps the fog
        // overlay, which RevealHex can then fade.
        view->SetupViewData(*hex, [this](const contract::Guid& tapped) { OnHexClick(tapped); });
        view->RevealHex();
    }
}

platform::ui::Vec2 UIMapDisplayGame::PositionIn(const Node& node, const Node& container)
{
    // Each step: the object's pivot from its parent's pivot, from anchors, the parent's size and its own offset.
    platform::ui::Vec2 p{};
    // Walks up the parents and sums the offsets, ignoring scale and rotation. A node that is not
    // under the container is measured up to its root without an error.
    for (const Node* n = &node; n && n != &container; n = n->Parent()) {
        const Node* parent = n->Parent();
        const auto& t = n->Transform();
        // A direct child of the container adds only its own offset, so the result can serve as the
        // anchored position of another node anchored like that child.
        if (parent == &container || parent == nullptr) {
            p = p + t.anchoredPosition;
            break;
        }
        const auto& pt = parent->Transform();
        const platform::ui::Vec2 anchor = (t.anchorMin + t.anchorMax) * 0.5f;
        // With a parent of 100 x 100 and pivot (0.5, 0.5), an anchor at (0.5, 1) and no offset
        // give (0, 50). If the parent sits at (300, -200), the sum is (300, -150).
        p = p + (anchor - pt.pivot) * pt.sizeDelta + t.anchoredPosition;
    }
    return p;
}

void UIMapDisplayGame::SetupNodes()
{
    if (!mapData_.Nodes) {
        return;
    }
    for (const auto& node : *mapData_.Nodes) {
        if (!node || !node->NodeCoordinate) {
            continue;
        }
        const auto& attached = node->NodeCoordinate->AttachedHexes;
        // One tile is enough to place the corner, so the first entry with an id is taken.
        const auto first = std::find_if(attached.begin(), attached.end(),
                                        [](const auto& entry) { return entry.second != contract::Guid{}; });
        UIBaseHexView* hexView = first == attached.end() ? nullptr : GetHexById(first->second);
        if (hexView == nullptr) {
            continue;
        }
        // The view was found by the id in this very list, so the search always hits and its result
        // is read without a check.
        const auto direction = std::find_if(attached.begin(), attached.end(), [&](const auto& entry) {
                                   return entry.second == hexView->Id();
                               })->first;
        Node* anchor = hexView->NodePosition(direction);
        if (anchor == nullptr) {
            continue;
        }
        NodeView& spot = nodeViewPool_.Get();
        spot.Owner().SetParent(*parts_.nodesContent, false);
        // The position is measured in the tiles' container but used in the spots' container, so
        // the two must coincide on the screen.
        spot.Owner().SetAnchoredPosition(PositionIn(*anchor, *template_.hexesContent));
        // NodeClicked is read at the time of the tap, so it can be assigned or replaced after the
        // spots are made.
        spot.Setup(node, [this](const CornerPtr& corner) {
            if (NodeClicked) {
                NodeClicked(corner);
            }
        });
        nodeViews_.push_back(&spot);
    }
}

void UIMapDisplayGame::SetupRoadPlaces()
{
    for (const NodeView* spot : nodeViews_) {
        // A corner of weight 0 gets no edge spot, whichever end of the edge it is.
        if (spot->NodeModel()->Weight == 0) {
            continue;
        }
        for (const auto& otherId : spot->NodeModel()->NodeCoordinate->AttachedNodes) {
            const auto other = std::find_if(nodeViews_.begin(), nodeViews_.end(),
                                            [&](const NodeView* v) { return v->NodeModel()->Id == otherId; });
            // A neighbour without a spot of its own is skipped too, since the edge's direction is
            // taken from both spots.
            if (other == nodeViews_.end() || (*other)->NodeModel()->Weight == 0) {
                continue;
            }
            auto edge = std::make_shared<Edge>();
            edge->Node1 = spot->NodeModel()->NodeCoordinate;
            edge->Node2 = (*other)->NodeModel()->NodeCoordinate;
            AddRoadPlace(edge, *spot, **other);
        }
    }
}

void UIMapDisplayGame::AddRoadPlace(const EdgePtr& edge, const NodeView& start, const NodeView& end)
{
    // Two corners that list each other offer their edge twice, once from each end; the comparison
    // lets only the first become a spot.
    const bool known = std::any_of(roadPlaceViews_.begin(), roadPlaceViews_.end(),
                                   [&](const RoadPlaceView* v) { return SameEdge(v->Coordinate(), edge); });
    if (known) {
        return;
    }
    RoadPlaceView& place = roadPlacePool_.Get();
    place.Owner().SetParent(*parts_.roadPlacesContent, false);
    place.Setup(edge, [this](const EdgePtr& tapped) {
        if (RoadPlaceClicked) {
            RoadPlaceClicked(tapped);
        }
    });
    const auto from = SpotPosition(start);
    place.Owner().SetAnchoredPosition(from);
    // The spot sits on the start corner and is turned towards the end; unlike a road it is not
    // stretched, so its length stays the template's.
    place.Owner().SetRotation(EdgeStretch::Between(from, SpotPosition(end)).rotation);
    roadPlaceViews_.push_back(&place);
}

platform::ui::Vec2 UIMapDisplayGame::SpotPosition(const NodeView& spot) const
{
    // Given in the corner spots' container and used unchanged for the edge spots, so both
    // containers need the same origin.
    return spot.Owner().Transform().anchoredPosition;
}

void UIMapDisplayGame::AddMockWaterTiles()
{
    if (!mapData_.Map) {
        return;
    }
    const auto& map = *mapData_.Map;
    // A position with no tile counts as water, but a port tile does not. The first ring accepts
    // ports by its own test, while the outer two use this one and leave them out.
    const auto waterAt = [&](const Position& p) {
        const HexModel* hex = BrimholtGameplay::Board::MapModelExtension::HexByCoordinates(map, p);
        return hex == nullptr || hex->IsWater;
    };
    std::array<std::vector<Position>, 3> rings;
    for (const auto& hex : map.Hexes) {
        if (hex.IsWater || hex.HasPort()) {
            continue;
        }
        // Each land tile gets a shore tile at its own position.
        PlaceMockHex(mockWaterShorePool_, UIHexViewType::MockShore, hex.Position, parts_.waterShoreSprite);
        for (const auto& n : BrimholtGameplay::Board::HexCreationExtension::GetNeighborCoordinates(hex.Position)) {
            const HexModel* tile = BrimholtGameplay::Board::MapModelExtension::HexByCoordinates(map, n);
            if ((tile == nullptr || tile->IsWater || tile->HasPort()) && !Contains(rings[0], n)) {
                rings[0].push_back(n);
            }
        }
    }
    // Each ring grows from the one before it. With six neighbours to a tile, a lone land tile on
    // an otherwise empty map gets rings of 6, 12 and 18.
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        for (const auto& p : rings[ring - 1]) {
            for (const auto& n : BrimholtGameplay::Board::HexCreationExtension::GetNeighborCoordinates(p)) {
                bool inner = false;
                // The ring being filled is searched as well, because neighbouring tiles of the
                // inner ring reach the same position and would add it twice.
                for (std::size_t r = 0; r <= ring; ++r) {
                    inner = inner || Contains(rings[r], n);
                }
                if (!inner && waterAt(n)) {
                    rings[ring].push_back(n);
                }
            }
        }
    }
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        for (const auto& p : rings[ring]) {
            // Indexed by ring, so the list needs an entry for each of the three rings.
            PlaceMockHex(mockWaterHexPool_, UIHexViewType::MockWater, p, parts_.waterSprites[ring]);
            // PlaceMockHex has just appended this view, so the last element is the one placed. A
            // view of another class simply gets no wave.
            auto* water = dynamic_cast<UIMockWaterHexView*>(mockHexViews_.back());
            if (water == nullptr) {
                continue;
            }
            const float r = std::uniform_real_distribution<float>(0, 1)(random_);
            const int index = std::uniform_int_distribution<int>(0, 2)(random_);
            // About nine tiles in ten pass the first test. An index beyond the list also means no
            // wave: with two sprites, index 2 gives none, which leaves waves on about six in ten.
            const bool hasWave = r > 0.1f && static_cast<std::size_t>(index) < parts_.waterWaveSprites.size();
            // The empty sprite is set too, so a reused view does not keep its former wave.
            water->SetWaveSprite(
                hasWave ? parts_.waterWaveSprites[static_cast<std::size_t>(index)] : platform::ui::NoSprite, random_);
        }
    }
}

void UIMapDisplayGame::PlaceMockHex(HexViewPool& pool, UIHexViewType kind, const Position& position,
                                    platform::ui::SpriteId sprite)
{
    UIBaseHexView& view = pool.Get(kind);
    // These tiles have no model behind them, so they are laid out from the bare grid position and
    // get no tap callback here.
    view.SetupPositionAndSize(template_.layout.childSize, template_.layout.GridPosition(position));
    view.SetBackgroundImage(sprite);
    mockHexViews_.push_back(&view);
}

void UIMapDisplayGame::PlayerCanPlaceBuildings(bool isActive)
{
    playerCanPlaceBuildings_ = isActive;
    // Passes the stored flag back in, only to work out the combined state again and apply it.
    PlaceBuildingsBlocked(isPlaceBuildingsBlocked_);
}

void UIMapDisplayGame::PlaceBuildingsBlocked(bool isActive)
{
    isPlaceBuildingsBlocked_ = isActive;
    // True opens placing here, and both flags must be true: if either is false, the spots are
    // hidden and the pieces ignore taps.
    isBuildingPlacesActive_ = isActive && playerCanPlaceBuildings_;
    // Before Initialize the containers may be null, so only the flags are kept.
    if (initialized_) {
        parts_.nodesContent->SetActive(isBuildingPlacesActive_);
        parts_.roadPlacesContent->SetActive(isBuildingPlacesActive_);
    }
    // Placed pieces take taps only while placing is open; closed, a press on one reaches the tile beneath.
    for (const auto& [id, view] : buildingViews_) {
        OpenForTaps(view->Owner(), isBuildingPlacesActive_);
    }
    for (const auto* views : {&roadViews_, &bridgeViews_}) {
        for (const auto* view : *views) {
            OpenForTaps(view->Owner(), isBuildingPlacesActive_);
        }
    }
}

void UIMapDisplayGame::OpenForTaps(const Node& piece, bool open)
{
    // The area is looked for on the piece and its direct children; a piece without one is left
    // unchanged.
    if (auto* area = TouchAreaOf(piece)) {
        area->enabled = open;
    }
}

NodeView* UIMapDisplayGame::GetNodeViewByCoordinates(const CornerPtr& corner) const
{
    const auto it = std::find_if(nodeViews_.begin(), nodeViews_.end(), [&](const NodeView* v) {
        // Compares the coordinates rather than pointers, so the caller's corner need not be the
        // object held by the spot.
        return BrimholtGameplay::Models::Coordinates::SameCorner(v->NodeModel()->NodeCoordinate, corner);
    });
    return it == nodeViews_.end() ? nullptr : *it;
}

void UIMapDisplayGame::ShowHeatMap()
{
    // Closes the spots and stops placed pieces from taking taps while the heat map is up.
    PlaceBuildingsBlocked(false);
    if (parts_.heatmapView) {
        parts_.heatmapView->SetActive(true);
    }
    const auto* map = MapModel();
    for (auto* view : hexViews_) {
        view->SetFade(true);
        const HexModel* tile = nullptr;
        if (map) {
            const auto it = std::find_if(map->Hexes.begin(), map->Hexes.end(),
                                         [&](const HexModel& h) { return h.Id == view->Id(); });
            tile = it == map->Hexes.end() ? nullptr : &*it;
        }
        // Set for every tile, so a view whose tile is not found or not disabled also loses an
        // earlier mark.
        view->SetDisable(tile && tile->IsDisabledOnInitial);
    }
}

void UIMapDisplayGame::HideHeatMap()
{
    // Sets the flag to true whatever it was before the heat map; the spots still appear only if
    // the player may place buildings.
    PlaceBuildingsBlocked(true);
    if (parts_.heatmapView) {
        parts_.heatmapView->SetActive(false);
    }
    for (auto* view : hexViews_) {
        view->SetFade(false);
        view->SetDisable(false);
    }
}

} // namespace gui::board
