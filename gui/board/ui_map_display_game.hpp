// The board of a running game: the tiles, a ring of water round the land, a spot on every corner and edge where
// something may stand, the placed pieces, raid and immunity markers, and the previews of places on offer. It
// decides nothing of the rules; the game screen tells it what to show. Every view comes from a pool.
#pragma once

#include "gui/board/bridge_view.hpp"
#include "gui/board/building_view.hpp"
#include "gui/board/hex_view_pool.hpp"
#include "gui/board/metropolis_view.hpp"
#include "gui/board/node_view.hpp"
#include "gui/board/road_background_view.hpp"
#include "gui/board/road_place_view.hpp"
#include "gui/board/tile_marker_view.hpp"
#include "gui/board/tile_preview.hpp"
#include "gui/board/ui_map_display.hpp"
#include "gui/board/ui_mock_water_hex_view.hpp"

#include <array>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace gui {
class UIAnimationProvider;
}

namespace gui::board {

using BuildingPool = SceneObjectPool<BuildingView>;

// The combined road and bridge offer of a set-up round.
struct UIRoadsAndBridgesModel
{
    std::vector<std::shared_ptr<RoadView::Edge>> AvailableRoads;
    BuildingModelPtr RoadModel;
    std::string RoadConfirmString;
    std::vector<std::shared_ptr<RoadView::Edge>> AvailableBridges;
    BuildingModelPtr BridgesModel;
    std::string BridgeConfirmString;
};

class UIMapDisplayGame final : public UIMapDisplay
{
  public:
    using Node = platform::ui::Node;
    using Corner = BuildingView::Corner;
    using Edge = RoadView::Edge;
    using CornerPtr = std::shared_ptr<Corner>;
    using EdgePtr = std::shared_ptr<Edge>;
    using TileClick = std::function<void(const contract::Guid&)>;

    // The containers, templates and pictures of the board's screen template.
    struct Parts
    {
        Node* housesContent = nullptr;
        Node* wallsContent = nullptr;
        Node* nodesContent = nullptr;
        Node* previewContent = nullptr;
        Node* previewRoadsContent = nullptr;
        Node* roadBackgroundsContent = nullptr;
        Node* roadPlacesContent = nullptr;
        Node* roadsContent = nullptr;
        Node* mockWaterHexesContent = nullptr;
        Node* mockWaterShoreContent = nullptr;
        Node* heatmapView = nullptr; // optional
        // The parent of every layer above, moved within the content so that the land sits at its centre: the
        // camera centres the content, whose size counts more rows than the tiles fill. Optional.
        Node* islandContent = nullptr;
        // The screen's density in dots per inch, which sets how far a tap on a spot may move; none: 2 units.
        std::function<float()> screenDpi;

        const Node* resourceHex = nullptr;
        const Node* randomHex = nullptr;
        const Node* seaHex = nullptr;
        const Node* seaPortHex = nullptr;
        const Node* mockWaterHex = nullptr;
        const Node* mockShoreHex = nullptr;
        const Node* village = nullptr;
        const Node* city = nullptr;
        const Node* wall = nullptr;
        const Node* metropolis = nullptr;
        const Node* road = nullptr;
        const Node* bridge = nullptr;
        const Node* roadBackground = nullptr;
        const Node* nodeSpot = nullptr;
        const Node* roadPlace = nullptr;
        const Node* raidPreview = nullptr;
        const Node* unraidPreview = nullptr;
        const Node* raid = nullptr;
        const Node* unraid = nullptr;

        std::array<platform::ui::SpriteId, 3> waterSprites{};
        std::vector<platform::ui::SpriteId> waterWaveSprites; // at least three
        platform::ui::SpriteId waterShoreSprite = platform::ui::NoSprite;
    };

    // Without an animation provider pieces and markers appear and go at once. The seed draws the waves.
    UIMapDisplayGame(Template t, Parts parts, UIAnimationProvider* animations = nullptr, std::uint32_t seed = 1);

    std::function<void(const CornerPtr&)> NodeClicked;
    std::function<void(const EdgePtr&)> RoadPlaceClicked;

    void Initialize() override;
    void Initialize(std::map<int, platform::ui::Color> tileTextColors) { tileTextColors_ = std::move(tileTextColors); }
    // Not on this board: std::logic_error.
    void GenerateNewMap(int width, int height) override;
    void UpdateView() override;
    void UpdateHex(const contract::Guid& id) override;
    void RevealHex(const contract::Guid& id);

    // --- spots
    void PlayerCanPlaceBuildings(bool isActive);
    NodeView* GetNodeViewByCoordinates(const CornerPtr& corner) const;
    bool HasBuilding(const CornerPtr& corner) const;

    // --- pieces
    void PlaceBuilding(const BuildingModelPtr& building);
    void RemoveBuilding(const contract::Guid& buildingId);
    void RemoveBuilding(const CornerPtr& nodeCoordinate, contract::BuildingType buildingType);
    void RazeCity(const BuildingModelPtr& buildingModel);
    void SetMetropolisCulture(const contract::Guid& buildingId, platform::ui::SpriteId sprite);
    void PlaceRoad(const BuildingModelPtr& roadModel) { PlaceEdgePiece(roadModel, false); }
    void PlaceBridge(const BuildingModelPtr& bridgeModel) { PlaceEdgePiece(bridgeModel, true); }
    // Takes the road (else the bridge) away with its background and gives the edge its spot back.
    void RemoveRoad(const contract::Guid& roadId);

    // --- previews
    void PreviewBuildings(const std::vector<CornerPtr>& availableHouses, const BuildingModelPtr& buildingModel,
                          const BuildingClick& onClick, bool isClearingNeeded, bool showTransparent);
    void PreviewBuilding(const CornerPtr& nodeCoordinate, const BuildingModelPtr& buildingModel,
                         const BuildingClick& onClick, bool isPreview, bool showTransparent);
    void PreviewRoads(const std::vector<EdgePtr>& roads, const BuildingModelPtr& roadModel,
                      const BuildingClick& onClick, bool isClearingNeeded, bool showTransparent)
    {
        PreviewEdges(roads, roadModel, onClick, isClearingNeeded, showTransparent, false);
    }
    void PreviewBridges(const std::vector<EdgePtr>& bridges, const BuildingModelPtr& bridgeModel,
                        const BuildingClick& onClick, bool isClearingNeeded, bool showTransparent)
    {
        PreviewEdges(bridges, bridgeModel, onClick, isClearingNeeded, showTransparent, true);
    }
    void PlacePreviewRoadsAndBridges(const UIRoadsAndBridgesModel& model, const BuildingClick& onClick);
    void RemovePreviews();
    void HideBuildingPreviews(const CornerPtr& exclude);
    void ShowBuildingPreviews(const CornerPtr& exclude);
    void HideRoadPreviews(const EdgePtr& exclude);
    void ShowRoadPreviews(const EdgePtr& exclude);
    void HideBuildings(const std::vector<CornerPtr>& coordinates);
    void HideRoads(const std::vector<EdgePtr>& coordinates) { HideEdgePieces(roadViews_, coordinates); }
    void HideBridges(const std::vector<EdgePtr>& coordinates) { HideEdgePieces(bridgeViews_, coordinates); }
    void ShowHidedBuildings();

    // --- heat map fades; the heat map's own points are its view's
    void ShowHeatMap();
    void HideHeatMap();

    // --- raids
    void PreviewRaids(const std::vector<contract::Guid>& availableHexes, const TileClick& onClick);
    void PreviewUnraids(const std::vector<contract::Guid>& raidedHexes, const TileClick& onClick);
    void HidePreviewRaids();
    void HidePreviewUnraids();
    void PlaceRaid(const contract::Guid& hexId, platform::ui::Color color);
    void PlaceUnraid(const contract::Guid& hexId);
    void RemoveRaid(const contract::Guid& hexId);
    void RemoveAllRaids();
    void RemoveAllUnraids();

    // --- what is on the board, for the screen and for tests
    const std::vector<NodeView*>& NodeViews() const { return nodeViews_; }
    const std::vector<RoadPlaceView*>& RoadPlaceViews() const { return roadPlaceViews_; }
    const std::map<contract::Guid, BuildingView*>& BuildingViews() const { return buildingViews_; }
    const std::vector<RoadView*>& RoadViews() const { return roadViews_; }
    const std::vector<RoadView*>& BridgeViews() const { return bridgeViews_; }
    const std::vector<RoadView*>& RoadBackgroundViews() const { return roadBackgroundsViews_; }
    const std::vector<BuildingView*>& PreviewBuildingViews() const { return previewBuildings_; }
    const std::vector<RoadView*>& RoadPreviews() const { return roadPreviews_; }
    const std::vector<RoadView*>& BridgePreviews() const { return bridgePreviews_; }
    const std::vector<RoadView*>& RoadBackgroundPreviews() const { return roadBackgroundPreviews_; }
    const std::vector<RaidPreview*>& RaidPreviews() const { return previewRaids_; }
    const std::vector<UnRaidPreview*>& UnraidPreviews() const { return previewUnraids_; }
    const std::map<contract::Guid, RaidView*>& Raids() const { return raids_; }
    const std::map<contract::Guid, UnraidView*>& Unraids() const { return unraids_; }
    const std::vector<UIBaseHexView*>& MockHexViews() const { return mockHexViews_; }
    bool IsBuildingPlacesActive() const { return isBuildingPlacesActive_; }
    // Where a view stands in the board's content (y up from its top-left corner), for pieces and markers.
    static platform::ui::Vec2 PositionIn(const Node& node, const Node& container);

  protected:
    void ReleaseHexes() override;
    void SetupNewHex(const HexModel& hex) override;
    void SetupHexView(UIBaseHexView& hexView) override;

  private:
    struct EdgeEnds
    {
        NodeView* start = nullptr;
        NodeView* end = nullptr;
    };

    void PlaceBuildingsBlocked(bool isActive);
    static void OpenForTaps(const Node& piece, bool open);
    void CentreTheIsland();
    void SetupNodes();
    void SetupRoadPlaces();
    void AddMockWaterTiles();
    void PlaceMockHex(HexViewPool& pool, UIHexViewType kind, const decltype(HexModel::Position)& position,
                      platform::ui::SpriteId sprite);
    // None for a kind that does not stand on a corner.
    BuildingPool* PoolOf(contract::BuildingType type);
    void ReleaseBuilding(BuildingView& view);
    void ReleaseEdgePieces(std::vector<RoadView*>& views, bool bridges);
    EdgeEnds EndsOf(const EdgePtr& edge) const;
    platform::ui::Vec2 SpotPosition(const NodeView& spot) const;
    void PlaceEdgePiece(const BuildingModelPtr& model, bool bridge);
    void CreateEdgePiece(const BuildingModelPtr& model, const EdgePtr& edge, EdgeEnds ends,
                         const BuildingClick& onClick, bool isPreview, bool showTransparent, bool bridge);
    void AddRoadPlace(const EdgePtr& edge, const NodeView& start, const NodeView& end);
    void PreviewEdges(const std::vector<EdgePtr>& edges, const BuildingModelPtr& model, const BuildingClick& onClick,
                      bool isClearingNeeded, bool showTransparent, bool bridges);
    void HideEdgePieces(const std::vector<RoadView*>& views, const std::vector<EdgePtr>& coordinates);
    void OnBuildingClicked(const BuildingModelPtr& model);
    void OnRoadClicked(const BuildingModelPtr& model);
    void Appear(Node& node);
    void ReturnRaid(RaidView* marker);

    Parts parts_;
    UIAnimationProvider* animations_;
    std::mt19937 random_;
    std::map<int, platform::ui::Color> tileTextColors_;
    bool initialized_ = false;

    HexViewPool hexPool_;
    HexViewPool mockWaterHexPool_;
    HexViewPool mockWaterShorePool_;
    BuildingPool villagePool_;
    BuildingPool cityPool_;
    BuildingPool wallPool_;
    BuildingPool metropolisPool_;
    SceneObjectPool<RoadView> roadPool_;
    SceneObjectPool<RoadView> bridgePool_;
    SceneObjectPool<RoadView> roadBackgroundPool_;
    SceneObjectPool<NodeView> nodeViewPool_;
    SceneObjectPool<RoadPlaceView> roadPlacePool_;
    SceneObjectPool<RaidPreview> raidPreviewPool_;
    SceneObjectPool<UnRaidPreview> unraidPreviewPool_;
    SceneObjectPool<RaidView> raidsPool_;
    SceneObjectPool<UnraidView> unraidsPool_;

    std::vector<UIBaseHexView*> mockHexViews_;
    std::vector<NodeView*> nodeViews_;
    std::vector<RoadPlaceView*> roadPlaceViews_;
    std::map<contract::Guid, BuildingView*> buildingViews_;
    std::vector<RoadView*> roadViews_;
    std::vector<RoadView*> bridgeViews_;
    std::vector<RoadView*> roadBackgroundsViews_;
    std::vector<BuildingView*> previewBuildings_;
    std::vector<RoadView*> roadPreviews_;
    std::vector<RoadView*> bridgePreviews_;
    std::vector<RoadView*> roadBackgroundPreviews_;
    std::vector<RaidPreview*> previewRaids_;
    std::vector<UnRaidPreview*> previewUnraids_;
    std::map<contract::Guid, RaidView*> raids_;
    std::map<contract::Guid, UnraidView*> unraids_;
    // Markers whose disappear animation runs: each goes back to its pool once, whoever removes it first.
    std::set<RaidView*> leavingRaids_;
    // Animation callbacks outliving the board find it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool isBuildingPlacesActive_ = false;
    bool isPlaceBuildingsBlocked_ = false;
    bool playerCanPlaceBuildings_ = false;
    bool hasHidedBuildings_ = false;
};

} // namespace gui::board
