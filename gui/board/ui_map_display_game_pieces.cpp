// The game board's pieces, previews and raid markers.
#include "gui/board/ui_map_display_game.hpp"

#include "gui/board/touch_area.hpp"

#include "app/logging/log_utility.hpp"
#include "gui/framework/animation/ui_animation_provider.hpp"

#include <algorithm>

namespace gui::board {

namespace {

using BrimholtGameplay::Models::Coordinates::SameCorner;
using BrimholtGameplay::Models::Coordinates::SameEdge;

// Sets a whole list of views active or inactive in one call. The pointers are not checked, so a
// list must hold live views.
template <typename T> void Show(const std::vector<T*>& views, bool active)
{
    for (auto* view : views) {
        view->Owner().SetActive(active);
    }
}

} // namespace

// The switch ties each corner piece to the pool it is taken from and given back to. Any other
// type, such as a piece that stands on an edge, logs a warning and gives null, so a caller placing
// something new has to test the result.
BuildingPool* UIMapDisplayGame::PoolOf(contract::BuildingType type)
{
    switch (type) {
    case contract::BuildingType::Village:
        return &villagePool_;
    case contract::BuildingType::City:
        return &cityPool_;
    case contract::BuildingType::CityWall:
        return &wallPool_;
    case contract::BuildingType::Metropolis:
        return &metropolisPool_;
    default:
        app::LogUtility::LogWarning(
            "Building type " + std::to_string(static_cast<int>(type)) + " does not stand on a corner", "Board");
        return nullptr;
    }
}

// Only hands the view back to its pool. Taking it out of buildingViews_ or previewBuildings_ is
// left to the caller, or the board would go on using a view the pool may give out again.
void UIMapDisplayGame::ReleaseBuilding(BuildingView& view)
{
    // Views are only ever taken from the pool of their model's type.
    PoolOf(view.BuildingType())->Release(view);
}

// Placed and offered pieces share the same two pools, and the list does not tell which one its
// views came from. The flag must therefore match the list: true for bridges, false for roads.
void UIMapDisplayGame::ReleaseEdgePieces(std::vector<RoadView*>& views, bool bridges)
{
    for (auto* view : views) {
        (bridges ? bridgePool_ : roadPool_).Release(*view);
    }
    views.clear();
}

void UIMapDisplayGame::Appear(Node& node)
{
    // Without a ready provider the node simply stays as its setup left it, so callers need no
    // check of their own.
    if (animations_ && animations_->IsInitialized()) {
        animations_->ShowBuilding(&node);
    }
}

// Looks at placed pieces alone, not at previews. City walls count too, and so do pieces that are
// hidden for the moment. The map is keyed by id, so finding a corner means a scan.
bool UIMapDisplayGame::HasBuilding(const CornerPtr& corner) const
{
    return std::any_of(buildingViews_.begin(), buildingViews_.end(), [&](const auto& entry) {
        return entry.second->BuildingModel() && SameCorner(entry.second->BuildingModel()->NodeCoordinate, corner);
    });
}

// Puts a piece on its corner. Spot and pool are looked up before anything is removed, so a piece
// that cannot stand here leaves the board as it was.
void UIMapDisplayGame::PlaceBuilding(const BuildingModelPtr& building)
{
    if (!building) {
        return;
    }
    NodeView* spot = GetNodeViewByCoordinates(building->NodeCoordinate);
    BuildingPool* pool = spot ? PoolOf(building->BuildingType) : nullptr;
    if (pool == nullptr) {
        return;
    }
    const auto type = building->BuildingType;
    // An upgrade carries its own id, so the piece beneath has to be found by corner and type. A
    // city takes away the village on its corner, a metropolis takes away the city; a village or a
    // wall removes nothing this way, which lets a wall stand beside its city.
    if (type == contract::BuildingType::City || type == contract::BuildingType::Metropolis) {
        const auto upgraded =
            type == contract::BuildingType::City ? contract::BuildingType::Village : contract::BuildingType::City;
        RemoveBuilding(building->NodeCoordinate, upgraded);
    }
    // The same piece placed again replaces its view rather than leaving the old one on the board.
    RemoveBuilding(building->Id);
    // Taken after the removals, so a view of the same kind that was just released is free to be
    // used again.
    BuildingView& view = pool->Get();
    view.Owner().SetParent(type == contract::BuildingType::CityWall ? *parts_.wallsContent : *parts_.housesContent,
                           false);
    buildingViews_[building->Id] = &view;
    // The two closing flags are isPreview and showTransparent: a placed piece is neither. A tap
    // comes back through OnBuildingClicked.
    view.Setup(
        building, building->NodeCoordinate, SpotPosition(*spot),
        [this](const BuildingModelPtr& model) { OnBuildingClicked(model); }, false, false);
    OpenForTaps(view.Owner(), isBuildingPlacesActive_);
    Appear(view.Owner());
    // The piece now covers the corner, so the spot goes inactive and the piece itself passes on
    // taps for that corner.
    spot->SetActive(false);
}

// An unknown id does nothing, which PlaceBuilding relies on when it clears a piece that may not be
// there yet.
void UIMapDisplayGame::RemoveBuilding(const contract::Guid& buildingId)
{
    const auto it = buildingViews_.find(buildingId);
    if (it == buildingViews_.end()) {
        return;
    }
    BuildingView* view = it->second;
    buildingViews_.erase(it);
    ReleaseBuilding(*view);
}

void UIMapDisplayGame::RemoveBuilding(const CornerPtr& nodeCoordinate, contract::BuildingType buildingType)
{
    for (const auto& [id, view] : buildingViews_) {
        const auto& model = view->BuildingModel();
        if (model && model->BuildingType == buildingType && SameCorner(view->Coordinates(), nodeCoordinate)) {
            // The removal erases the entry the loop stands on, so the loop must end here. At most
            // one piece is removed per call.
            RemoveBuilding(model->Id);
            return;
        }
    }
}

// The piece keeps its id while its model now describes what should stand there. The old view is
// dropped by id and a new one is built from the pool for the model's present type.
void UIMapDisplayGame::RazeCity(const BuildingModelPtr& buildingModel)
{
    if (buildingModel) {
        RemoveBuilding(buildingModel->Id);
        PlaceBuilding(buildingModel);
    }
}

void UIMapDisplayGame::SetMetropolisCulture(const contract::Guid& buildingId, platform::ui::SpriteId sprite)
{
    const auto it = buildingViews_.find(buildingId);
    if (it == buildingViews_.end()) {
        return;
    }
    // The map holds plain building views, so the cast picks out the metropolis; for another kind
    // of piece the call does nothing.
    if (auto* metropolis = dynamic_cast<MetropolisView*>(it->second)) {
        metropolis->ShowCulture(sprite);
    }
}

// Either end may be null when the edge is null or its corner has no spot on this board. Callers
// must test both before going on.
UIMapDisplayGame::EdgeEnds UIMapDisplayGame::EndsOf(const EdgePtr& edge) const
{
    if (!edge) {
        return {};
    }
    return {GetNodeViewByCoordinates(edge->Node1), GetNodeViewByCoordinates(edge->Node2)};
}

// Shared by placed and offered roads and bridges. Both ends must be non-null, as they are
// dereferenced at once. Each call takes two views, the piece and its background, and files them in
// matching lists, so whoever removes one has to remove the other.
void UIMapDisplayGame::CreateEdgePiece(const BuildingModelPtr& model, const EdgePtr& edge, EdgeEnds ends,
                                       const BuildingClick& onClick, bool isPreview, bool showTransparent, bool bridge)
{
    const auto start = SpotPosition(*ends.start);
    const auto end = SpotPosition(*ends.end);
    RoadView& background = roadBackgroundPool_.Get();
    background.Owner().SetParent(*parts_.roadBackgroundsContent, false);
    background.Setup(model, edge, start, end, onClick, isPreview, showTransparent);
    RoadView& piece = (bridge ? bridgePool_ : roadPool_).Get();
    // The list chosen here decides the lifetime: preview lists are emptied by RemovePreviews,
    // while the board's lists keep a piece until it is removed by id. Backgrounds share one layer
    // in both cases.
    if (isPreview) {
        piece.Owner().SetParent(*parts_.previewRoadsContent, false);
        (bridge ? bridgePreviews_ : roadPreviews_).push_back(&piece);
        roadBackgroundPreviews_.push_back(&background);
    } else {
        piece.Owner().SetParent(*parts_.roadsContent, false);
        (bridge ? bridgeViews_ : roadViews_).push_back(&piece);
        roadBackgroundsViews_.push_back(&background);
    }
    piece.Setup(model, edge, start, end, onClick, isPreview, showTransparent);
    // An offered piece can be tapped at all times, a placed one only while building places are
    // active.
    OpenForTaps(piece.Owner(), isPreview || isBuildingPlacesActive_);
}

void UIMapDisplayGame::PlaceEdgePiece(const BuildingModelPtr& model, bool bridge)
{
    if (!model) {
        return;
    }
    const EdgeEnds ends = EndsOf(model->RoadCoordinate);
    if (ends.start == nullptr || ends.end == nullptr) {
        return;
    }
    CreateEdgePiece(
        model, model->RoadCoordinate, ends, [this](const BuildingModelPtr& tapped) { OnRoadClicked(tapped); }, false,
        false, bridge);
    // A taken edge no longer offers its own spot; RemoveRoad creates a new one. An edge that had
    // no spot is fine, and the piece stands all the same.
    const auto spot = std::find_if(roadPlaceViews_.begin(), roadPlaceViews_.end(), [&](const RoadPlaceView* v) {
        return SameEdge(v->Coordinate(), model->RoadCoordinate);
    });
    if (spot != roadPlaceViews_.end()) {
        roadPlacePool_.Release(**spot);
        roadPlaceViews_.erase(spot);
    }
}

// Roads are searched first, and bridges only if no road has the id. The background is then found
// by edge rather than by id.
void UIMapDisplayGame::RemoveRoad(const contract::Guid& roadId)
{
    const auto take = [&](std::vector<RoadView*>& views, SceneObjectPool<RoadView>& pool) -> EdgePtr {
        const auto it = std::find_if(views.begin(), views.end(), [&](const RoadView* v) { return v->Id() == roadId; });
        if (it == views.end()) {
            return nullptr;
        }
        // The edge is copied out before the view is released, because the background and the new
        // spot are both looked up by it afterwards.
        EdgePtr edge = (*it)->Coordinates();
        pool.Release(**it);
        views.erase(it);
        return edge;
    };
    EdgePtr edge = take(roadViews_, roadPool_);
    if (!edge) {
        edge = take(bridgeViews_, bridgePool_);
    }
    if (!edge) {
        return;
    }
    const auto background = std::find_if(roadBackgroundsViews_.begin(), roadBackgroundsViews_.end(),
                                         [&](const RoadView* v) { return SameEdge(v->Coordinates(), edge); });
    if (background != roadBackgroundsViews_.end()) {
        roadBackgroundPool_.Release(**background);
        roadBackgroundsViews_.erase(background);
    }
    // The edge is free again: it gets its spot back, as a redraw would give it.
    const EdgeEnds ends = EndsOf(edge);
    // The spot returns only if both corners are on the board and neither has weight 0. With
    // weights 3 and 0, for example, the edge stays without one.
    if (ends.start && ends.end && ends.start->NodeModel()->Weight != 0 && ends.end->NodeModel()->Weight != 0) {
        auto freed = std::make_shared<Edge>();
        freed->Node1 = ends.start->NodeModel()->NodeCoordinate;
        freed->Node2 = ends.end->NodeModel()->NodeCoordinate;
        AddRoadPlace(freed, *ends.start, *ends.end);
    }
}

// A placed piece answers for the inactive spot under it: the tap is reported as a click on its
// corner, and is dropped while building places are inactive or nobody listens.
void UIMapDisplayGame::OnBuildingClicked(const BuildingModelPtr& model)
{
    if (isBuildingPlacesActive_ && NodeClicked && model) {
        NodeClicked(model->NodeCoordinate);
    }
}

void UIMapDisplayGame::OnRoadClicked(const BuildingModelPtr& model)
{
    if (isBuildingPlacesActive_ && RoadPlaceClicked && model) {
        RoadPlaceClicked(model->RoadCoordinate);
    }
}

// --- previews

void UIMapDisplayGame::PreviewBuildings(const std::vector<CornerPtr>& availableHouses,
                                        const BuildingModelPtr& buildingModel, const BuildingClick& onClick,
                                        bool isClearingNeeded, bool showTransparent)
{
    if (isClearingNeeded) {
        RemovePreviews();
    }
    // Must follow the clearing, since RemovePreviews ends by passing true here. In the other order
    // the places would be opened again while the offer is showing.
    PlaceBuildingsBlocked(false);
    for (const auto& corner : availableHouses) {
        PreviewBuilding(corner, buildingModel, onClick, true, showTransparent);
    }
}

void UIMapDisplayGame::PreviewBuilding(const CornerPtr& nodeCoordinate, const BuildingModelPtr& buildingModel,
                                       const BuildingClick& onClick, bool isPreview, bool showTransparent)
{
    NodeView* spot = GetNodeViewByCoordinates(nodeCoordinate);
    BuildingPool* pool = spot && buildingModel ? PoolOf(buildingModel->BuildingType) : nullptr;
    if (pool == nullptr) {
        return;
    }
    BuildingView& view = pool->Get();
    view.Owner().SetParent(*parts_.previewContent, false);
    // Every view made here is listed as a preview, even with isPreview false, so RemovePreviews
    // takes it away. Unlike PlaceBuilding, this leaves the spot and the placed pieces untouched,
    // so a city can be offered over a standing village.
    previewBuildings_.push_back(&view);
    view.Setup(buildingModel, nodeCoordinate, SpotPosition(*spot), onClick, isPreview, showTransparent);
}

void UIMapDisplayGame::PreviewEdges(const std::vector<EdgePtr>& edges, const BuildingModelPtr& model,
                                    const BuildingClick& onClick, bool isClearingNeeded, bool showTransparent,
                                    bool bridges)
{
    if (isClearingNeeded) {
        RemovePreviews();
    }
    PlaceBuildingsBlocked(false);
    for (const auto& edge : edges) {
        const EdgeEnds ends = EndsOf(edge);
        // An edge with an end off the board is skipped and the rest are still offered.
        if (ends.start && ends.end) {
            CreateEdgePiece(model, edge, ends, onClick, true, showTransparent, bridges);
        }
    }
}

// An edge open to both kinds is offered as a bridge only, so two previews never lie on one edge.
// With roads A, B, C and bridges B, D, the roads shown are A and C and the bridges B and D.
void UIMapDisplayGame::PlacePreviewRoadsAndBridges(const UIRoadsAndBridgesModel& model, const BuildingClick& onClick)
{
    RemovePreviews();
    std::vector<EdgePtr> roads;
    for (const auto& road : model.AvailableRoads) {
        const bool alsoBridge = std::any_of(model.AvailableBridges.begin(), model.AvailableBridges.end(),
                                            [&](const EdgePtr& bridge) { return SameEdge(road, bridge); });
        if (!alsoBridge) {
            roads.push_back(road);
        }
    }
    // Both calls pass false for clearing, as the board was cleared above; clearing in the second
    // would wipe out the roads just offered.
    PreviewRoads(roads, model.RoadModel, onClick, false, false);
    PreviewBridges(model.AvailableBridges, model.BridgesModel, onClick, false, false);
}

// Ends an offer of buildings, roads or bridges and brings back pieces hidden for it. A preview
// call that clears therefore also undoes earlier hiding, so hide pieces after that call, not
// before. Raid and unraid previews are not touched.
void UIMapDisplayGame::RemovePreviews()
{
    ShowHidedBuildings();
    ReleaseEdgePieces(roadPreviews_, false);
    ReleaseEdgePieces(bridgePreviews_, true);
    for (auto* background : roadBackgroundPreviews_) {
        roadBackgroundPool_.Release(*background);
    }
    roadBackgroundPreviews_.clear();
    for (auto* view : previewBuildings_) {
        ReleaseBuilding(*view);
    }
    previewBuildings_.clear();
    PlaceBuildingsBlocked(true);
}

// Leaves one corner's preview in view with its preview state off and hides the others. All stay in
// the list, so ShowBuildingPreviews can undo this and RemovePreviews still releases them.
void UIMapDisplayGame::HideBuildingPreviews(const CornerPtr& exclude)
{
    for (auto* view : previewBuildings_) {
        if (SameCorner(view->Coordinates(), exclude)) {
            view->DisablePreview();
        } else {
            view->Owner().SetActive(false);
        }
    }
}

void UIMapDisplayGame::ShowBuildingPreviews(const CornerPtr& exclude)
{
    for (auto* view : previewBuildings_) {
        if (SameCorner(view->Coordinates(), exclude)) {
            view->EnablePreview();
        }
        view->Owner().SetActive(true);
    }
}

void UIMapDisplayGame::HideRoadPreviews(const EdgePtr& exclude)
{
    // Backgrounds are walked along with the pieces, so a road and what lies under it change
    // together.
    for (auto* list : {&roadPreviews_, &bridgePreviews_, &roadBackgroundPreviews_}) {
        for (auto* view : *list) {
            if (SameEdge(view->Coordinates(), exclude)) {
                view->DisablePreview();
            } else {
                view->Owner().SetActive(false);
            }
        }
    }
}

void UIMapDisplayGame::ShowRoadPreviews(const EdgePtr& exclude)
{
    for (auto* list : {&roadPreviews_, &bridgePreviews_, &roadBackgroundPreviews_}) {
        for (auto* view : *list) {
            if (SameEdge(view->Coordinates(), exclude)) {
                view->EnablePreview();
            }
            view->Owner().SetActive(true);
        }
    }
}

void UIMapDisplayGame::HideBuildings(const std::vector<CornerPtr>& coordinates)
{
    for (const auto& [id, view] : buildingViews_) {
        if (std::any_of(coordinates.begin(), coordinates.end(),
                        [&](const CornerPtr& c) { return SameCorner(view->Coordinates(), c); })) {
            view->Owner().SetActive(false);
        }
    }
    // One flag serves buildings, roads and bridges, so a single ShowHidedBuildings restores all
    // three. It is set even when no coordinate matched, which costs only a needless pass later.
    hasHidedBuildings_ = true;
}

void UIMapDisplayGame::HideEdgePieces(const std::vector<RoadView*>& views, const std::vector<EdgePtr>& coordinates)
{
    for (auto* view : views) {
        if (std::any_of(coordinates.begin(), coordinates.end(),
                        [&](const EdgePtr& e) { return SameEdge(view->Coordinates(), e); })) {
            view->Owner().SetActive(false);
        }
    }
    hasHidedBuildings_ = true;
}

void UIMapDisplayGame::ShowHidedBuildings()
{
    if (!hasHidedBuildings_) {
        return;
    }
    hasHidedBuildings_ = false;
    // Which views were hidden is not recorded, so every placed piece is made active. Previews are
    // not in these lists and keep their state.
    for (const auto& [id, view] : buildingViews_) {
        view->Owner().SetActive(true);
    }
    Show(roadViews_, true);
    Show(bridgeViews_, true);
}

// --- raids

void UIMapDisplayGame::PreviewRaids(const std::vector<contract::Guid>& availableHexes, const TileClick& onClick)
{
    PlaceBuildingsBlocked(false);
    for (const auto& id : availableHexes) {
        if (UIBaseHexView* hex = GetHexById(id)) {
            RaidPreview& preview = raidPreviewPool_.Get();
            preview.Owner().SetParent(*parts_.previewContent, false);
            previewRaids_.push_back(&preview);
            preview.Setup(id, hex->Owner().Transform().anchoredPosition, onClick);
        }
    }
}

void UIMapDisplayGame::PreviewUnraids(const std::vector<contract::Guid>& raidedHexes, const TileClick& onClick)
{
    PlaceBuildingsBlocked(false);
    for (const auto& id : raidedHexes) {
        if (UIBaseHexView* hex = GetHexById(id)) {
            UnRaidPreview& preview = unraidPreviewPool_.Get();
            preview.Owner().SetParent(*parts_.previewContent, false);
            previewUnraids_.push_back(&preview);
            preview.Setup(id, hex->Owner().Transform().anchoredPosition, onClick);
        }
    }
}

void UIMapDisplayGame::HidePreviewRaids()
{
    for (auto* preview : previewRaids_) {
        raidPreviewPool_.Release(*preview);
    }
    previewRaids_.clear();
}

void UIMapDisplayGame::HidePreviewUnraids()
{
    for (auto* preview : previewUnraids_) {
        unraidPreviewPool_.Release(*preview);
    }
    previewUnraids_.clear();
}

void UIMapDisplayGame::PlaceRaid(const contract::Guid& hexId, platform::ui::Color color)
{
    UIBaseHexView* hex = GetHexById(hexId);
    if (hex == nullptr) {
        return;
    }
    // A marker still standing on the tile goes back before the new one takes its place; one that is leaving
    // goes back when its animation ends.
    if (const auto it = raids_.find(hexId); it != raids_.end() && !leavingRaids_.contains(it->second)) {
        raidsPool_.Release(*it->second);
    }
    RaidView& marker = raidsPool_.Get();
    // The marker hangs on the tile's own holder where it has one, otherwise on the tile itself.
    marker.Setup(color, hex->RaidHolder() ? *hex->RaidHolder() : hex->Owner());
    Appear(marker.Owner());
    // If the old marker is still leaving, this overwrites its entry, and from then on only
    // leavingRaids_ knows it.
    raids_[hexId] = &marker;
}

void UIMapDisplayGame::PlaceUnraid(const contract::Guid& hexId)
{
    UIBaseHexView* hex = GetHexById(hexId);
    if (hex == nullptr) {
        return;
    }
    // Unraid markers have no leaving state, so the old one can go back to the pool at once.
    if (const auto it = unraids_.find(hexId); it != unraids_.end()) {
        unraidsPool_.Release(*it->second);
    }
    UnraidView& marker = unraidsPool_.Get();
    marker.Setup(hex->RaidHolder() ? *hex->RaidHolder() : hex->Owner());
    unraids_[hexId] = &marker;
}

void UIMapDisplayGame::ReturnRaid(RaidView* marker)
{
    leavingRaids_.erase(marker);
    raidsPool_.Release(*marker);
}

void UIMapDisplayGame::RemoveRaid(const contract::Guid& hexId)
{
    const auto it = raids_.find(hexId);
    // A marker already leaving is left alone, so a repeated call does not start a second
    // animation.
    if (it == raids_.end() || leavingRaids_.contains(it->second)) {
        return;
    }
    RaidView* marker = it->second;
    // Must come before done can run, since done ignores a marker that is not in this set; without
    // it nothing would be released.
    leavingRaids_.insert(marker);
    // The tile id is captured by value because the callback may run long after the caller's
    // reference is gone.
    const auto done = [this, life = std::weak_ptr<bool>(alive_), marker, hexId] {
        // The life check stands first: once the board is gone, leavingRaids_ may not be read. The
        // second test covers a marker that RemoveAllRaids has already returned.
        if (life.expired() || !leavingRaids_.contains(marker)) {
            return;
        }
        ReturnRaid(marker);
        // The tile may have a new marker by now. If A is leaving and PlaceRaid puts B on the same
        // tile, the entry holds B when A's animation ends, so it stays.
        if (const auto entry = raids_.find(hexId); entry != raids_.end() && entry->second == marker) {
            raids_.erase(entry);
        }
    };
    if (animations_ && animations_->IsInitialized()) {
        animations_->HideBuilding(&marker->Owner(), done);
    } else {
        done();
    }
}

void UIMapDisplayGame::RemoveAllRaids()
{
    for (const auto& [id, marker] : raids_) {
        // A leaving marker may still be listed here as well. It is skipped and released by the
        // loop below, which also reaches those whose entry a newer marker took over, so each goes
        // back exactly once.
        if (!leavingRaids_.contains(marker)) {
            raidsPool_.Release(*marker);
        }
    }
    raids_.clear();
    for (auto* marker : leavingRaids_) {
        raidsPool_.Release(*marker);
    }
    leavingRaids_.clear();
}

void UIMapDisplayGame::RemoveAllUnraids()
{
    for (const auto& [id, marker] : unraids_) {
        unraidsPool_.Release(*marker);
    }
    unraids_.clear();
}

} // namespace gui::board
