// The game screen's raids, the development cards' choices on the map, the fog reveal and the camera's focus on
// what an opponent did.
#include "gui/board/game_screen/game_screen_mediator.hpp"
#include "gui/keys/player_raid_selection_key.hpp"

#include <algorithm>

namespace gui::board {

namespace M = BrimholtGameplay::Models;
using contract::BuildingType;
using contract::DevCardActionType;

namespace {

// Only the hex id of each attached entry is compared; the direction it is filed under plays no
// part.
bool Touches(const M::NodeCoordinateModel& corner, const contract::Guid& hexId)
{
    return std::any_of(corner.AttachedHexes.begin(), corner.AttachedHexes.end(),
                       [&](const auto& entry) { return entry.second == hexId; });
}

} // namespace

// --- my raid

void UIGameScreenMediator::OnCommandReceived(const app::AvailableRaidPlacesCmd& command)
{
    // A refused offer returns before the HUD is blocked, so nothing has to be unblocked
    // afterwards.
    if (!services_.gameService->CanDoMoveAction()) {
        return;
    }
    // Blocks the HUD while the previews wait for an answer. PlaceRaid and OnRaidCanceled publish
    // the matching unblock, so a new way out of this choice has to do the same.
    Context().commands->PublishCommand(app::GameHudBlockedUICmd{});
    View()->PlacePreviewRaids(command.AvailableHexes);
    FrameOffer();
}

// Works out who is raided from the buildings whose corner touches the hex. A single opponent is
// raided at once; with several, the selection view opens and the choice comes back as
// PlayerRaidSelectConfirmationCmd.
void UIGameScreenMediator::OnRaidPlaced(const contract::Guid& hexId)
{
    auto& game = *services_.gameService;
    const auto me = game.MyPlayer();
    if (!me) {
        return;
    }
    std::vector<std::shared_ptr<M::GamePlayerModel>> owners;
    for (const auto& player : game.Players()) {
        if (!player || player->PlayerId == me->PlayerId) {
            continue;
        }
        // any_of adds an owner at most once, however many of their buildings stand around the hex.
        // Two buildings of one opponent therefore still count as one owner and skip the selection
        // view.
        const bool touches = std::any_of(player->Buildings.begin(), player->Buildings.end(), [&](const auto& b) {
            return b && b->NodeCoordinate && Touches(*b->NodeCoordinate, hexId);
        });
        if (touches) {
            owners.push_back(player);
        }
    }
    if (owners.size() == 1) {
        PlaceRaid(hexId, me->PlayerId, owners.front()->PlayerId);
    } else if (owners.size() > 1) {
        Context().viewManager->ShowView<IUIPlayerRaidSelectionMediator>(
            {}, PlayerRaidSelectionInfo{me->PlayerId, hexId, std::move(owners)});
    }
}

void UIGameScreenMediator::OnCommandReceived(const app::PlayerRaidSelectConfirmationCmd& command)
{
    PlaceRaid(command.HexId, command.SenderId, command.ReceiverId);
}

// Shared end of the direct path and of the selection view. It lifts the HUD block first, then
// hands the raid to the controller; the marker is drawn by the PlayerPlaceRaidCmd handler.
void UIGameScreenMediator::PlaceRaid(const contract::Guid& hexId, const contract::Guid& senderId,
                                     const contract::Guid& receiverId)
{
    Context().commands->PublishCommand(app::GameHudUnblockedUICmd{});
    services_.gameController->PlaceRaid(M::RaidModel{hexId, senderId, receiverId, {}});
}

void UIGameScreenMediator::OnRaidCanceled()
{
    Context().commands->PublishCommand(app::GameHudUnblockedUICmd{});
}

void UIGameScreenMediator::OnCommandReceived(const app::PlayerRaidedPlacesCmd& command)
{
    if (!services_.gameService->CanDoMoveAction()) {
        return;
    }
    Context().commands->PublishCommand(app::GameHudBlockedUICmd{});
    View()->ShowPlayerRaidedPlaces(
        command.RaidedHexes,
        [this](const contract::Guid& hexId) { services_.gameController->RemoveRaidManually(hexId); },
        [this] { OnRaidCanceled(); });
    FrameOffer();
}

// --- everybody's raid markers

void UIGameScreenMediator::OnCommandReceived(const session::PlayerPlaceRaidCmd& command)
{
    // The marker takes the sender's colour, so a raid from an unknown player draws nothing and
    // moves no camera.
    const auto raider = services_.gameService->GetPlayerById(command.Raid.SenderId);
    if (!raider) {
        return;
    }
    View()->PlaceRaid(command.Raid.HexId, ColorOfPlayer(raider->ColorId));
    ChangeGameplayAutoFocusForOpponent(View()->TilePosition(command.Raid.HexId), camera::GameAutoFocusType::Raid);
}

void UIGameScreenMediator::OnCommandReceived(const session::PlayerRemoveRaidCmd& command)
{
    // Removal needs only the hex, so no player is looked up here, unlike in the placing handler.
    View()->RemoveRaid(command.Raid.HexId);
    ChangeGameplayAutoFocusForOpponent(View()->TilePosition(command.Raid.HexId), camera::GameAutoFocusType::Raid);
}

void UIGameScreenMediator::OnCommandReceived(const app::PlaceImmunityUICmd& command)
{
    View()->PlaceImmunity(command.HexId);
}

void UIGameScreenMediator::OnDicesResetThrown(const contract::Guid&)
{
    // Only the raids on the board when the seven came are cleared; one placed during the wait stays.
    auto raided = View()->RaidedTiles();
    if (services_.scheduler == nullptr) {
        for (const auto& hex : raided) {
            View()->RemoveRaid(hex);
        }
        return;
    }
    // The lambda captures nothing on purpose: a coroutine's parameters are copied into its frame,
    // but captures stay in the closure object, which is gone once this method returns. Anything
    // needed after the wait must come in as a parameter, the tiles by value.
    auto clear = [](platform::async::Scheduler& scheduler, std::weak_ptr<bool> alive, IUIGameScreenView* view,
                    std::vector<contract::Guid> tiles) -> platform::async::Routine {
        co_await scheduler.Delay(static_cast<float>(session::IGameMetaDataService::UIActionAfterDicesInMilliseconds) /
                                 1000.0f);
        // The mediator may be destroyed during the wait. The raw view pointer is used only after
        // this check.
        if (alive.expired()) {
            co_return;
        }
        for (const auto& hex : tiles) {
            view->RemoveRaid(hex);
        }
    };
    // alive_ arrives as a weak pointer, so the waiting routine does not prolong its life.
    services_.scheduler->Start(clear(*services_.scheduler, alive_, View(), std::move(raided)));
}

// --- the cards' choices

void UIGameScreenMediator::SelectRaidForBishopDevCard(std::vector<contract::Guid> raidedHexes,
                                                      TileChosen onRaidedHexSelected)
{
    // Records which card has a choice open, so that CloseDevCardChoice can close it from outside
    // and OnDevCardCanceled can tell whether the cancel concerns it.
    openCardChoice_ = DevCardActionType::Bishop;
    View()->SelectRaidByBishopDevCard(
        raidedHexes,
        [this, onRaidedHexSelected = std::move(onRaidedHexSelected)](const contract::Guid& hexId) {
            // Cleared before the callback runs. If the callback opens another choice, the mark set
            // by that one survives.
            openCardChoice_.reset();
            if (onRaidedHexSelected) {
                onRaidedHexSelected(hexId);
            }
        },
        [this] { OnDevCardCanceled(DevCardActionType::Bishop); });
    FrameOffer();
}

void UIGameScreenMediator::ShowHexForMerchant(std::vector<contract::Guid> playerHexes, TileChosen onMerchantHexSelected)
{
    if (!services_.gameService->CanDoMoveAction()) {
        // The card flow waits for an answer: it is told the choice did not happen.
        Context().commands->PublishCommand(app::DevCardCanceledUICmd(DevCardActionType::Merchant));
        return;
    }
    openCardChoice_ = DevCardActionType::Merchant;
    // The view gets no cancel callback here, unlike for the Bishop and the Siege, so a cancel does
    // not reach OnDevCardCanceled through this call.
    View()->ShowPlacesForMerchant(
        playerHexes, [this, onMerchantHexSelected = std::move(onMerchantHexSelected)](const contract::Guid& hexId) {
            openCardChoice_.reset();
            if (onMerchantHexSelected) {
                onMerchantHexSelected(hexId);
            }
        });
    FrameOffer();
}

void UIGameScreenMediator::ShowHexForSiege(std::vector<contract::Guid> hexesToRaid, TileChosen onSiegeSelected)
{
    // The refusal comes before openCardChoice_ is set, so a choice already recorded there is left
    // as it was.
    if (!services_.gameService->CanDoMoveAction()) {
        Context().commands->PublishCommand(app::DevCardCanceledUICmd(DevCardActionType::Siege));
        return;
    }
    openCardChoice_ = DevCardActionType::Siege;
    View()->SelectSiegeDevCard(
        hexesToRaid,
        [this, onSiegeSelected = std::move(onSiegeSelected)](const contract::Guid& hexId) {
            openCardChoice_.reset();
            if (onSiegeSelected) {
                onSiegeSelected(hexId);
            }
        },
        [this] { OnDevCardCanceled(DevCardActionType::Siege); });
    FrameOffer();
}

void UIGameScreenMediator::ShowDevCardInfo(DevCardActionType type, std::function<void()>)
{
    View()->ShowDevCardInfo(type);
}

void UIGameScreenMediator::HideDevCardInfo(DevCardActionType type)
{
    View()->HideDevCardInfo(type);
}

void UIGameScreenMediator::ShowDevCardInfoDiplomatFlow()
{
    View()->ShowDevCardInfoDiplomatFlow();
}

void UIGameScreenMediator::SelectRoadForVandalDevCard(RoadChosen onVandalRoadSelected)
{
    // The flag picks whose pieces are offered: true for every other player's, false for my own.
    SelectRoadsForCard(DevCardActionType::Vandal, true, std::move(onVandalRoadSelected));
}

void UIGameScreenMediator::SelectRoadForDiplomatDevCard(RoadChosen onDiplomatRoadSelected)
{
    SelectRoadsForCard(DevCardActionType::Diplomat, false, std::move(onDiplomatRoadSelected));
}

// Offers roads and bridges as tappable previews, then turns the tapped preview back into the
// owner's piece. The owners gathered here serve both steps: their pieces fill the previews, and
// onTap searches the same list.
void UIGameScreenMediator::SelectRoadsForCard(DevCardActionType type, bool opponents, RoadChosen onChosen)
{
    auto& game = *services_.gameService;
    const auto me = game.MyPlayer();
    if (!me) {
        return;
    }
    std::vector<std::shared_ptr<M::GamePlayerModel>> owners;
    if (opponents) {
        for (const auto& player : game.Players()) {
            if (player && player->PlayerId != me->PlayerId) {
                // Opponents are held by shared pointer, not copied, so the search at tap time sees
                // their pieces as they are then.
                owners.push_back(player);
            }
        }
    } else {
        // The Diplomat searches my pieces as they were when the choice began.
        owners.push_back(std::make_shared<M::GamePlayerModel>(*me));
    }
    openCardChoice_ = type;
    View()->ShowDevCardInfo(type);
    // Everything is captured by value except this, because the tap comes after the method has
    // returned. The view gets this one handler for every group of pieces.
    auto onTap = [this, type, owners, onChosen = std::move(onChosen)](const BuildingModelPtr& tapped) {
        View()->HideDevCardInfo(type);
        openCardChoice_.reset();
        // The choice is closed and the view restored before the tap is examined, so a tap that
        // matches no piece also ends it, without calling onChosen.
        ShowAll();
        if (!tapped || !tapped->RoadCoordinate) {
            return;
        }
        const bool road = tapped->BuildingType == BuildingType::Road;
        for (const auto& owner : owners) {
            const auto& pieces = road ? owner->Roads : owner->Bridges;
            for (const auto& piece : pieces) {
                // Pieces are matched by coordinate, not by pointer or id, since the tapped model
                // need not be the owner's object. The callback then receives the owner's piece.
                if (piece && piece->RoadCoordinateModel &&
                    piece->RoadCoordinateModel->Equals(tapped->RoadCoordinate.get())) {
                    if (onChosen) {
                        onChosen(*piece);
                    }
                    // Leaves both loops at the first match, so one tap reports at most one piece.
                    return;
                }
            }
        }
    };
    // True only for the first owner's roads. With two owners the four calls pass true, false,
    // false, false, which lets the view tell the start of a choice from additions to it.
    bool first = true;
    for (const auto& owner : owners) {
        for (const bool bridges : {false, true}) {
            std::vector<std::shared_ptr<Edge>> edges;
            for (const auto& piece : bridges ? owner->Bridges : owner->Roads) {
                if (piece && piece->RoadCoordinateModel) {
                    edges.push_back(piece->RoadCoordinateModel);
                }
            }
            auto model =
                ModelFor(services_.metaData->GetBuildingByType(bridges ? BuildingType::Bridge : BuildingType::Road),
                         owner->ColorId);
            // Called even when edges is empty. If the first owner has no roads, the call carrying
            // the first flag still reaches the view.
            View()->PreviewPiecesForChoice(edges, model, onTap, first && !bridges, bridges);
        }
        first = false;
    }
    FrameOffer();
}

// Closes the choice from outside. Unlike OnDevCardCanceled it publishes no DevCardCanceledUICmd,
// and with nothing open it does nothing, so repeated calls are harmless.
void UIGameScreenMediator::CloseDevCardChoice()
{
    if (!openCardChoice_) {
        return;
    }
    // Copied out first, because reset() destroys the value the view still needs.
    const auto type = *openCardChoice_;
    openCardChoice_.reset();
    View()->CloseDevCardChoice(type);
    ShowAll();
}

void UIGameScreenMediator::OnDevCardCanceled(DevCardActionType type)
{
    // An empty optional equals no type, and a cancel for one card leaves another card's open
    // choice recorded. The cancel command is published in either case.
    if (openCardChoice_ == type) {
        openCardChoice_.reset();
    }
    Context().commands->PublishCommand(app::DevCardCanceledUICmd(type));
    ShowAll();
}

void UIGameScreenMediator::OnCommandReceived(const session::RazeCityCmd& command)
{
    if (!command.BuildingModel || !command.Player) {
        return;
    }
    // The view is given a Village model in the player's colour that carries the building's own id
    // and corner, so the replacement keeps the identity and place of what stood there.
    auto model = ModelFor(services_.metaData->GetBuildingByType(BuildingType::Village), command.Player->ColorId);
    model->Id = command.BuildingModel->Id;
    model->NodeCoordinate = command.BuildingModel->NodeCoordinate;
    View()->RazeCity(model);
}

void UIGameScreenMediator::OnCommandReceived(const app::PlaceMerchantUICmd& command)
{
    const auto current = services_.gameService->CurrentPlayer();
    // The colour is that of the player whose turn it is, as the command names none. Without a
    // current player an empty id is looked up instead.
    View()->PlaceMerchant(command.HexId, ColorOfPlayer(current ? current->ColorId : contract::Guid{}));
}

void UIGameScreenMediator::OnCommandReceived(const app::PlaceSiegeUICmd& command)
{
    const auto current = services_.gameService->CurrentPlayer();
    View()->PlaceSiege(command.HexId, ColorOfPlayer(current ? current->ColorId : contract::Guid{}));
}

// --- fog and focus

void UIGameScreenMediator::TryUpdateMysteryTile(const Corner& node1, const Corner& node2)
{
    // Both corners are searched before anything is revealed. A fogged tile touching both is marked
    // by the first search and skipped by the second, so RevealHex runs once for it.
    std::vector<contract::Guid> revealed;
    IsTouchingMysteryTile(node1, revealed);
    IsTouchingMysteryTile(node2, revealed);
    for (const auto& id : revealed) {
        View()->RevealHex(id);
    }
}

void UIGameScreenMediator::IsTouchingMysteryTile(const Corner& node, std::vector<contract::Guid>& revealed)
{
    const auto& map = View()->Data().Map;
    if (!map) {
        return;
    }
    for (const auto& [direction, id] : node.AttachedHexes) {
        const auto hex = std::find_if(map->Hexes.begin(), map->Hexes.end(),
                                      [&](const M::HexModel& h) { return id != contract::Guid{} && h.Id == id; });
        if (hex != map->Hexes.end() && hex->FogOfWar && !hex->RevealFogOfWar) {
            // Written into the map the board draws: each fogged tile is revealed once for the game.
            hex->RevealFogOfWar = true;
            revealed.push_back(id);
        }
    }
}

void UIGameScreenMediator::ChangeGameplayAutoFocusForOpponent(std::optional<platform::ui::Vec2> position,
                                                              camera::GameAutoFocusType type)
{
    // During my own turn the camera is left alone. Otherwise the position is passed on as it is,
    // even when the view found none.
    if (!services_.gameService->IsMyPlayerRound()) {
        services_.focus->ChangeAutoFocus(position, type);
    }
}

} // namespace gui::board
