// The game screen view's behaviour: set-up, offers, bubbles, raids, banners and the end of my round.
#include "gui/board/camera/board_pan.hpp"
#include "gui/board/game_screen/ui_game_screen_view.hpp"
#include "gui/board/hex_tile_placer.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

#include <algorithm>

namespace gui::board {

namespace {

using platform::ui::Node;
using platform::ui::NodeRef;
using platform::ui::Vec2;
using T = GameScreenWidget;
using contract::BuildingType;
using contract::DevCardActionType;

// Splits the pieces by the coordinate they use: roads and bridges lie on an edge (RoadCoordinate),
// and every other type is placed by its NodeCoordinate. A new edge piece has to be named here, or
// the previews and bubbles will look for it on a corner.
bool IsCornerPiece(BuildingType type)
{
    return type != BuildingType::Road && type != BuildingType::Bridge;
}

// Decides whether ShowBanner shows the cancel button. A type listed here needs to be in HasBanner
// too, because ShowBanner only sees types that passed that check.
bool HasCancel(DevCardActionType type)
{
    return type == DevCardActionType::Vandal || type == DevCardActionType::Diplomat || type == DevCardActionType::Raze;
}

// Gate for both ShowDevCardInfo and HideDevCardInfo. A type that fails it, such as Merchant, never
// enters bannerOrder_, and hiding it does nothing.
bool HasBanner(DevCardActionType type)
{
    switch (type) {
    case DevCardActionType::Medicine:
    case DevCardActionType::Road:
    case DevCardActionType::Bishop:
    case DevCardActionType::Vandal:
    case DevCardActionType::Diplomat:
    case DevCardActionType::Raze:
    case DevCardActionType::Siege:
        return true;
    default:
        return false;
    }
}

// The merchant's tile bubble, as the merchant placer asks for it.
class MerchantConfirmation final : public ITileConfirmation
{
  public:
    // The bubble is held by reference, so this object must not be used after the bubble is gone.
    MerchantConfirmation(UIConfirmationRaidPopupView& bubble,
                         std::function<std::vector<NodeRef>(const contract::Guid&)> place,
                         std::function<void(const contract::Guid&)> keepClear)
        : bubble_(bubble), place_(std::move(place)), keepClear_(std::move(keepClear))
    {
    }
    void Setup(const contract::Guid& hexId, Vec2, std::function<void()> onConfirm,
               std::function<void()> onCancel) override
    {
        // The bubble reports the tile id on confirm, but the placer's callback takes no argument,
        // so a lambda drops the id. The tile's place comes from the hex id, not from the position
        // passed in.
        bubble_.Setup(
            hexId, place_(hexId), [onConfirm = std::move(onConfirm)](const contract::Guid&) { onConfirm(); },
            std::move(onCancel));
        keepClear_(hexId);
    }
    void Show() override
    {
        // Over the popups opened before it, under those opened after.
        if (auto* layer = bubble_.Owner().Parent()) {
            layer->SetAsLastSibling();
        }
        bubble_.Show();
    }
    void Hide(bool) override { bubble_.Hide(); }

  private:
    UIConfirmationRaidPopupView& bubble_;
    std::function<std::vector<NodeRef>(const contract::Guid&)> place_;
    std::function<void(const contract::Guid&)> keepClear_;
};

} // namespace

// Looks the node up through the WidgetIds component, which must sit on this view's owner before
// any other method here runs.
Node& UIGameScreenView::Part(T id) const
{
    return Owner().GetComponent<WidgetIds<T>>()->Node(id);
}

UIConfirmBuildingPopupView& UIGameScreenView::ConfirmBubble() const
{
    return *Part(T::ConfirmBuilding).GetComponent<UIConfirmBuildingPopupView>();
}

UIChooseRoadOrBridgePopup& UIGameScreenView::RoadOrBridgeBubble() const
{
    return *Part(T::ChooseRoadOrBridge).GetComponent<UIChooseRoadOrBridgePopup>();
}

UIConfirmationRaidPopupView& UIGameScreenView::RaidBubble(T which) const
{
    return *Part(which).GetComponent<UIConfirmationRaidPopupView>();
}

// Falls back to NoSprite when no sprite loader is set or the address is empty, so callers can pass
// an optional address without checking it.
platform::ui::SpriteId UIGameScreenView::Sprite(const std::string& address) const
{
    return look_->sprites && !address.empty() ? look_->sprites(address) : platform::ui::NoSprite;
}

// Builds the scene and wires it up once the widgets exist. The order matters: the scene comes
// before the board, heat map and merchant taken from it, and the heat map before the legend that
// copies its colours.
void UIGameScreenView::Initialize()
{
    UIScreenView::Initialize();
    // The view manager has moved the bubble layer to its popup layer by now, keeping the rectangle and scale of a
    // view not yet laid out; it covers that layer whole, unscaled.
    Node& bubbles = Part(T::BubbleLayer);
    bubbles.Stretch();
    bubbles.SetScale({1, 1});
    scene_ = std::make_unique<GameBoardScene>(Part(T::FreeArea), *look_->registry, look_->board, look_->sprites,
                                              &Animations(), 1, look_->screenDpi);
    // The camera moves and scales the board about the viewport's centre.
    Node& content = scene_->Content();
    content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content.EditTransform().pivot = {0.5f, 0.5f};
    Part(T::Viewport).GetComponent<camera::BoardPan>()->content = content.Ref();

    auto& board = Board();
    board.Initialize();
    board.NodeClicked = [this](const std::shared_ptr<Corner>& c) { nodeClicked_.Raise(c); };
    board.RoadPlaceClicked = [this](const std::shared_ptr<Edge>& e) { roadPlaceClicked_.Raise(e); };
    // The look's own colours win; an empty list selects the default gradient.
    heatmap_ = &scene_->Heatmap().AddComponent<HeatmapView>(
        look_->heatColors.empty() ? GameScreenLook::DefaultHeatColors() : look_->heatColors);
    HideBackdrop();
    ConfirmBubble().Hide();
    for (const T id : {T::ConfirmRaid, T::ConfirmUnraid, T::ConfirmSiege, T::ConfirmMerchant}) {
        RaidBubble(id).Initialize();
    }
    Part(T::CancelPreviewRaid).SetActive(false);
    Part(T::CancelPreviewUnraid).SetActive(false);
    legend_ = Part(T::HeatMapPanel).GetComponent<UIHeatMapPanel>();
    // The legend takes the gradient from the heat map rather than from the look, so both show the
    // same colours even when the defaults were used.
    legend_->Initialize(heatmap_->GradientColors());
    legend_->Hide();
    RoadOrBridgeBubble().Hide();
    HideAllDevCardInfos(true);
    // A bubble stands in the board's free area where it fits there.
    for (const T id : {T::ConfirmBuilding, T::ChooseRoadOrBridge, T::ConfirmRaid, T::ConfirmUnraid, T::ConfirmSiege,
                       T::ConfirmMerchant}) {
        Part(id).GetComponent<BubbleAnchor>()->room = Part(T::FreeArea).Ref();
    }

    auto& merchant = scene_->Merchant();
    merchant.Setup([this](const contract::Guid& id) { return Board().GetHexById(id); });
    // The merchant placer gets only a raw pointer to this object. The shared pointer kept in
    // merchantConfirmation_ is what keeps it alive while the placer can still call it.
    auto confirmation = std::make_shared<MerchantConfirmation>(
        RaidBubble(T::ConfirmMerchant), [this](const contract::Guid& id) { return TilePlace(id); },
        [this](const contract::Guid&) { KeepBubbleClear(Part(T::ConfirmMerchant), true); });
    merchantConfirmation_ = confirmation;
    merchant.SetScreenParts(&Part(T::CancelPreviewMerchant), confirmation.get());

    // Drops earlier subscriptions first, so that running the set-up again does not make one click
    // act twice.
    clicks_.Clear();
    SubscribeClick(clicks_, Part(T::CancelPreviewRaid).Ref(), [this] { HidePreviewRaid(false); });
    SubscribeClick(clicks_, Part(T::CancelPreviewUnraid).Ref(), [this] { HidePreviewUnraid(false); });
    SubscribeClick(clicks_, Part(T::CancelPreviewMerchant).Ref(), [this] {
        // This button both ends the placer's preview and reports the Merchant card as cancelled.
        // The merchant has no banner, so the click does not go through OnCardCanceled.
        scene_->Merchant().CancelPreview();
        devCardCanceled_.Raise(DevCardActionType::Merchant);
    });
    SubscribeClick(clicks_, Part(T::BannerCancel).Ref(), [this] {
        // Cancels the card whose banner is on show, which is the last one in bannerOrder_. The
        // type is passed by value, so OnCardCanceled can remove it from the list while it runs.
        if (!bannerOrder_.empty()) {
            OnCardCanceled(bannerOrder_.back());
        }
    });
}

void UIGameScreenView::Initialize(const std::string& roadSprite, const std::string& bridgeSprite,
                                  std::map<int, platform::ui::Color> tileTextColors)
{
    // Both bubbles share these two handlers, so a piece picked in the road-or-bridge choice ends
    // the same way as one confirmed in the plain bubble.
    auto confirm = [this](const BuildingModelPtr& m) { OnBuildingConfirmed(m); };
    auto cancel = [this](const BuildingModelPtr& m) { OnBuildingCanceled(m); };
    RoadOrBridgeBubble().Initialize(Sprite(roadSprite), Sprite(bridgeSprite), confirm, cancel);
    ConfirmBubble().Initialize(confirm, cancel);
    Board().Initialize(std::move(tileTextColors));
}

// Loads a new game state into the view. The old offers and their previews are cleared before the
// map data is set up, and the card banners are dropped after it.
void UIGameScreenView::Setup(UIGameScreenData data)
{
    _data = std::move(data);
    HideBackdrop();
    RemovePreviews();
    Board().Setup([this](const contract::Guid& id) { hexClicked_.Raise(id); });
    Board().SetupMapData(_data);
    Board().RemoveAllUnraids();
    HideAllDevCardInfos(true);
}

// Gives the corner's position in the content node's space, or nothing when the board has no spot
// for it. The lookup takes a shared pointer, so the corner is copied into one.
std::optional<Vec2> UIGameScreenView::CornerPosition(const Corner& corner) const
{
    auto shared = std::make_shared<Corner>(corner);
    const NodeView* view = Board().GetNodeViewByCoordinates(shared);
    if (view == nullptr) {
        return std::nullopt;
    }
    // From the transforms, not the last layout: the spots are hidden in the set-up rounds, where a hidden spot's
    // rectangle is stale or was never laid out.
    return UIMapDisplayGame::PositionIn(view->Owner(), scene_->Content());
}

std::optional<Vec2> UIGameScreenView::TilePosition(const contract::Guid& hexId) const
{
    const auto* view = Board().GetHexById(hexId);
    if (view == nullptr) {
        return std::nullopt;
    }
    // The tile's screen centre is taken back through the content's transform, so the camera's pan
    // and zoom do not affect the result. The y axis is then flipped: a local point of (40, -25) is
    // returned as (40, 25).
    const Vec2 local = scene_->Content().ToScreen().Inverse(view->Owner().ScreenRect().Center());
    return Vec2{local.x, -local.y};
}

void UIGameScreenView::SetMetropolisCulture(const contract::Guid& buildingId, contract::BrimholtCultureType culture)
{
    const char* sprite = nullptr;
    // The culture is matched by its numeric value, so renumbering the enum would change the
    // pictures. A value outside 0 to 2 returns early and leaves the board's current sprite alone.
    switch (static_cast<int>(culture)) {
    case 0:
        sprite = "sprites/board/culture_science.svg";
        break;
    case 1:
        sprite = "sprites/board/culture_commerce.svg";
        break;
    case 2:
        sprite = "sprites/board/culture_politics.svg";
        break;
    default:
        return;
    }
    Board().SetMetropolisCulture(buildingId, Sprite(sprite));
}

// --- offers

void UIGameScreenView::RemovePreviews()
{
    // The heat map is the building offer only outside the player's move round, so it is taken down
    // only then.
    if (!_isPlayerMoveRound) {
        Board().HideHeatMap();
        legend_->Hide();
        Part(T::HeatMapInfo).SetActive(false);
    }
    // Forgets the last road-and-bridge offer too. Otherwise a later bridge tap would be compared
    // with old roads and could open the choice bubble for an edge no longer on offer.
    _initialRoadsAndBridges.reset();
    Board().RemovePreviews();
}

// The text is also kept in heatMapInfo_, because ShowHeatMap and a cancelled placement use it to
// decide whether to show the info panel. New text does not open the panel by itself.
void UIGameScreenView::SetHeatMapInfo(const std::string& info)
{
    heatMapInfo_ = info;
    Part(T::HeatMapInfoText).GetComponent<platform::ui::Text>()->SetText(info);
}

void UIGameScreenView::ShowHeatMap(const BuildingModelPtr& model, const std::vector<std::shared_ptr<Corner>>& houses)
{
    auto& board = Board();
    board.ShowHeatMap();
    // Without map data the heat map gets no new corners, but the legend still appears. The tap
    // handler writes the chosen corner into the shared model and then goes straight to the
    // confirmation; a null node clears the coordinate.
    if (_data.Map) {
        heatmap_->Setup(board.NodeViews(), *_data.Map, houses, [this, model](const NodeModelPtr& node) {
            model->NodeCoordinate = node ? node->NodeCoordinate : nullptr;
            PlaceBuildingPreview(model);
        });
    }
    legend_->Show();
    Part(T::HeatMapInfo).SetActive(!heatMapInfo_.empty());
}

// Offers the corners in one of two ways: preview pieces on the board in the player's move round,
// or a heat map otherwise. In both, a choice ends in PlaceBuildingPreview.
void UIGameScreenView::PlacePreviewBuildings(const std::vector<std::shared_ptr<Corner>>& houses,
                                             const BuildingModelPtr& model, bool isPlayerMoveRound,
                                             const std::string& confirmMessage, bool isClearingNeeded,
                                             bool showTransparent)
{
    // This flag outlives the call and steers the confirm, cancel and clean-up paths. The road and
    // bridge offers read it without setting it, so they run under the value left by the last
    // building offer.
    _isPlayerMoveRound = isPlayerMoveRound;
    // Messages are stored per building type, so a road and a bridge on offer together each keep
    // their own text until PlaceBuildingPreview looks it up.
    _confirmMessages[model->BuildingType] = confirmMessage;
    if (isPlayerMoveRound) {
        Board().PreviewBuildings(
            houses, model, [this](const BuildingModelPtr& m) { PlaceBuildingPreview(m); }, isClearingNeeded,
            showTransparent);
    } else {
        ShowHeatMap(model, houses);
    }
}

void UIGameScreenView::PlacePreviewRoads(const std::vector<std::shared_ptr<Edge>>& roads, const BuildingModelPtr& model,
                                         const std::string& confirmMessage, bool isClearingNeeded, bool showTransparent)
{
    _confirmMessages[BuildingType::Road] = confirmMessage;
    Board().PreviewRoads(
        roads, model, [this](const BuildingModelPtr& m) { PlaceBuildingPreview(m); }, isClearingNeeded,
        showTransparent);
}

void UIGameScreenView::PlacePreviewBridges(const std::vector<std::shared_ptr<Edge>>& bridges,
                                           const BuildingModelPtr& model, const std::string& confirmMessage,
                                           bool isClearingNeeded, bool showTransparent)
{
    _confirmMessages[BuildingType::Bridge] = confirmMessage;
    Board().PreviewBridges(
        bridges, model, [this](const BuildingModelPtr& m) { PlaceBuildingPreview(m); }, isClearingNeeded,
        showTransparent);
}

void UIGameScreenView::PlacePreviewRoadsAndBridges(const UIRoadsAndBridgesModel& model)
{
    // Kept so that PlaceRoadOrBridgePreview can tell whether a tapped bridge edge could take a
    // road as well.
    _initialRoadsAndBridges = model;
    _confirmMessages[BuildingType::Road] = model.RoadConfirmString;
    _confirmMessages[BuildingType::Bridge] = model.BridgeConfirmString;
    if (!_isPlayerMoveRound && !model.AvailableRoads.empty()) {
        // The corner of the building just placed; the board's centre when neither end holds one.
        const auto& first = model.AvailableRoads.front();
        std::vector<NodeRef> place;
        // Only the first offered road is examined, and the search stops at the first end that
        // holds a building. If that corner has no spot view, the list stays empty and the board's
        // centre is used.
        for (const auto& end : {first->Node1, first->Node2}) {
            if (Board().HasBuilding(end)) {
                if (const auto* spot = Board().GetNodeViewByCoordinates(end)) {
                    place.push_back(spot->Owner().Ref());
                }
                break;
            }
        }
        if (place.empty()) {
            place.push_back(scene_->Content().Ref());
        }
        ShowBackdrop(std::move(place));
    }
    Board().PlacePreviewRoadsAndBridges(model, [this](const BuildingModelPtr& m) { PlaceRoadOrBridgePreview(m); });
}

// Creates the previews with their tap handler and hides them at once, so they exist on the board
// without being seen yet.
void UIGameScreenView::PreviewPiecesForChoice(const std::vector<std::shared_ptr<Edge>>& edges,
                                              const BuildingModelPtr& model, const BuildingClick& onTap,
                                              bool isClearingNeeded, bool bridges)
{
    if (bridges) {
        Board().PreviewBridges(edges, model, onTap, false, false);
        Board().HideBridges(edges);
    } else {
        Board().PreviewRoads(edges, model, onTap, isClearingNeeded, false);
        Board().HideRoads(edges);
    }
}

// --- bubbles

void UIGameScreenView::AddCornerPlace(const std::shared_ptr<Corner>& corner, std::vector<NodeRef>& place) const
{
    // Adds the corner's spot and also any preview standing on it, so one corner can yield several
    // nodes for the bubble to follow. Nothing is added when neither exists; PlaceOf deals with the
    // empty result.
    if (const auto* spot = Board().GetNodeViewByCoordinates(corner)) {
        place.push_back(spot->Owner().Ref());
    }
    // Spots are hidden under the set-up's heat map and on a blocked board: a piece previewed on the corner marks
    // the place then.
    for (const auto* preview : Board().PreviewBuildingViews()) {
        const auto& shown = preview->BuildingModel();
        if (shown && BrimholtGameplay::Models::Coordinates::SameCorner(shown->NodeCoordinate, corner)) {
            place.push_back(preview->Owner().Ref());
        }
    }
}

// Finds the nodes a bubble should follow for this piece: the corner for a building, or the two end
// corners for a road or bridge. The result is never empty, as the content node stands in when no
// spot or preview is found.
std::vector<NodeRef> UIGameScreenView::PlaceOf(const BuildingModelPtr& model) const
{
    std::vector<NodeRef> place;
    if (IsCornerPiece(model->BuildingType)) {
        AddCornerPlace(model->NodeCoordinate, place);
    } else if (model->RoadCoordinate) {
        for (const auto& end : {model->RoadCoordinate->Node1, model->RoadCoordinate->Node2}) {
            if (const auto* spot = Board().GetNodeViewByCoordinates(end)) {
                place.push_back(spot->Owner().Ref());
            }
        }
    }
    if (place.empty()) {
        place.push_back(scene_->Content().Ref()); // no anchor: the board's centre
    }
    return place;
}

// The bubble follows the tile itself, or the content node when the board does not know the id.
std::vector<NodeRef> UIGameScreenView::TilePlace(const contract::Guid& hexId) const
{
    if (const auto* view = Board().GetHexById(hexId)) {
        return {view->Owner().Ref()};
    }
    return {scene_->Content().Ref()};
}

void UIGameScreenView::RaiseBubbles()
{
    // The bubbles share the popup layer with the popups: a bubble shown now lies over the popups already open (the
    // build popup it was chosen from) and under those opened after it.
    Part(T::BubbleLayer).SetAsLastSibling();
}

void UIGameScreenView::ShowBackdrop(std::vector<NodeRef> place)
{
    // The anchor gets its new place before the backdrop is switched on, so it does not appear over
    // the previous one.
    Node& backdrop = Part(T::ConfirmBackground);
    backdrop.GetComponent<BubbleAnchor>()->Follow(std::move(place));
    backdrop.SetActive(true);
}

void UIGameScreenView::HideBackdrop()
{
    Part(T::ConfirmBackground).SetActive(false);
}

// Asks road or bridge when the tapped edge allows both; otherwise it goes straight to the
// confirmation. With roads on A and B and bridges on B and C, tapping the bridge on B opens the
// choice, while tapping the one on C or the road on A does not.
void UIGameScreenView::PlaceRoadOrBridgePreview(const BuildingModelPtr& model)
{
    if (_initialRoadsAndBridges && model->BuildingType != BuildingType::Road && model->RoadCoordinate) {
        const auto& roads = _initialRoadsAndBridges->AvailableRoads;
        const bool both = std::any_of(roads.begin(), roads.end(), [&](const std::shared_ptr<Edge>& road) {
            // Edges are compared with Equals and not by pointer, since the offer and the tapped
            // model may hold separate objects for one edge.
            return road && road->Equals(model->RoadCoordinate.get());
        });
        if (both) {
            Board().HideRoadPreviews(model->RoadCoordinate);
            auto& bubble = RoadOrBridgeBubble();
            bubble.Setup(model);
            if (auto* anchor = bubble.Owner().GetComponent<BubbleAnchor>()) {
                anchor->Follow(PlaceOf(model));
            }
            KeepBubbleClear(Part(T::ChooseRoadOrBridge));
            RaiseBubbles();
            bubble.Show();
            // Input stays blocked while the bubble is open. OnBuildingConfirmed and
            // OnBuildingCanceled both raise false, so each way of closing it has to end in one of
            // them.
            inputBlocked_.Raise(true);
            return;
        }
    }
    PlaceBuildingPreview(model);
}

// Shows the chosen piece with its confirm bubble. In the move round the offered previews are
// already on the board; in the set-up rounds the heat map makes way for a single preview on the
// chosen corner.
void UIGameScreenView::PlaceBuildingPreview(const BuildingModelPtr& model)
{
    auto& board = Board();
    if (IsCornerPiece(model->BuildingType)) {
        if (_isPlayerMoveRound) {
            board.HideBuildingPreviews(model->NodeCoordinate);
        } else {
            board.HideHeatMap();
            legend_->Hide();
            Part(T::HeatMapInfo).SetActive(false);
            board.PreviewBuilding(model->NodeCoordinate, model, {}, true, false);
        }
    } else {
        board.HideRoadPreviews(model->RoadCoordinate);
    }
    // Has to come after the preview above. In the set-up rounds the spots can be hidden, and
    // PlaceOf then finds the corner only through the piece just previewed there.
    auto place = PlaceOf(model);
    if (_isPlayerMoveRound) {
        // The backdrop gets a copy of the place, because the bubble below still needs the list and
        // takes it by move.
        ShowBackdrop(place);
    }
    // Uses find so that a type without a message gets an empty text and no entry is added to the
    // map.
    const auto message = _confirmMessages.find(model->BuildingType);
    ConfirmBubble().Setup(model, message == _confirmMessages.end() ? std::string{} : message->second, std::move(place));
    KeepBubbleClear(Part(T::ConfirmBuilding));
    RaiseBubbles();
    ConfirmBubble().Show();
    inputBlocked_.Raise(true);
}

void UIGameScreenView::OnBuildingConfirmed(const BuildingModelPtr& model)
{
    HideBackdrop();
    ConfirmBubble().Hide();
    RoadOrBridgeBubble().Hide();
    // Handlers run after both bubbles are closed but before input is released, so the board is
    // still blocked while the placement is handled.
    confirmed_.Raise(model);
    inputBlocked_.Raise(false);
}

// Undoes what PlaceBuildingPreview hid, using the same coordinate, so the offer is open again. A
// null model skips that step but still closes the bubbles, reports the cancel and releases input.
void UIGameScreenView::OnBuildingCanceled(const BuildingModelPtr& model)
{
    auto& board = Board();
    if (model && IsCornerPiece(model->BuildingType)) {
        if (_isPlayerMoveRound) {
            board.ShowBuildingPreviews(model->NodeCoordinate);
        } else {
            // The heat map of this offer comes back as it was.
            board.RemovePreviews();
            board.ShowHeatMap();
            legend_->Show();
            Part(T::HeatMapInfo).SetActive(!heatMapInfo_.empty());
        }
    } else if (model) {
        board.ShowRoadPreviews(model->RoadCoordinate);
    }
    // Outside the move round the backdrop belongs to the road offer opened by
    // PlacePreviewRoadsAndBridges. That offer is still open after a cancel, so its backdrop stays.
    if (_isPlayerMoveRound) {
        HideBackdrop();
    }
    ConfirmBubble().Hide();
    RoadOrBridgeBubble().Hide();
    HideAllDevCardInfos(false);
    canceled_.Raise();
    inputBlocked_.Raise(false);
}

// --- raids

void UIGameScreenView::ShowPlaceRaidConfirmation(const contract::Guid& hexId, UIConfirmationRaidPopupView& bubble,
                                                 TileCallback onRaid, std::function<void()> onCancel)
{
    // Must come before the bubble is set up and shown: it hides the ConfirmRaid bubble, which may
    // be the very one passed in. It also removes the other raid previews and raises raidCanceled_.
    HidePreviewRaid(true);
    bubble.Setup(hexId, TilePlace(hexId), std::move(onRaid), std::move(onCancel));
    KeepBubbleClear(bubble.Owner(), true);
    RaiseBubbles();
    bubble.Show();
}

void UIGameScreenView::PlacePreviewRaids(const std::vector<contract::Guid>& hexes)
{
    Part(T::CancelPreviewRaid).SetActive(true);
    Board().PreviewRaids(hexes, [this](const contract::Guid& hexId) {
        ShowPlaceRaidConfirmation(
            hexId, RaidBubble(T::ConfirmRaid),
            [this](const contract::Guid& id) {
                // The preview is cleared first, so listeners receive raidCanceled_ before
                // raidPlaced_ when a raid is confirmed.
                HidePreviewRaid(false);
                raidPlaced_.Raise(id);
            },
            [this] { HidePreviewRaid(false); });
    });
}

// Ends the raid offer: button, previews and bubble. It raises raidCanceled_ on each call, also
// when a bubble is opening or the round ends, so listeners cannot read that event as a press of
// the cancel button.
void UIGameScreenView::HidePreviewRaid(bool)
{
    Part(T::CancelPreviewRaid).SetActive(false);
    Board().HidePreviewRaids();
    raidCanceled_.Raise();
    RaidBubble(T::ConfirmRaid).Hide();
}

// The unraid counterpart of the raid confirmation. Here the clean-up is wrapped around both
// callbacks, and either callback may be empty.
void UIGameScreenView::ShowPlaceUnraidConfirmation(const contract::Guid& hexId, TileCallback onConfirm,
                                                   std::function<void()> onCancel)
{
    HidePreviewUnraid(true);
    auto& bubble = RaidBubble(T::ConfirmUnraid);
    bubble.Setup(
        hexId, TilePlace(hexId),
        [this, onConfirm = std::move(onConfirm)](const contract::Guid& id) {
            // The previews and the bubble are gone before the caller's callback runs, so a new
            // offer opened from it is not cleared by this one.
            HidePreviewUnraid(false);
            if (onConfirm) {
                onConfirm(id);
            }
        },
        [this, onCancel = std::move(onCancel)] {
            HidePreviewUnraid(false);
            if (onCancel) {
                onCancel();
            }
        });
    KeepBubbleClear(Part(T::ConfirmUnraid), true);
    RaiseBubbles();
    bubble.Show();
}

void UIGameScreenView::ShowPlayerRaidedPlaces(const std::vector<contract::Guid>& hexes, TileCallback onConfirm,
                                              std::function<void()> onCancel)
{
    Part(T::CancelPreviewUnraid).SetActive(true);
    // The callbacks are captured by copy because the handler outlives this call and may run for
    // more than one tile; moving them out would leave the next tap without any.
    Board().PreviewUnraids(hexes, [this, onConfirm, onCancel](const contract::Guid& hexId) {
        ShowPlaceUnraidConfirmation(hexId, onConfirm, onCancel);
    });
}

void UIGameScreenView::HidePreviewUnraid(bool)
{
    Part(T::CancelPreviewUnraid).SetActive(false);
    Board().HidePreviewUnraids();
    raidCanceled_.Raise();
    RaidBubble(T::ConfirmUnraid).Hide();
}

void UIGameScreenView::PlaceRaid(const contract::Guid& hexId, platform::ui::Color color)
{
    Board().PlaceRaid(hexId, color);
    RaidBubble(T::ConfirmRaid).Hide();
}

// A siege uses the same board marker as a raid and differs only in the bubble it closes.
void UIGameScreenView::PlaceSiege(const contract::Guid& hexId, platform::ui::Color color)
{
    Board().PlaceRaid(hexId, color);
    RaidBubble(T::ConfirmSiege).Hide();
}

void UIGameScreenView::PlaceImmunity(const contract::Guid& hexId)
{
    // The raid marker is taken off before the immunity marker goes on the same tile.
    Board().RemoveRaid(hexId);
    Board().PlaceUnraid(hexId);
    RaidBubble(T::ConfirmUnraid).Hide();
}

// Returns the ids as a fresh list in the order of the board's raid container, so callers can
// change raids while walking it.
std::vector<contract::Guid> UIGameScreenView::RaidedTiles() const
{
    std::vector<contract::Guid> tiles;
    for (const auto& [id, marker] : Board().Raids()) {
        tiles.push_back(id);
    }
    return tiles;
}

void UIGameScreenView::PlaceMerchant(const contract::Guid& hexId, platform::ui::Color color)
{
    scene_->Merchant().Place(hexId, color);
}

// --- cards

void UIGameScreenView::SelectRaidByBishopDevCard(const std::vector<contract::Guid>& hexes, TileCallback onConfirm,
                                                 std::function<void()> onCancel)
{
    // The banner stands in for the cancel button that ShowPlayerRaidedPlaces switches on, though
    // the previews and the bubble are the same. Bishop is not in HasCancel, so its banner has no
    // button either.
    ShowDevCardInfo(DevCardActionType::Bishop);
    Board().PreviewUnraids(hexes, [this, onConfirm, onCancel](const contract::Guid& hexId) {
        ShowPlaceUnraidConfirmation(
            hexId,
            [this, onConfirm](const contract::Guid& id) {
                // Runs after ShowPlaceUnraidConfirmation has already cleared the previews and the
                // bubble. What it adds is removing the Bishop banner before the caller's callback.
                OnCancelSelectRaidByBishopDevCard();
                if (onConfirm) {
                    onConfirm(id);
                }
            },
            [this, onCancel] {
                OnCancelSelectRaidByBishopDevCard();
                if (onCancel) {
                    onCancel();
                }
            });
    });
}

void UIGameScreenView::OnCancelSelectRaidByBishopDevCard()
{
    HideDevCardInfo(DevCardActionType::Bishop);
    Board().HidePreviewUnraids();
    RaidBubble(T::ConfirmUnraid).Hide();
}

void UIGameScreenView::ShowPlacesForMerchant(const std::vector<contract::Guid>& hexes, TileCallback onSelected)
{
    scene_->Merchant().Preview(hexes, std::move(onSelected));
}

// Ends a card's choice without raising devCardCanceled_. Bishop and Siege also have tile previews
// and a bubble to clear, Merchant is handed to its placer, and the rest only lose their banner.
void UIGameScreenView::CloseDevCardChoice(DevCardActionType type)
{
    switch (type) {
    case DevCardActionType::Bishop:
        OnCancelSelectRaidByBishopDevCard();
        break;
    case DevCardActionType::Siege:
        HideDevCardInfo(DevCardActionType::Siege);
        Board().HidePreviewRaids();
        RaidBubble(T::ConfirmSiege).Hide();
        break;
    case DevCardActionType::Merchant:
        scene_->Merchant().Release();
        break;
    default:
        HideDevCardInfo(type);
        break;
    }
}

void UIGameScreenView::SelectSiegeDevCard(const std::vector<contract::Guid>& hexes, TileCallback onSelected,
                                          std::function<void()> onCancel)
{
    ShowDevCardInfo(DevCardActionType::Siege);
    // Shared by confirm and cancel. Each handler holds its own copy, which captures only this
    // view, so it stays valid after the method returns.
    auto end = [this] {
        HideDevCardInfo(DevCardActionType::Siege);
        Board().HidePreviewRaids();
        RaidBubble(T::ConfirmSiege).Hide();
    };
    // A tap opens the ConfirmSiege bubble through the raid confirmation, which first clears the
    // raid previews. Either way out then runs the clean-up before the caller's callback.
    Board().PreviewRaids(hexes, [this, end, onSelected, onCancel](const contract::Guid& hexId) {
        ShowPlaceRaidConfirmation(
            hexId, RaidBubble(T::ConfirmSiege),
            [end, onSelected](const contract::Guid& id) {
                end();
                if (onSelected) {
                    onSelected(id);
                }
            },
            [end, onCancel] {
                end();
                if (onCancel) {
                    onCancel();
                }
            });
    });
}

// Redraws the single banner from bannerOrder_: the last entry is shown, and an empty list hides
// it. Call it after each change to the list.
void UIGameScreenView::ShowBanner()
{
    Node& banner = Part(T::Banners);
    if (bannerOrder_.empty()) {
        banner.SetActive(false);
        return;
    }
    const auto type = bannerOrder_.back();
    // The text key is the prefix plus the enum's name, so renaming an enum value also needs a
    // matching string key. Without a string lookup the key itself is shown.
    const std::string key = "dev_card_info_" + std::string(contract::enum_name(type));
    Part(T::BannerText).GetComponent<platform::ui::Text>()->SetText(look_->gameString ? look_->gameString(key) : key);
    Part(T::BannerCancel).SetActive(HasCancel(type));
    banner.SetActive(true);
}

void UIGameScreenView::ShowDevCardInfo(DevCardActionType type)
{
    if (!HasBanner(type)) {
        return;
    }
    // The set keeps a type from being listed twice, and a repeated call does not move it to the
    // front. After Siege, Road and Siege again the order is Siege, Road, and the Road banner stays
    // up.
    if (banners_.insert(type).second) {
        bannerOrder_.push_back(type);
    }
    ShowBanner();
}

// Removes the card from both the set and the order, which must stay in step, and the previous
// card's banner returns. With Road and then Siege listed, hiding Siege brings Road back.
void UIGameScreenView::HideDevCardInfo(DevCardActionType type)
{
    if (!HasBanner(type)) {
        return;
    }
    banners_.erase(type);
    bannerOrder_.erase(std::remove(bannerOrder_.begin(), bannerOrder_.end(), type), bannerOrder_.end());
    if (type == DevCardActionType::Diplomat) {
        banners_.erase(DevCardActionType::Diplomat);
    }
    ShowBanner();
    // Vandal and Diplomat also clear the previews and bring hidden buildings back. This runs even
    // if their banner was not up, so do not call it for them while another offer should stay.
    if (type == DevCardActionType::Vandal || type == DevCardActionType::Diplomat) {
        RemovePreviews();
        Board().ShowHidedBuildings();
    }
}

void UIGameScreenView::ShowDevCardInfoDiplomatFlow()
{
    // The Diplomat's second step: the same banner, now without its cancel.
    ShowDevCardInfo(DevCardActionType::Diplomat);
    // Must follow the call above, because ShowBanner sets the button from HasCancel and would turn
    // it on. Any later ShowBanner with Diplomat on top shows the button again.
    Part(T::BannerCancel).SetActive(false);
}

// Drops the banners without the preview and building clean-up that HideDevCardInfo does for Vandal
// and Diplomat. Callers that need it do it themselves, as MyPlayerRoundComplete does.
void UIGameScreenView::HideAllDevCardInfos(bool)
{
    banners_.clear();
    bannerOrder_.clear();
    ShowBanner();
}

void UIGameScreenView::OnCardCanceled(DevCardActionType type)
{
    // The banner and its previews go first, so that what the cancel brings back is not cleared after it.
    if (type == DevCardActionType::Raze) {
        banners_.erase(type);
        bannerOrder_.erase(std::remove(bannerOrder_.begin(), bannerOrder_.end(), type), bannerOrder_.end());
        ShowBanner();
    } else {
        HideDevCardInfo(type);
    }
    devCardCanceled_.Raise(type);
}

// Brings the view back to rest whatever was open, so each step must also work when its offer was
// never shown. The two raid calls raise raidCanceled_ once each, even when there was no raid
// offer.
void UIGameScreenView::MyPlayerRoundComplete()
{
    RemovePreviews();
    HidePreviewRaid(true);
    HidePreviewUnraid(true);
    Board().ShowHidedBuildings();
    HideBackdrop();
    RoadOrBridgeBubble().Hide();
    ConfirmBubble().Hide();
    scene_->Merchant().Release();
    HideAllDevCardInfos(false);
}

} // namespace gui::board
