#pragma once
// What the game screen's mediator asks of its view: the board's pieces, previews, markers and fog, the bubbles,
// the heat map with its legend and text, the card banners, and the events of the player's answers. The board's
// own operations that the mediator needs reach it through here, so the mediator talks to one object.
#include "contract/config/brimholt_config_types.hpp"
#include "gui/board/base_building_view.hpp"
#include "gui/board/camera/board_framing.hpp"
#include "gui/board/ui_game_screen_data.hpp"
#include "gui/board/ui_map_display_game.hpp"
#include "gui/framework/ui_view.hpp"
#include "platform/events/event.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gui::board {

using TileCallback = std::function<void(const contract::Guid&)>;
using Corner = BuildingView::Corner;
using Edge = RoadView::Edge;

class IUIGameScreenView : public virtual IUIView
{
  public:
    // --- the player's answers
    virtual platform::events::Event<const contract::Guid&>& HexClicked() = 0;
    virtual platform::events::Event<const BuildingModelPtr&>& BuildingPlacedConfirmed() = 0;
    virtual platform::events::Event<>& BuildingCanceled() = 0;
    virtual platform::events::Event<const contract::Guid&>& RaidPlaced() = 0;
    virtual platform::events::Event<>& RaidCanceled() = 0;
    virtual platform::events::Event<bool>& InputBlocked() = 0;
    virtual platform::events::Event<contract::DevCardActionType>& DevCardCanceled() = 0;
    // Taps on an empty corner or edge, or on a placed piece while placing is open.
    virtual platform::events::Event<const std::shared_ptr<Corner>&>& NodeClicked() = 0;
    virtual platform::events::Event<const std::shared_ptr<Edge>&>& RoadPlaceClicked() = 0;

    // --- what the camera moves and shakes
    virtual platform::ui::Node& BoardContent() = 0;
    virtual platform::ui::Node& BoardObject() = 0;
    // The bubbles' root, which the mediator moves to the popup layer so that they are drawn above the screens.
    virtual platform::ui::Node& BubbleRoot() = 0;
    // Where a corner's or a tile's view stands on the board, as the camera's auto focus takes it; none when the
    // board has no view for it.
    virtual std::optional<platform::ui::Vec2> CornerPosition(const Corner& corner) const = 0;
    virtual std::optional<platform::ui::Vec2> TilePosition(const contract::Guid& hexId) const = 0;
    // Fits the camera's viewport to the part of the screen the panels shown now leave free, once they are laid out,
    // then runs then (in that layout, the viewport laid out anew).
    virtual void MeasureFreeArea(std::function<void()> then) = 0;
    // Runs refit, the free area measured again, whenever the screen changes size; none: nothing runs.
    virtual void SetFreeAreaRefit(std::function<void()> refit) = 0;
    // The island whole: its land and its ports.
    virtual camera::BoardFraming IslandFraming() const = 0;
    // The places offered now (previews, heat-map points, tile markers) with the number tokens and ports of the tiles
    // they touch, the island whole, and the scale at which the places stand a finger apart.
    virtual camera::BoardFraming OfferFraming() const = 0;

    virtual void Initialize(const std::string& roadSprite, const std::string& bridgeSprite,
                            std::map<int, platform::ui::Color> tileTextColors) = 0;
    virtual void Setup(UIGameScreenData data) = 0;
    virtual const UIGameScreenData& Data() const = 0;

    // --- pieces
    virtual void PlaceBuilding(const BuildingModelPtr& building) = 0;
    virtual void SetMetropolisCulture(const contract::Guid& buildingId, contract::BrimholtCultureType culture) = 0;
    virtual void PlaceRoad(const BuildingModelPtr& road) = 0;
    virtual void PlaceBridge(const BuildingModelPtr& bridge) = 0;
    virtual void RemoveRoad(const contract::Guid& roadId) = 0;
    virtual void RemoveBuilding(const std::shared_ptr<Corner>& corner, contract::BuildingType type) = 0;
    virtual void RazeCity(const BuildingModelPtr& village) = 0;
    virtual void UpdateHex(const contract::Guid& hexId) = 0;
    virtual void RevealHex(const contract::Guid& hexId) = 0;
    virtual void PlayerCanPlaceBuildings(bool canPlace) = 0;

    // --- offers
    virtual void PlacePreviewRoadsAndBridges(const UIRoadsAndBridgesModel& model) = 0;
    virtual void PlacePreviewRoads(const std::vector<std::shared_ptr<Edge>>& roads, const BuildingModelPtr& model,
                                   const std::string& confirmMessage, bool isClearingNeeded, bool showTransparent) = 0;
    virtual void PlacePreviewBridges(const std::vector<std::shared_ptr<Edge>>& bridges, const BuildingModelPtr& model,
                                     const std::string& confirmMessage, bool isClearingNeeded,
                                     bool showTransparent) = 0;
    virtual void PlacePreviewBuildings(const std::vector<std::shared_ptr<Corner>>& houses,
                                       const BuildingModelPtr& model, bool isPlayerMoveRound,
                                       const std::string& confirmMessage, bool isClearingNeeded,
                                       bool showTransparent) = 0;
    virtual void RemovePreviews() = 0;
    virtual void SetHeatMapInfo(const std::string& info) = 0;
    virtual void HideBuildings(const std::vector<std::shared_ptr<Corner>>& corners) = 0;
    // Card choices: previews over pieces, tapped without a bubble, and the pieces hidden under them.
    virtual void PreviewPiecesForChoice(const std::vector<std::shared_ptr<Edge>>& edges, const BuildingModelPtr& model,
                                        const BuildingClick& onTap, bool isClearingNeeded, bool bridges) = 0;

    // --- raids and markers
    virtual void PlacePreviewRaids(const std::vector<contract::Guid>& hexes) = 0;
    virtual void ShowPlayerRaidedPlaces(const std::vector<contract::Guid>& hexes, TileCallback onConfirm,
                                        std::function<void()> onCancel) = 0;
    virtual void PlaceRaid(const contract::Guid& hexId, platform::ui::Color color) = 0;
    virtual void PlaceSiege(const contract::Guid& hexId, platform::ui::Color color) = 0;
    virtual void PlaceImmunity(const contract::Guid& hexId) = 0;
    virtual void RemoveRaid(const contract::Guid& hexId) = 0;
    virtual void RemoveAllRaids() = 0;
    // The tiles that carry a raid marker now.
    virtual std::vector<contract::Guid> RaidedTiles() const = 0;
    virtual void PlaceMerchant(const contract::Guid& hexId, platform::ui::Color color) = 0;

    // --- rounds and cards
    virtual void MyPlayerRoundStart(bool isPlayerMoveRound) = 0;
    virtual void MyPlayerRoundComplete() = 0;
    // onCancel runs when the choice's bubble is cancelled.
    virtual void SelectRaidByBishopDevCard(const std::vector<contract::Guid>& hexes, TileCallback onConfirm,
                                           std::function<void()> onCancel) = 0;
    // The cancel control of the choice ends it and raises DevCardCanceled(Merchant).
    virtual void ShowPlacesForMerchant(const std::vector<contract::Guid>& hexes, TileCallback onSelected) = 0;
    virtual void SelectSiegeDevCard(const std::vector<contract::Guid>& hexes, TileCallback onSelected,
                                    std::function<void()> onCancel) = 0;
    virtual void ShowDevCardInfo(contract::DevCardActionType type) = 0;
    virtual void HideDevCardInfo(contract::DevCardActionType type) = 0;
    virtual void HideAllDevCardInfos(bool forced) = 0;
    virtual void ShowDevCardInfoDiplomatFlow() = 0;
    // Closes what the card's choice shows on the board (banner, previews, bubble) without reporting a cancel.
    virtual void CloseDevCardChoice(contract::DevCardActionType type) = 0;
};

} // namespace gui::board
