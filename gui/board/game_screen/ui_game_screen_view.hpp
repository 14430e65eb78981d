/*
 * Declares the view as one class behind the IUIGameScreenView interface. Simple board changes go
 * straight through to the board owned by scene_, while answers leave through events that the
 * accessors hand out by reference. Views are cloned from a template, and a clone takes over only
 * the base part and the shared look; its scene, data and events start fresh. The scene therefore
 * has to exist before any call that reaches the board, the merchant or the board's content.
 */
#pragma once
// The in-game board screen's view: the board in a pannable viewport, the bubbles in which the player confirms a
// placement, a raid, a siege or the removal of a raid, the road-or-bridge bubble, the backdrop behind a placement
// bubble, the heat map with its legend and text for the set-up rounds, and the banners of the cards that ask for
// a choice on the map. It turns a tap on a preview into a bubble and a bubble's answer into one of its events.
#include "gui/board/board_templates.hpp"
#include "gui/board/game_board_scene.hpp"
#include "gui/board/game_screen/heatmap_view.hpp"
#include "gui/board/game_screen/ui_choose_road_or_bridge_popup.hpp"
#include "gui/board/game_screen/ui_confirm_building_popup_view.hpp"
#include "gui/board/game_screen/ui_confirmation_raid_popup_view.hpp"
#include "gui/board/game_screen/ui_game_screen_types.hpp"
#include "gui/board/game_screen/ui_game_screen_view_interface.hpp"
#include "gui/board/game_screen/ui_heat_map_panel.hpp"
#include "gui/board/hex_tile_placer.hpp"
#include "gui/framework/view_registry.hpp"
#include "gui/framework/widget_spec.hpp"

#include <memory>
#include <set>

namespace gui::board {

// What the view's board is made from: the board templates and look, the pictures, the screen's density.
struct GameScreenLook
{
    // A plain pointer that the look does not own: it starts as null, and whoever sets it must keep
    // the registry alive while it is in use.
    platform::ui::TemplateRegistry* registry = nullptr;
    BoardLook board;
    SpriteResolver sprites;
    // Like the other std::function fields this starts empty, and calling an empty one throws
    // std::bad_function_call.
    std::function<float()> screenDpi;
    // The heat map's colour scale, lowest weight first.
    std::vector<platform::ui::Color> heatColors;
    // BuildTemplate calls this for the button labels, so it must be set before the template is
    // built. The words are fixed in that template: a later change of the function's answers does
    // not reach labels already made.
    std::function<std::string(const std::string&)> gameString;

    // Nothing applies these colours by itself: heatColors stays empty until it is assigned.
    static std::vector<platform::ui::Color> DefaultHeatColors();
};

// The virtual base keeps a single IUIGameScreenView part in the object even if a further base
// should bring in the same interface virtually.
class UIGameScreenView final : public UIScreenView, public virtual IUIGameScreenView
{
  public:
    // The look is shared and const, so all views made from one template read the same data and
    // none can change it for the others.
    UIGameScreenView(UIAnimationProvider& animations, std::shared_ptr<const GameScreenLook> look)
        : UIScreenView(animations), look_(std::move(look))
    {
    }
    // Written out because scene_ is a unique_ptr, which would make the implicit copy constructor
    // deleted. Members not named here take their defaults: scene_, heatmap_ and legend_ are null
    // in the copy, so it never points at the board of the view it came from. A new member that
    // clones must keep has to be added here.
    UIGameScreenView(const UIGameScreenView& other) : UIScreenView(other), look_(other.look_) {}

    static std::unique_ptr<platform::ui::Node> BuildTemplate(UIAnimationProvider& animations,
                                                             std::shared_ptr<const GameScreenLook> look);
    // Goes through the copy constructor, so the result has no scene yet and still needs its
    // initialization.
    std::unique_ptr<platform::ui::Component> Clone() const override
    {
        return std::make_unique<UIGameScreenView>(*this);
    }

    // One of two overloads with this name: this one takes nothing, the other takes the piece
    // pictures and the text colours.
    void Initialize() override;

    // The accessors return the member events themselves, so a subscription belongs to this one
    // view. Handlers attached to a template are not found on its clones, and a reference must not
    // outlive the view.
    platform::events::Event<const contract::Guid&>& HexClicked() override { return hexClicked_; }
    platform::events::Event<const BuildingModelPtr&>& BuildingPlacedConfirmed() override { return confirmed_; }
    platform::events::Event<>& BuildingCanceled() override { return canceled_; }
    platform::events::Event<const contract::Guid&>& RaidPlaced() override { return raidPlaced_; }
    platform::events::Event<>& RaidCanceled() override { return raidCanceled_; }
    platform::events::Event<bool>& InputBlocked() override { return inputBlocked_; }
    platform::events::Event<contract::DevCardActionType>& DevCardCanceled() override { return devCardCanceled_; }
    platform::events::Event<const std::shared_ptr<Corner>&>& NodeClicked() override { return nodeClicked_; }
    platform::events::Event<const std::shared_ptr<Edge>&>& RoadPlaceClicked() override { return roadPlaceClicked_; }

    // Needs scene_, unlike the two node lookups below it, which ask for a part of the template.
    platform::ui::Node& BoardContent() override { return scene_->Content(); }
    // The shaker contains the free area as a child, so moving this node carries the measured area
    // along with it.
    platform::ui::Node& BoardObject() override { return Part(GameScreenWidget::Shaker); }
    // Asked for by the view manager as soon as the view is made, before Initialize.
    platform::ui::Node& BubbleRoot() override { return Part(GameScreenWidget::BubbleLayer); }
    // The result can be empty, so a caller has to test it before reading a position; the same
    // holds for a tile.
    std::optional<platform::ui::Vec2> CornerPosition(const Corner& corner) const override;
    std::optional<platform::ui::Vec2> TilePosition(const contract::Guid& hexId) const override;
    // The answer comes through the callback and not as a return value, so work that depends on the
    // measured area belongs in it.
    void MeasureFreeArea(std::function<void()> then) override;
    void SetFreeAreaRefit(std::function<void()> refit) override;
    camera::BoardFraming IslandFraming() const override;
    camera::BoardFraming OfferFraming() const override;

    // The pictures arrive as strings while the road-or-bridge bubble takes sprite ids; Sprite
    // converts from one to the other.
    void Initialize(const std::string& roadSprite, const std::string& bridgeSprite,
                    std::map<int, platform::ui::Color> tileTextColors) override;
    void Setup(UIGameScreenData data) override;
    // Gives a reference to the stored data, not a snapshot: a caller that needs the old values
    // after a change must copy them.
    const UIGameScreenData& Data() const override { return _data; }

    // This and the other one-line board calls only forward. Board() dereferences scene_ without a
    // test, so they are valid only once the scene exists.
    void PlaceBuilding(const BuildingModelPtr& building) override { Board().PlaceBuilding(building); }
    void SetMetropolisCulture(const contract::Guid& buildingId, contract::BrimholtCultureType culture) override;
    void PlaceRoad(const BuildingModelPtr& road) override { Board().PlaceRoad(road); }
    void PlaceBridge(const BuildingModelPtr& bridge) override { Board().PlaceBridge(bridge); }
    void RemoveRoad(const contract::Guid& roadId) override { Board().RemoveRoad(roadId); }
    void RemoveBuilding(const std::shared_ptr<Corner>& corner, contract::BuildingType type) override
    {
        Board().RemoveBuilding(corner, type);
    }
    void RazeCity(const BuildingModelPtr& village) override { Board().RazeCity(village); }
    void UpdateHex(const contract::Guid& hexId) override { Board().UpdateHex(hexId); }
    void RevealHex(const contract::Guid& hexId) override { Board().RevealHex(hexId); }
    void PlayerCanPlaceBuildings(bool canPlace) override { Board().PlayerCanPlaceBuildings(canPlace); }

    void PlacePreviewRoadsAndBridges(const UIRoadsAndBridgesModel& model) override;
    void PlacePreviewRoads(const std::vector<std::shared_ptr<Edge>>& roads, const BuildingModelPtr& model,
                           const std::string& confirmMessage, bool isClearingNeeded, bool showTransparent) override;
    void PlacePreviewBridges(const std::vector<std::shared_ptr<Edge>>& bridges, const BuildingModelPtr& model,
                             const std::string& confirmMessage, bool isClearingNeeded, bool showTransparent) override;
    void PlacePreviewBuildings(const std::vector<std::shared_ptr<Corner>>& houses, const BuildingModelPtr& model,
                               bool isPlayerMoveRound, const std::string& confirmMessage, bool isClearingNeeded,
                               bool showTransparent) override;
    void RemovePreviews() override;
    void SetHeatMapInfo(const std::string& info) override;
    void HideBuildings(const std::vector<std::shared_ptr<Corner>>& corners) override { Board().HideBuildings(corners); }
    void PreviewPiecesForChoice(const std::vector<std::shared_ptr<Edge>>& edges, const BuildingModelPtr& model,
                                const BuildingClick& onTap, bool isClearingNeeded, bool bridges) override;

    void PlacePreviewRaids(const std::vector<contract::Guid>& hexes) override;
    void ShowPlayerRaidedPlaces(const std::vector<contract::Guid>& hexes, TileCallback onConfirm,
                                std::function<void()> onCancel) override;
    void PlaceRaid(const contract::Guid& hexId, platform::ui::Color color) override;
    void PlaceSiege(const contract::Guid& hexId, platform::ui::Color color) override;
    void PlaceImmunity(const contract::Guid& hexId) override;
    void RemoveRaid(const contract::Guid& hexId) override { Board().RemoveRaid(hexId); }
    void RemoveAllRaids() override { Board().RemoveAllRaids(); }
    std::vector<contract::Guid> RaidedTiles() const override;
    void PlaceMerchant(const contract::Guid& hexId, platform::ui::Color color) override;

    // Only stores the flag; previews and bubbles already on the screen are not touched by this
    // call.
    void MyPlayerRoundStart(bool isPlayerMoveRound) override { _isPlayerMoveRound = isPlayerMoveRound; }
    void MyPlayerRoundComplete() override;
    void SelectRaidByBishopDevCard(const std::vector<contract::Guid>& hexes, TileCallback onConfirm,
                                   std::function<void()> onCancel) override;
    void ShowPlacesForMerchant(const std::vector<contract::Guid>& hexes, TileCallback onSelected) override;
    void CloseDevCardChoice(contract::DevCardActionType type) override;
    void SelectSiegeDevCard(const std::vector<contract::Guid>& hexes, TileCallback onSelected,
                            std::function<void()> onCancel) override;
    void ShowDevCardInfo(contract::DevCardActionType type) override;
    void HideDevCardInfo(contract::DevCardActionType type) override;
    void HideAllDevCardInfos(bool forced) override;
    void ShowDevCardInfoDiplomatFlow() override;

    // The controls of the screen.
    void HidePreviewRaid(bool force);
    void HidePreviewUnraid(bool force);
    void OnCancelSelectRaidByBishopDevCard();

    // For tests and the screen's own parts.
    UIMapDisplayGame& Board() const { return scene_->Board(); }
    // These accessors are const yet return references that allow changes, because neither the
    // unique_ptr nor the raw pointer passes constness on to its target. A const view still gives
    // full access to its board, merchant and heat map.
    MerchantPlacer& Merchant() const { return scene_->Merchant(); }
    // Valid only after heatmap_ has been set, as it is null in a new or cloned view.
    HeatmapView& Heatmap() const { return *heatmap_; }
    UIConfirmBuildingPopupView& ConfirmBubble() const;
    UIChooseRoadOrBridgePopup& RoadOrBridgeBubble() const;
    // Meant for the ids ConfirmRaid, ConfirmUnraid, ConfirmSiege and ConfirmMerchant, the parts on
    // which the template puts this component.
    UIConfirmationRaidPopupView& RaidBubble(GameScreenWidget which) const;
    platform::ui::Node& Part(GameScreenWidget id) const;
    bool IsPlayerMoveRound() const { return _isPlayerMoveRound; }
    const std::set<contract::DevCardActionType>& ShownBanners() const { return banners_; }

  private:
    void PlaceBuildingPreview(const BuildingModelPtr& model);
    void PlaceRoadOrBridgePreview(const BuildingModelPtr& model);
    void OnBuildingConfirmed(const BuildingModelPtr& model);
    void OnBuildingCanceled(const BuildingModelPtr& model);
    void ShowHeatMap(const BuildingModelPtr& model, const std::vector<std::shared_ptr<Corner>>& houses);
    // Takes the list by reference, so the nodes of several corners can be gathered in one place.
    void AddCornerPlace(const std::shared_ptr<Corner>& corner, std::vector<platform::ui::NodeRef>& place) const;
    // The list has the form that the bubbles' Setup takes and hands on to BubbleAnchor::Follow.
    std::vector<platform::ui::NodeRef> PlaceOf(const BuildingModelPtr& model) const;
    std::vector<platform::ui::NodeRef> TilePlace(const contract::Guid& hexId) const;
    void ShowPlaceRaidConfirmation(const contract::Guid& hexId, UIConfirmationRaidPopupView& bubble,
                                   TileCallback onRaid, std::function<void()> onCancel);
    void ShowPlaceUnraidConfirmation(const contract::Guid& hexId, TileCallback onConfirm,
                                     std::function<void()> onCancel);
    // What a bubble keeps clear of: the places still offered; a tile's bubble, which stands over the land, the
    // tiles' numbers and the ports as well.
    struct OfferedPlace;
    // The places offered now and shown.
    std::vector<OfferedPlace> OfferedPlaces() const;
    std::vector<platform::ui::NodeRef> BubbleAvoids() const;
    std::vector<platform::ui::NodeRef> BoardMarks() const;
    void KeepBubbleClear(platform::ui::Node& bubble, bool ofMarks = false);
    void ShowBackdrop(std::vector<platform::ui::NodeRef> place);
    void HideBackdrop();
    void RaiseBubbles();
    void ShowBanner();
    void OnCardCanceled(contract::DevCardActionType type);
    platform::ui::SpriteId Sprite(const std::string& address) const;

    std::shared_ptr<const GameScreenLook> look_;
    // Sole owner of the board scene: references obtained from Board(), Merchant() or
    // BoardContent() must not be kept beyond the life of this view.
    std::unique_ptr<GameBoardScene> scene_;
    // This and the legend below are plain pointers that own nothing: the view never deletes them,
    // and both are null until set.
    HeatmapView* heatmap_ = nullptr;
    UIHeatMapPanel* legend_ = nullptr;
    std::shared_ptr<ITileConfirmation> merchantConfirmation_;
    UIGameScreenData _data;
    bool _isPlayerMoveRound = false;
    // Keyed by building type, so a road and a bridge offered together can each have their own
    // text.
    std::map<contract::BuildingType, std::string> _confirmMessages;
    // Being optional, it can tell that no offer is stored apart from an offer that is stored but
    // holds no places.
    std::optional<UIRoadsAndBridgesModel> _initialRoadsAndBridges;
    // A set holds each card type once and sorts by enum value, so it cannot tell which came first.
    // The vector beside it can keep a sequence, and the two have to be changed together.
    std::set<contract::DevCardActionType> banners_;
    std::vector<contract::DevCardActionType> bannerOrder_;
    std::string heatMapInfo_;
    // Members are destroyed in reverse order of declaration, so these subscriptions go before
    // scene_ does. Moving the list above scene_ would turn that order round.
    platform::events::SubscriptionList clicks_;
    platform::events::Event<const contract::Guid&> hexClicked_;
    platform::events::Event<const BuildingModelPtr&> confirmed_;
    platform::events::Event<> canceled_;
    platform::events::Event<const contract::Guid&> raidPlaced_;
    platform::events::Event<> raidCanceled_;
    platform::events::Event<bool> inputBlocked_;
    platform::events::Event<contract::DevCardActionType> devCardCanceled_;
    platform::events::Event<const std::shared_ptr<Corner>&> nodeClicked_;
    platform::events::Event<const std::shared_ptr<Edge>&> roadPlaceClicked_;
};

// Registers the game screen with its view built from the look; its services come from the container
// (GameScreenServicesFrom). The composition root calls it once, with the view registry of the screens.
void RegisterGameScreen(ViewRegistry& registry, UIAnimationProvider& animations,
                        std::shared_ptr<const GameScreenLook> look);

} // namespace gui::board
