/*
 * Turns game commands into drawings on the board, and taps on the board into game controller
 * calls. Offers come in as Available... commands: the build popup is closed first, the places are
 * drawn as previews, and the camera then frames them. A confirmed preview goes to the card hooks
 * first, and from there either straight to the controller or into _buildingModelToPlaceAfterTrade
 * until my own trade comes in. The kept AvailableBuildingsCmd, _showAllBuildings and
 * makingWayForOffer_ together decide when every possible piece is drawn at once. Handlers attached
 * on activation are dropped when deactivation starts.
 */
#include "gui/board/game_screen/game_screen_mediator.hpp"

#include "app/localization/localization_provider.hpp"
#include "gui/board/ui_hex_model_extension.hpp"
#include "gui/keys/build_popup_key.hpp"
#include "gui/keys/game_hud_key.hpp"
#include "gui/keys/metropolis_build_popup_key.hpp"

#include <algorithm>

namespace gui::board {

namespace M = BrimholtGameplay::Models;
using contract::BuildingType;

namespace {

// Makes a new Corner for each coordinate, in the same order, so the view can hold them after the
// command that brought the values is gone.
std::vector<std::shared_ptr<Corner>> Corners(const std::vector<M::NodeCoordinateModel>& values)
{
    std::vector<std::shared_ptr<Corner>> corners;
    corners.reserve(values.size());
    for (const auto& value : values) {
        corners.push_back(std::make_shared<Corner>(value));
    }
    return corners;
}

std::vector<std::shared_ptr<Edge>> Edges(const std::vector<M::RoadCoordinateModel>& values)
{
    std::vector<std::shared_ptr<Edge>> edges;
    edges.reserve(values.size());
    for (const auto& value : values) {
        edges.push_back(std::make_shared<Edge>(value));
    }
    return edges;
}

// Buildings without a coordinate are left out, so the result can be shorter than the input: three
// buildings of which one has no corner give two corners.
std::vector<M::NodeCoordinateModel> CornersOf(const std::vector<M::BuildingModel>& buildings)
{
    std::vector<M::NodeCoordinateModel> corners;
    for (const auto& building : buildings) {
        if (building.NodeCoordinate) {
            corners.push_back(*building.NodeCoordinate);
        }
    }
    return corners;
}

// The hand's amount of a resource, without adding an entry for it.
std::int32_t AmountOf(const M::GamePlayerModel& player, const contract::Guid& resourceId)
{
    // The first entry with the id decides. A resource the hand has no entry for counts as 0, which
    // lets CanBeBuiltWithoutTrade compare it with a price like any other amount.
    for (const auto& resource : player.Resources) {
        if (resource.ResourceId == resourceId) {
            return resource.Amount;
        }
    }
    return 0;
}

} // namespace

UIGameScreenMediator::UIGameScreenMediator(MediatorContext context, GameScreenServices services)
    : UIScreenMediator(std::move(context)), services_(std::move(services))
{
    // These five are dereferenced below without further checks, so a missing one must stop the
    // construction here. The check reads services_ because the parameter has already been moved
    // from. devCards, scheduler and gameString may be left empty.
    if (!services_.gameController || !services_.metaData || !services_.gameService || !services_.mapService ||
        !services_.focus) {
        throw std::invalid_argument("The game screen needs the game controller, the game data, the game cache, the "
                                    "map and the camera");
    }
}

std::string UIGameScreenMediator::GameString(const std::string& key) const
{
    return services_.gameString ? services_.gameString(key) : app::LocalizationProvider::GetGameString(key);
}

std::string UIGameScreenMediator::ConfirmText(BuildingType type) const
{
    return GameString("build_confirm_" + std::string(contract::enum_name(type)));
}

platform::ui::Color UIGameScreenMediator::ColorOfPlayer(const contract::Guid& colorId) const
{
    return services_.metaData->GetPlayerColorById(colorId);
}

BuildingModelPtr UIGameScreenMediator::ModelFor(const app::config::BuildingConfig& config,
                                                const contract::Guid& colorId) const
{
    // A new model is made on each call, so a caller can set Id and coordinates on it without
    // changing a piece drawn earlier. When the config has no style for the colour, sprite and
    // colour keep their defaults and the model is still returned.
    auto model = std::make_shared<session::UIBuildingModel>();
    model->ConfigId = config.Id;
    model->BuildingType = config.BuildingType;
    if (const auto* style = config.GetStyleByColorId(colorId)) {
        model->IconSprite = style->Sprite;
        // The colour follows the style that was found, not the id that was asked for, so picture
        // and colour match.
        model->Color = ColorOfPlayer(style->ColorId);
    }
    return model;
}

BuildingModelPtr UIGameScreenMediator::GetBuildingModel(BuildingType type) const
{
    const auto me = services_.gameService->MyPlayer();
    return ModelFor(services_.metaData->GetBuildingByType(type), me ? me->ColorId : contract::Guid{});
}

IUIView& UIGameScreenMediator::CreateViewObject(platform::ui::Node& layout)
{
    // The base class has to build the view first: BubbleRoot is reached through it.
    IUIView& view = UIScreenMediator::CreateViewObject(layout);
    // Above the board and the HUD, under every popup: a popup opened over a bubble covers it and takes its taps.
    // Moved before the screen was ever laid out, the layer kept no size: it covers its layer, inside which the
    // bubbles stay.
    auto& bubbles = View()->BubbleRoot();
    Context().viewManager->AddViewToLayout(bubbles, UIViewGroup::Popup);
    bubbles.Stretch();
    return view;
}

void UIGameScreenMediator::Initialize()
{
    UIScreenMediator::Initialize();
    // A static raw pointer, shared by all users of the extension. It owns nothing; the shared
    // pointer in services_ keeps the service alive as long as this mediator exists.
    UIHexModelExtension::GameMetaDataService = services_.metaData.get();
}

void UIGameScreenMediator::Setup(const Payload& /*payload*/)
{
    auto* view = View();
    // Every game: my colour may differ from the last game's, so the pictures and colours are taken again.
    std::map<int, platform::ui::Color> tileTextColors;
    const auto d = app::config::TileTextColorsConfigScriptable::DefaultColor();
    // Number 0 holds the default colour. It is written before the configured entries, so an entry
    // for 0 would replace it. With entries for 6 and 8 the map ends up with the keys 0, 6 and 8.
    tileTextColors[0] = {d.R, d.G, d.B, d.A};
    for (const auto& entry : services_.metaData->TileTextColorsConfig().Colors) {
        const auto& c = entry.TileTextColor;
        tileTextColors[entry.TileNumber] = {c.R, c.G, c.B, c.A};
    }
    view->Initialize(GetBuildingModel(BuildingType::Road)->IconSprite,
                     GetBuildingModel(BuildingType::Bridge)->IconSprite, std::move(tileTextColors));
    _isInitialized = true;
    // Nothing of an earlier game may reach this one: neither its kept offer, nor a piece waiting
    // for a trade, nor an open card choice. Unlike at the end of my round, the choice is dropped
    // here without publishing a cancel.
    _availableBuildingsCmd.reset();
    _buildingModelToPlaceAfterTrade.reset();
    openCardChoice_.reset();

    UIGameScreenData data;
    data.Map = services_.mapService->MapModel();
    if (const auto& nodes = services_.mapService->Nodes()) {
        // Created before the loop, so a map with an empty node list gives an empty list, while a
        // map without nodes leaves Nodes unset.
        data.Nodes.emplace();
        for (const auto& node : *nodes) {
            data.Nodes->push_back(std::make_shared<M::NodeModel>(node));
        }
    }
    // The copy must be taken before the move in the next line. OnRoadPlaceClicked looks up hexes
    // in it later, while the view works with its own; the node objects are shared by both.
    _mapData = data;
    view->Setup(std::move(data));
}

void UIGameScreenMediator::OnActivationCompleted()
{
    UIScreenMediator::OnActivationCompleted();
    auto* view = View();
    auto& game = *services_.gameService;
    // All the handlers below capture this, so their subscriptions are collected in one vector that
    // OnDeactivationStarted clears. A subscription added here but not stored there would not
    // follow the screen's life.
    subscriptions_.push_back(game.AddDicesThrownReset([this](const contract::Guid& id) { OnDicesResetThrown(id); }));
    // Gives back what the start of a round takes away with PlayerCanPlaceBuildings(false).
    // CanDoMoveAction is asked when the throw is complete, not when the handler is attached.
    subscriptions_.push_back(game.AddDicesThrowComplete(
        [this] { View()->PlayerCanPlaceBuildings(services_.gameService->CanDoMoveAction()); }));
    subscriptions_.push_back(
        view->BuildingPlacedConfirmed().Subscribe([this](const BuildingModelPtr& m) { OnBuildingPlacedConfirmed(m); }));
    subscriptions_.push_back(view->BuildingCanceled().Subscribe([this] { OnBuildingCanceled(); }));
    subscriptions_.push_back(view->RaidPlaced().Subscribe([this](const contract::Guid& id) { OnRaidPlaced(id); }));
    subscriptions_.push_back(view->RaidCanceled().Subscribe([this] { OnRaidCanceled(); }));
    subscriptions_.push_back(
        view->RoadPlaceClicked().Subscribe([this](const std::shared_ptr<Edge>& e) { OnRoadPlaceClicked(e); }));
    subscriptions_.push_back(
        view->NodeClicked().Subscribe([this](const std::shared_ptr<Corner>& c) { OnNodeClicked(c); }));
    // The sense is reversed: blocked input means an inactive camera. ActivateMapCmd sets the same
    // switch, so whichever comes last decides.
    subscriptions_.push_back(
        view->InputBlocked().Subscribe([this](bool blocked) { services_.focus->SetActive(!blocked); }));
    subscriptions_.push_back(view->HexClicked().Subscribe([this](const contract::Guid& id) { hexClicked_.Raise(id); }));
    subscriptions_.push_back(
        view->DevCardCanceled().Subscribe([this](contract::DevCardActionType t) { OnDevCardCanceled(t); }));
    view->BubbleRoot().SetActive(true);

    Context().viewManager->ShowView<IUIGameHudMediator>();
    // The camera gets the element it moves before it is reset and asked to frame the island; the
    // framing needs something to act on.
    services_.focus->SetControlElement(view->BoardContent());
    services_.focus->AddElementToShake(view->BoardObject());
    services_.focus->ChangeFocus(camera::GameFocusStateType::Reset);
    FrameIsland();
    // A window of another size frames the offer shown, or the island, in the free area it leaves.
    view->SetFreeAreaRefit([this, alive = std::weak_ptr<bool>(alive_)] {
        // alive_ is owned by the mediator alone, so an expired pointer means that this is gone. It
        // has to be tested first: View() may only be called on a living mediator.
        if (alive.expired() || View() == nullptr) {
            return;
        }
        // An offer on the board takes precedence; only when it has nothing to frame does the
        // camera go back to the whole island.
        auto framing = View()->OfferFraming();
        services_.focus->Frame(framing.items.empty() ? View()->IslandFraming() : framing);
    });
}

void UIGameScreenMediator::OnDeactivationStarted()
{
    // Goes first, so that nothing raised by the view or the game during the steps below comes back
    // into this mediator.
    subscriptions_.clear();
    if (auto* view = View()) {
        view->BubbleRoot().SetActive(false);
        view->SetFreeAreaRefit({});
    }
    Context().viewManager->HideView<IUIGameHudMediator>({}, false);
    UIScreenMediator::OnDeactivationStarted();
}

void UIGameScreenMediator::Hide(ViewCallback onComplete, bool forced)
{
    // A forced hide takes the HUD away at once, before the screen itself. In an unforced one it is
    // hidden by OnDeactivationStarted, without force.
    if (forced) {
        Context().viewManager->HideView<IUIGameHudMediator>({}, true);
    }
    UIScreenMediator::Hide(std::move(onComplete), forced);
}

// --- rounds

void UIGameScreenMediator::OnCommandReceived(const app::PlayerRoundUICmd& command)
{
    auto* view = View();
    auto& game = *services_.gameService;
    // Only my own round is announced to the view, but the cleanup after it runs for every player's
    // round: places offered in the last round no longer hold. Placing stays off until the dice
    // throw is complete.
    if (command.PlayerId == game.MyPlayerId()) {
        view->MyPlayerRoundStart(game.IsPlayerMoveRound());
    }
    _availableBuildingsCmd.reset();
    view->RemovePreviews();
    view->PlayerCanPlaceBuildings(false);
    view->HideAllDevCardInfos(false);
}

void UIGameScreenMediator::OnCommandReceived(const app::MyPlayerRoundCompleteUICmd&)
{
    View()->MyPlayerRoundComplete();
    // The popup belongs to an offer of the round that has just ended, so it must not stay open
    // into the next player's.
    Context().viewManager->HideView<IUIMetropolisBuildPopupMediator>({}, false);
    // A trade that comes after my round must not place what waited for it.
    _buildingModelToPlaceAfterTrade.reset();
    if (openCardChoice_) {
        // A choice left open by the end of my round is reported, and nothing is offered again.
        Context().commands->PublishCommand(app::DevCardCanceledUICmd(*openCardChoice_));
        openCardChoice_.reset();
    }
}

// --- taps on the board

void UIGameScreenMediator::OnNodeClicked(const std::shared_ptr<Corner>& corner)
{
    // Suggests the next step for the tapped corner: my village gives City, my city gives CityWall.
    // An empty corner, a corner of another player or any other piece of mine gives Village. Only
    // my own buildings are searched, and the result is just the popup's starting choice; nothing
    // is placed here.
    BuildingType suggested = BuildingType::Village;
    if (const auto me = services_.gameService->MyPlayer()) {
        const auto mine = std::find_if(me->Buildings.begin(), me->Buildings.end(), [&](const auto& b) {
            return b && b->NodeCoordinate && b->NodeCoordinate->Equals(corner.get());
        });
        if (mine != me->Buildings.end()) {
            suggested = (*mine)->BuildingType == BuildingType::Village ? BuildingType::City
                        : (*mine)->BuildingType == BuildingType::City  ? BuildingType::CityWall
                                                                       : BuildingType::Village;
        }
    }
    Context().viewManager->ShowView<IUIBuildPopupMediator>({}, suggested);
}

void UIGameScreenMediator::OnRoadPlaceClicked(const std::shared_ptr<Edge>& edge)
{
    // The hexes are found through both ends and the kept map, so without any of these there is
    // nothing to decide and the tap is ignored.
    if (!edge || !edge->Node1 || !edge->Node2 || !_mapData.Map) {
        return;
    }
    // The hexes beside an edge are those attached to both its ends. If one end touches A, B and C
    // and the other B, C and D, the edge lies between B and C. On the rim of the map there may be
    // only one.
    std::vector<const M::HexModel*> shared;
    for (const auto& [direction, id] : edge->Node1->AttachedHexes) {
        // Entries with a default id stand for no hex. Without this test two ends that both have
        // such an entry would seem to share one.
        if (id == contract::Guid{}) {
            continue;
        }
        const bool inBoth = std::any_of(edge->Node2->AttachedHexes.begin(), edge->Node2->AttachedHexes.end(),
                                        [&](const auto& entry) { return entry.second == id; });
        if (!inBoth) {
            continue;
        }
        const auto found = std::find_if(_mapData.Map->Hexes.begin(), _mapData.Map->Hexes.end(),
                                        [&](const M::HexModel& h) { return h.Id == id; });
        if (found != _mapData.Map->Hexes.end()) {
            // Points into the hex list of _mapData, which is not changed in this method. The
            // pointers must not be kept beyond it.
            shared.push_back(&*found);
        }
    }
    if (shared.empty()) {
        return;
    }
    // A hex without a tile config counts as water, and one such side is enough: land and water
    // give Bridge, land and land give Road. With a single shared hex, that one decides alone.
    const bool water = shared[0]->TileConfigId == contract::Guid{} ||
                       (shared.size() > 1 && shared[1]->TileConfigId == contract::Guid{});
    Context().viewManager->ShowView<IUIBuildPopupMediator>({}, water ? BuildingType::Bridge : BuildingType::Road);
}

// --- offers

void UIGameScreenMediator::PreviewBuildings(const std::vector<M::NodeCoordinateModel>& availableHouses,
                                            const contract::Guid& buildingConfigId, const contract::Guid& colorId,
                                            const std::string& confirmLocalization, bool isHideExist,
                                            bool isClearingNeeded, bool showTransparent)
{
    const auto& config = services_.metaData->GetBuildingById(buildingConfigId);
    auto& game = *services_.gameService;
    // Asked before anything visible happens, so a refused offer leaves popup, HUD and previews as
    // they were.
    if (!game.CanPlaceBuilding()) {
        return;
    }
    // With no places the build popup stays open, although the calls below still run and hand the
    // view an empty list.
    if (!availableHouses.empty()) {
        MakeWayForOffer();
    }
    // The order matters here. Closing the build popup above frees the HUD and turns show-all on,
    // so the HUD is blocked only after that. This screen receives the blocking command too and may
    // remove previews on it, so the places are drawn only afterwards.
    if (config.BuildingType == BuildingType::Metropolis) {
        Context().viewManager->HideAllStackedViews({});
        Context().commands->PublishCommand(app::GameHudBlockedUICmd{});
        Context().viewManager->ShowView<IUIMetropolisBuildPopupMediator>();
    }
    // Outside the move round the places come with an explanation; its key is chosen by the type of
    // the piece on offer.
    if (!game.IsPlayerMoveRound()) {
        View()->SetHeatMapInfo(GameString("heat_map_info_" + std::string(contract::enum_name(config.BuildingType))));
    }
    auto corners = Corners(availableHouses);
    View()->PlacePreviewBuildings(corners, ModelFor(config, colorId), game.IsPlayerMoveRound(), confirmLocalization,
                                  isClearingNeeded, showTransparent);
    // Uses the very corners of the previews, so the pieces hidden are those standing where a
    // preview was just placed.
    if (isHideExist) {
        View()->HideBuildings(corners);
    }
    FrameOffer();
}

void UIGameScreenMediator::MakeWayForOffer()
{
    // The build popup gets out of the way of the places it asked for, before they are drawn: its closing clears the
    // board and frees the HUD. Show-all comes back on with the HUD but draws nothing now: drawn after the places it
    // would replace them with every piece's, and before them it would still send the camera to every piece's.
    makingWayForOffer_ = true;
    Context().viewManager->HideView<IUIBuildPopupMediator>({}, true);
    // The flag covers the forced hide alone. A GameHudUnblockedUICmd that comes during it turns
    // _showAllBuildings on without drawing; with the flag off, the same command would run ShowAll
    // and clear the offer.
    makingWayForOffer_ = false;
}

void UIGameScreenMediator::FrameOffer()
{
    // What the player must see or tap comes inside the board's free area, measured once the panels that came up with
    // the offer (the set-up's hint and legend, a card's banner) are laid out.
    View()->MeasureFreeArea([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired() && View() != nullptr) {
            // The framing is read when the measurement is done, not when it was asked for, so the
            // camera follows the offer on the board at that moment.
            services_.focus->Frame(View()->OfferFraming());
        }
    });
}

void UIGameScreenMediator::FrameIsland()
{
    View()->MeasureFreeArea([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired() && View() != nullptr) {
            services_.focus->Frame(View()->IslandFraming());
        }
    });
}

void UIGameScreenMediator::OnCommandReceived(const session::AvailableHousesCmd& command)
{
    const auto me = services_.gameService->MyPlayer();
    const auto& config = services_.metaData->GetBuildingById(command.BuildingConfigId);
    // The three flags are isHideExist, isClearingNeeded and showTransparent: standing pieces
    // remain, and this offer replaces earlier previews instead of joining them as in ShowAll.
    PreviewBuildings(command.AvailableHouses, command.BuildingConfigId, me ? me->ColorId : contract::Guid{},
                     ConfirmText(config.BuildingType), false, true, false);
}

void UIGameScreenMediator::OnCommandReceived(const session::AvailableWallsCmd& command)
{
    // PreviewBuildings asks the same again; asking here saves the lookups and the conversion when
    // the answer is no.
    if (!services_.gameService->CanPlaceBuilding()) {
        return;
    }
    const auto me = services_.gameService->MyPlayer();
    const auto& wall = services_.metaData->GetBuildingByType(BuildingType::CityWall);
    // This command brings whole buildings instead of coordinates, so they are reduced to their
    // corners first. The config id comes from the wall type, as the command's buildings are only
    // used for their places.
    PreviewBuildings(CornersOf(command.Buildings), wall.Id, me ? me->ColorId : contract::Guid{},
                     ConfirmText(BuildingType::CityWall), false, true, false);
}

void UIGameScreenMediator::PlacePreviewRoads(const std::vector<M::RoadCoordinateModel>& roads)
{
    // An empty list changes nothing at all: the popup stays open and previews already on the board
    // remain.
    if (!roads.empty()) {
        MakeWayForOffer();
        View()->PlacePreviewRoads(Edges(roads), GetBuildingModel(BuildingType::Road), ConfirmText(BuildingType::Road),
                                  true, false);
        FrameOffer();
    }
}

void UIGameScreenMediator::PlacePreviewBridges(const std::vector<M::RoadCoordinateModel>& bridges)
{
    if (!bridges.empty()) {
        MakeWayForOffer();
        View()->PlacePreviewBridges(Edges(bridges), GetBuildingModel(BuildingType::Bridge),
                                    ConfirmText(BuildingType::Bridge), true, false);
        FrameOffer();
    }
}

void UIGameScreenMediator::OnCommandReceived(const session::AvailableRoadsCmd& command)
{
    PlacePreviewRoads(command.AvailableRoads);
}

void UIGameScreenMediator::OnCommandReceived(const session::AvailableBridgesCmd& command)
{
    PlacePreviewBridges(command.AvailableBridges);
}

void UIGameScreenMediator::OnCommandReceived(const session::AvailableRoadsAndBridgesCmd& command)
{
    // One closing serves both kinds, and one place of either kind is enough for it. Both lists
    // then go to the view in a single model, so neither kind can clear the other.
    if (!command.AvailableRoads.empty() || !command.AvailableBridges.empty()) {
        MakeWayForOffer();
    }
    UIRoadsAndBridgesModel model;
    model.AvailableRoads = Edges(command.AvailableRoads);
    model.RoadModel = GetBuildingModel(BuildingType::Road);
    model.RoadConfirmString = ConfirmText(BuildingType::Road);
    model.AvailableBridges = Edges(command.AvailableBridges);
    model.BridgesModel = GetBuildingModel(BuildingType::Bridge);
    model.BridgeConfirmString = ConfirmText(BuildingType::Bridge);
    View()->PlacePreviewRoadsAndBridges(model);
    FrameOffer();
}

void UIGameScreenMediator::OnCommandReceived(const app::UnavailableBuildingsCmd&)
{
    View()->RemovePreviews();
}

void UIGameScreenMediator::OnCommandReceived(const session::AvailableBuildingsCmd& command)
{
    // Kept even when it cannot be shown now: while the HUD is blocked ShowAll returns at once, and
    // the unblocking command draws from this copy later.
    _availableBuildingsCmd = command;
    ShowAll();
}

void UIGameScreenMediator::ShowAll()
{
    if (!_showAllBuildings || !_availableBuildingsCmd) {
        return;
    }
    // The kept command stays as it came: the bridges are filtered in a copy.
    const auto& kept = *_availableBuildingsCmd;
    auto& game = *services_.gameService;
    auto* view = View();
    const bool move = game.IsPlayerMoveRound();
    // Cleared once, up front, since the calls below pass false for clearing so that each kind is
    // added to the ones before. This also empties the board when no kind can be built any more.
    view->RemovePreviews();
    // A kind is drawn only if it has places and the game lets me build it, so the kept command can
    // hold places that do not appear.
    auto corners = [&](const std::vector<M::NodeCoordinateModel>& places, BuildingType type) {
        if (!places.empty() && game.CanBuild(type)) {
            view->PlacePreviewBuildings(Corners(places), GetBuildingModel(type), move, ConfirmText(type), false, true);
        }
    };
    corners(kept.VillageCoordinates, BuildingType::Village);
    corners(kept.CityCoordinates, BuildingType::City);
    corners(CornersOf(kept.Walls), BuildingType::CityWall);
    if (!kept.RoadCoordinates.empty() && game.CanBuild(BuildingType::Road)) {
        view->PlacePreviewRoads(Edges(kept.RoadCoordinates), GetBuildingModel(BuildingType::Road),
                                ConfirmText(BuildingType::Road), false, true);
    }
    // An edge offered for both kinds is left to the road, so no two previews lie on it. With roads
    // on e1 and e2 and bridges on e2 and e3, only e3 is drawn as a bridge.
    std::vector<M::RoadCoordinateModel> bridges;
    for (const auto& bridge : kept.BridgeCoordinates) {
        const bool isRoad = std::any_of(kept.RoadCoordinates.begin(), kept.RoadCoordinates.end(),
                                        [&](const M::RoadCoordinateModel& road) { return road.Equals(&bridge); });
        if (!isRoad) {
            bridges.push_back(bridge);
        }
    }
    if (!bridges.empty() && game.CanBuild(BuildingType::Bridge)) {
        view->PlacePreviewBridges(Edges(bridges), GetBuildingModel(BuildingType::Bridge),
                                  ConfirmText(BuildingType::Bridge), false, true);
    }
    // Comes after the last kind, so one camera move takes in all of them.
    FrameOffer();
}

void UIGameScreenMediator::OnCommandReceived(const app::GameHudBlockedUICmd& command)
{
    // Only the switch goes off. _availableBuildingsCmd is kept, which is why unblocking can bring
    // the places back without a new command.
    _showAllBuildings = false;
    if (command.RemovePreviewsNeeded) {
        View()->RemovePreviews();
    }
}

void UIGameScreenMediator::OnCommandReceived(const app::GameHudUnblockedUICmd&)
{
    _showAllBuildings = true;
    if (!makingWayForOffer_) {
        ShowAll();
    }
}

void UIGameScreenMediator::OnCommandReceived(const app::AutoTradeBackCmd&)
{
    // The trade was backed out of, so the piece must not be placed by some later trade of mine.
    // The places are then offered again, provided the HUD is free.
    _buildingModelToPlaceAfterTrade.reset();
    ShowAll();
}

// --- confirmation

void UIGameScreenMediator::OnBuildingPlacedConfirmed(const BuildingModelPtr& model)
{
    View()->RemovePreviews();
    if (model->BuildingType == BuildingType::Metropolis) {
        Context().viewManager->HideView<IUIMetropolisBuildPopupMediator>({}, false);
    }
    // The card hooks are asked first. When they take the placement over, neither a price nor a
    // trade plays a part, and the controller is not called from here.
    if (services_.devCards && services_.devCards->PlaceBuilding(*model)) {
        return;
    }
    const auto type = model->BuildingType;
    // Three cases skip the trade: a card for which no trade is possible, a type that CanBuild
    // refuses, and a hand that already covers the price. Take a price of 2 A and 1 B. A hand of 2
    // A and 1 B places at once; with 2 A and no B a trade is requested and the model waits for my
    // PlayerTradeCmd.
    const bool cardPays = services_.devCards && !services_.devCards->CanTradeForBuild(type);
    if (cardPays || !services_.gameService->CanBuild(type) || CanBeBuiltWithoutTrade(type)) {
        PlaceBuilding(model);
        return;
    }
    const auto& buildings = services_.metaData->Buildings();
    const auto config = std::find_if(buildings.begin(), buildings.end(),
                                     [&](const app::config::BuildingConfig& b) { return b.BuildingType == type; });
    std::vector<M::ResourceWithAmountModel> cost;
    if (config != buildings.end()) {
        for (const auto& entry : config->Resources) {
            cost.push_back({entry.ResourceId, entry.Amount});
        }
    }
    // Passes the whole price, not just what the hand lacks. For a type without a config the list
    // is empty.
    services_.gameController->GetAutoTradeData(cost);
    _buildingModelToPlaceAfterTrade = model;
}

bool UIGameScreenMediator::CanBeBuiltWithoutTrade(BuildingType type) const
{
    const auto& buildings = services_.metaData->Buildings();
    const auto config = std::find_if(buildings.begin(), buildings.end(),
                                     [&](const app::config::BuildingConfig& b) { return b.BuildingType == type; });
    const auto me = services_.gameService->MyPlayer();
    // Without a config or a player the price cannot be compared, so the answer is no and the
    // caller goes on to the trade.
    if (config == buildings.end() || !me) {
        return false;
    }
    // Each resource must be covered by itself; a surplus of one does not make up for another. With
    // 3 A and no B, a price of 1 A and 1 B is not met. An empty price is always met.
    return std::all_of(config->Resources.begin(), config->Resources.end(),
                       [&](const auto& entry) { return AmountOf(*me, entry.ResourceId) >= entry.Amount; });
}

void UIGameScreenMediator::OnCommandReceived(const session::PlayerTradeCmd& command)
{
    // Only my own trade releases what waits for it; another player's trade in my round changes nothing.
    if (!_buildingModelToPlaceAfterTrade || command.PlayerId != services_.gameService->MyPlayerId()) {
        return;
    }
    // The member is emptied before the piece is placed, so another trade command finds nothing
    // waiting and the piece is sent only once.
    auto model = std::move(_buildingModelToPlaceAfterTrade);
    _buildingModelToPlaceAfterTrade.reset();
    PlaceBuilding(model);
}

void UIGameScreenMediator::PlaceBuilding(const BuildingModelPtr& model)
{
    auto& controller = *services_.gameController;
    // Roads and bridges are placed by their edge, everything else by config id and corner. A model
    // without the coordinate its kind needs sends nothing to the controller.
    switch (model->BuildingType) {
    case BuildingType::Road:
        if (model->RoadCoordinate) {
            controller.PlaceRoad(*model->RoadCoordinate);
        }
        return;
    case BuildingType::Bridge:
        if (model->RoadCoordinate) {
            controller.PlaceBridge(*model->RoadCoordinate);
        }
        return;
    case BuildingType::Metropolis:
        // Undoes the block that PreviewBuildings put on the HUD for the metropolis offer. It is
        // published whether or not there is a corner, so the HUD does not stay blocked; the
        // placing itself is shared with the other corner pieces.
        Context().commands->PublishCommand(app::GameHudUnblockedUICmd{});
        [[fallthrough]];
    default:
        if (model->NodeCoordinate) {
            controller.PlaceBuilding(model->ConfigId, *model->NodeCoordinate);
        }
    }
}

void UIGameScreenMediator::OnBuildingCanceled()
{
    Context().viewManager->HideView<IUIMetropolisBuildPopupMediator>({}, false);
}

// --- placed pieces

void UIGameScreenMediator::OnCommandReceived(const session::BuildingPlacedCmd& command)
{
    const auto& building = command.BuildingModel;
    if (!building) {
        return;
    }
    const auto& config = services_.metaData->GetBuildingById(building->ConfigId);
    // The owner supplies the colour of the piece, so with an unknown owner nothing is drawn and no
    // sound is played.
    const auto owner = services_.gameService->GetPlayerById(building->OwnerId);
    if (!owner) {
        return;
    }
    switch (config.BuildingType) {
    case BuildingType::City:
    case BuildingType::CityWall:
        Context().audio->PlaySound("sfx_upgrade_city_wall");
        break;
    case BuildingType::Metropolis:
        Context().audio->PlaySound("sfx_upgrade_metro");
        break;
    case BuildingType::Village:
        Context().audio->PlaySound("sfx_build_village_road_bridge");
        break;
    default:
        break;
    }
    auto model = ModelFor(config, owner->ColorId);
    // The id ties the drawn piece to the game's one; the metropolis culture below is set by it.
    model->Id = building->Id;
    model->NodeCoordinate = building->NodeCoordinate;
    View()->PlaceBuilding(model);
    if (building->NodeCoordinate) {
        ChangeGameplayAutoFocusForOpponent(View()->CornerPosition(*building->NodeCoordinate),
                                           camera::GameAutoFocusType::OpponentBuilt);
    }
    // Follows View()->PlaceBuilding because the culture is given to a piece that is already on the
    // board. A metropolis the game has no record of for this building is drawn without one.
    if (config.BuildingType == BuildingType::Metropolis) {
        if (const auto metropolis = services_.gameService->GetMetropolisByBuildingId(building->Id)) {
            View()->SetMetropolisCulture(building->Id, metropolis->CultureType);
        }
    }
}

void UIGameScreenMediator::DrawEdgePiece(const std::shared_ptr<M::RoadModel>& road, bool bridge)
{
    if (!road) {
        return;
    }
    const auto owner = services_.gameService->GetPlayerById(road->OwnerId);
    if (!owner) {
        return;
    }
    // Roads and bridges arrive in the same RoadModel, which does not tell here which of the two it
    // is; the flag from the calling command picks config, picture and view call.
    const auto type = bridge ? BuildingType::Bridge : BuildingType::Road;
    auto model = ModelFor(services_.metaData->GetBuildingByType(type), owner->ColorId);
    model->Id = road->Id;
    model->RoadCoordinate = road->RoadCoordinateModel;
    Context().audio->PlaySound("sfx_build_village_road_bridge");
    if (bridge) {
        View()->PlaceBridge(model);
    } else {
        View()->PlaceRoad(model);
    }
    // An edge with a missing end is still drawn but moves no camera and reveals nothing. The
    // camera takes the first end as its target, while the mystery tile check gets both, since
    // either may touch one.
    if (const auto& edge = road->RoadCoordinateModel; edge && edge->Node1 && edge->Node2) {
        ChangeGameplayAutoFocusForOpponent(View()->CornerPosition(*edge->Node1),
                                           camera::GameAutoFocusType::OpponentBuilt);
        TryUpdateMysteryTile(*edge->Node1, *edge->Node2);
    }
}

void UIGameScreenMediator::OnCommandReceived(const session::RoadPlacedCmd& command)
{
    DrawEdgePiece(command.Road, false);
}

void UIGameScreenMediator::OnCommandReceived(const session::BridgePlacedCmd& command)
{
    DrawEdgePiece(command.Road, true);
}

void UIGameScreenMediator::OnCommandReceived(const session::RoadRemovedCmd& command)
{
    if (command.Road) {
        View()->RemoveRoad(command.Road->Id);
    }
}

void UIGameScreenMediator::OnCommandReceived(const session::BuildingRemovedCmd& command)
{
    // Found by corner and type instead of by id, as these are what the command is read for;
    // RemoveRoad above works by id.
    View()->RemoveBuilding(std::make_shared<Corner>(command.NodeCoordinate), command.BuildingType);
}

void UIGameScreenMediator::OnCommandReceived(const app::ActivateMapCmd& command)
{
    services_.focus->SetActive(command.IsActive);
}

void UIGameScreenMediator::OnCommandReceived(const app::HexDiceNumberUpdatedUICmd& command)
{
    View()->UpdateHex(command.HexId);
}

void RegisterGameScreen(ViewRegistry& registry, std::function<std::unique_ptr<platform::ui::Node>()> makeTemplate,
                        std::function<GameScreenServices(platform::di::Container&)> services)
{
    // Both functions are moved into the registration, so the caller need not keep them. The
    // services function runs inside the factory, with the container handed to it then, not during
    // this call.
    registry.Register<app::views::IUIGameScreenMediator, IUIGameScreenView, UIGameScreenMediator>(
        std::move(makeTemplate), [services = std::move(services)](platform::di::Container& c) {
            return std::make_shared<UIGameScreenMediator>(MediatorContext::From(c), services(c));
        });
}

GameScreenServices GameScreenServicesFrom(platform::di::Container& c)
{
    GameScreenServices services;
    // These five are resolved unconditionally, since the mediator's constructor refuses to work
    // without them. The two below are asked for only if bound. gameString is left empty, so texts
    // come from the localisation provider.
    services.gameController = c.Resolve<session::IGameController>();
    services.metaData = c.Resolve<session::IGameMetaDataService>();
    services.gameService = c.Resolve<session::IClientGameService>();
    services.mapService = c.Resolve<session::IGameMapService>();
    services.focus = c.Resolve<camera::IGameplayFocusController>();
    if (c.HasBinding<session::IClientDevCardPlacement>()) {
        services.devCards = c.Resolve<session::IClientDevCardPlacement>();
    }
    if (c.HasBinding<platform::async::Scheduler>()) {
        // Only a raw pointer is kept, so something else must own the scheduler for as long as the
        // screen uses it.
        services.scheduler = c.Resolve<platform::async::Scheduler>().get();
    }
    return services;
}

} // namespace gui::board
