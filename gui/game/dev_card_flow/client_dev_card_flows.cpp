// The card kinds' flows and reactions of the card service.
#include <algorithm>
#include <utility>

#include "app/localization/localization_provider.hpp"
#include "gui/game/dev_card_flow/client_dev_card_service.hpp"
#include "gui/keys/dev_card_popup_keys.hpp"
#include "session/client/dev_card_payloads.hpp"

namespace session {

using contract::DevCardActionType;
using contract::Guid;
namespace M = BrimholtGameplay::Models;

namespace {

// Returns the amount of the first entry with this id. A resource that isn't in the player's list
// counts as 0, so callers can compare against a price without testing for presence first.
std::int32_t AmountOf(const M::GamePlayerModel& player, const Guid& resourceId)
{
    for (const auto& entry : player.Resources) {
        if (entry.ResourceId == resourceId) {
            return entry.Amount;
        }
    }
    return 0;
}

// Sums all entries of Resources, taking a negative amount as 0 so that it can't cancel out cards
// really held: amounts 3, -1 and 2 give 5, not 4.
std::int32_t CardsHeld(const M::GamePlayerModel& player)
{
    std::int32_t total = 0;
    for (const auto& entry : player.Resources) {
        total += std::max(0, entry.Amount);
    }
    return total;
}

// Takes a snapshot for a picker, so later changes to these values don't show there; objects a
// model holds by shared pointer stay shared. The pointers are dereferenced unchecked, so callers
// must pass lists already filtered for null, as the candidate loops and RicherPlayersThanMe do.
std::vector<M::GamePlayerModel> Copies(const std::vector<PlayerPtr>& players)
{
    std::vector<M::GamePlayerModel> copies;
    for (const auto& player : players) {
        copies.push_back(*player);
    }
    return copies;
}

// Used by the Medicine, Road and Diplomat reactions. The block stays until the awaited piece is
// placed, when the handlers for placed pieces publish GameHudUnblockedUICmd.
void PublishHudBlocked(app::ICommandsProvider& commands)
{
    app::GameHudBlockedUICmd blocked;
    // The player still has a piece to place at this point, so the command must not ask for the
    // board previews to be removed.
    blocked.RemovePreviewsNeeded = false;
    commands.PublishCommand(blocked);
}

} // namespace

// Wraps a view callback so that it does nothing once its flow has ended; a late click in an old
// picker then can't send the wrong card. The wrapper copies the flow but holds this unowned, so
// the service must outlive the callbacks. The return type is deduced, which is why the definition
// has to stand above its uses. The step is const inside the wrapper, so it can't be a mutable
// lambda.
template <class Step> auto ClientDevCardService::While(const Flow& flow, Step step)
{
    return [this, flow, step = std::move(step)](auto&&... args) {
        if (IsRunning(flow)) {
            step(std::forward<decltype(args)>(args)...);
        }
    };
}

// Shows a picker and remembers how to close it. There is a single slot, so opening a second picker
// replaces the closer of the first; flows with two steps close the first picker before they open
// the next.
template <class Key> void ClientDevCardService::OpenPicker(typename Key::PayloadType model)
{
    closeOpenPicker_ = [this] {
        // A picker that was cancelled leaves its closer behind, so the closer tests whether the
        // view is still up before hiding it.
        if (d_.Views->IsViewShown<Key>()) {
            d_.Views->HideView<Key>({}, false);
        }
    };
    d_.Views->ShowView<Key>({}, std::move(model));
}

// Hides the picker and passes on a follow-up step, which may be empty when the flow has nothing
// more to ask.
template <class Key> void ClientDevCardService::ClosePicker(std::function<void()> then)
{
    // Cleared before HideView, because the follow-up may open the next picker and store its closer
    // here; clearing afterwards could wipe that one.
    closeOpenPicker_ = nullptr;
    d_.Views->HideView<Key>(std::move(then), false);
}

// Sends the choice for the card stored in the flow, not for whichever card is current. It doesn't
// test the flow itself: the callers run inside While or, in PlaceBuilding, hold the flow taken
// from razeFlow_.
template <class T> void ClientDevCardService::Send(const Flow& flow, const T& payload)
{
    d_.Controller->UseDevCard(flow.Card.Id, WriteDevCardPayload(*d_.Json, payload));
}

// ---- resources and trade

void ClientDevCardService::UseCommercialHarbor(const Flow& flow)
{
    // Returning early costs the player nothing here or in the other flows, since the card leaves
    // the hand only when DevCardUsedCmd reports its use.
    const auto me = d_.Game->MyPlayer();
    if (!me) {
        return;
    }
    UISelectResourceAndCommodityModel model;
    model.Resources = me->Resources;
    model.Confirm = While(flow, [this, flow](const Guid& resourceId, const Guid& commodityId) {
        Send(flow, DevCardCommercialHarborModel{resourceId, commodityId});
        ClosePicker<IUISelectResourceAndCommodityPopupMediator>();
    });
    OpenPicker<IUISelectResourceAndCommodityPopupMediator>(std::move(model));
}

// First of two steps: pick a player with more victory points, then pick the cards to take from
// him. Without such a player no picker opens and nothing is sent.
void ClientDevCardService::UseMasterMerchant(const Flow& flow)
{
    const auto candidates = RicherPlayersThanMe();
    if (candidates.empty()) {
        return;
    }
    UISelectPlayerModel model;
    model.Players = Copies(candidates);
    model.InfoText = app::LocalizationProvider::GetGameString("master_merchant_select_player");
    model.Parameters = UISelectPlayerParams::VictoryPoints;
    model.Cancel = While(flow, [this] { ShowDevCardsView(); });
    model.Confirm = While(flow, [this, flow](const Guid& playerId) {
        // The next picker opens from the hide callback, so the two don't overlap. Another card may
        // have been used before that callback comes, and While guards only the click, hence the
        // second IsRunning test.
        ClosePicker<IUISelectPlayerPopupMediator>([this, flow, playerId] {
            if (IsRunning(flow)) {
                OnPlayerSelectedMasterMerchant(flow, playerId);
            }
        });
    });
    OpenPicker<IUISelectPlayerPopupMediator>(std::move(model));
}

// Second step. The player is looked up again by id, because the first picker worked on copies and
// his hand may have changed since.
void ClientDevCardService::OnPlayerSelectedMasterMerchant(const Flow& flow, const Guid& playerId)
{
    const auto player = d_.Game->GetPlayerById(playerId);
    if (!player) {
        return;
    }
    // A player without cards has nothing to take, and the picker could never be filled.
    const std::int32_t held = CardsHeld(*player);
    if (held == 0) {
        ShowDevCardsView();
        return;
    }
    UISelectResourcesModel model;
    model.Resources = player->Resources;
    model.CanCanceled = false;
    model.ViewType = UISelectResourceViewType::Resource | UISelectResourceViewType::Commodity;
    // Asks for no more cards than the player holds. With one card held the count is 1, and a large
    // hand is capped at SlotCount, the most the picker can take.
    model.RequiredCount = std::min(held, UISelectResourcesModel::SlotCount);
    model.Confirm = While(flow, [this, flow, playerId](const std::vector<Guid>& resources) {
        Send(flow, DevCardMasterMerchantModel{playerId, resources});
        ClosePicker<IUISelectResourcesPopupMediator>();
    });
    OpenPicker<IUISelectResourcesPopupMediator>(std::move(model));
}

// Offers the tiles around my buildings. The list isn't made unique, so a tile that two of my
// buildings touch is passed twice.
void ClientDevCardService::UseMerchant(const Flow& flow)
{
    const auto me = d_.Game->MyPlayer();
    auto screen = GameScreen();
    if (!me || !screen) {
        return;
    }
    std::vector<Guid> tiles;
    for (const auto& building : me->Buildings) {
        if (building && building->NodeCoordinate) {
            for (const auto& [direction, tile] : building->NodeCoordinate->AttachedHexes) {
                tiles.push_back(tile);
            }
        }
    }
    screen->ShowHexForMerchant(std::move(tiles), While(flow, [this, flow](const Guid& tile) { Send(flow, tile); }));
    // Remembered so that EndRunningFlow can close the choice on the board if another card is used
    // before a tile is picked.
    boardChoice_ = screen;
}

void ClientDevCardService::MerchantUsed(const app::DevCardUsedCmd& command)
{
    // A payload that can't be read as a tile id leaves the board as it is.
    if (const auto tile = ReadReportedPayload<Guid>(*d_.Json, command.Payload)) {
        d_.Commands->PublishCommand(app::PlaceMerchantUICmd(*tile));
    }
}

// Does nothing while an earlier Merchant Fleet is in effect, because its modifier holds one
// resource and a second card would replace it.
void ClientDevCardService::UseMerchantFleet(const Flow& flow)
{
    if (HasDevCardModifier(DevCardActionType::MerchantFleet)) {
        return;
    }
    UISelectResourceModel model;
    model.ViewType = UISelectResourceViewType::Resource | UISelectResourceViewType::Commodity;
    model.Cancel = While(flow, [this] { ShowDevCardsView(); });
    model.Confirm = While(flow, [this, flow](const Guid& resourceId) {
        Send(flow, resourceId);
        ClosePicker<IUISelectResourcePopupMediator>();
    });
    OpenPicker<IUISelectResourcePopupMediator>(std::move(model));
}

void ClientDevCardService::MerchantFleetUsed(const app::DevCardUsedCmd& command)
{
    // The modifier is stored on the local player, so a report about someone else must not reach
    // it.
    if (command.PlayerId != d_.Game->MyPlayerId()) {
        return;
    }
    const auto resource = ReadReportedPayload<Guid>(*d_.Json, command.Payload);
    if (!resource) {
        return;
    }
    // From here on HasDevCardModifier reports the Merchant Fleet, which is what stops
    // UseMerchantFleet from starting again.
    auto modifier = std::make_shared<M::DevCardModifierMerchantFleet>();
    modifier->ResourceId = *resource;
    AddDevCardModifier(std::move(modifier));
}

void ClientDevCardService::UseResourceMonopoly(const Flow& flow)
{
    // The resources the other players hand over: the resource row.
    UISelectResourceModel model;
    model.ViewType = UISelectResourceViewType::Resource;
    model.Confirm = While(flow, [this, flow](const Guid& resourceId) {
        Send(flow, resourceId);
        ClosePicker<IUISelectResourcePopupMediator>();
    });
    OpenPicker<IUISelectResourcePopupMediator>(std::move(model));
}

// Same exchange as the resource monopoly, with the commodity row shown instead; cancelling leads
// back to the card list.
void ClientDevCardService::UseCommodityMonopoly(const Flow& flow)
{
    UISelectResourceModel model;
    model.ViewType = UISelectResourceViewType::Commodity;
    model.Cancel = While(flow, [this] { ShowDevCardsView(); });
    model.Confirm = While(flow, [this, flow](const Guid& resourceId) {
        Send(flow, resourceId);
        ClosePicker<IUISelectResourcePopupMediator>();
    });
    OpenPicker<IUISelectResourcePopupMediator>(std::move(model));
}

void ClientDevCardService::MonopolyUsed(const app::DevCardUsedCmd&)
{
    // The hands change through the game's own resource events.
}

// Builds the offer from the configured trading cards instead of my hand, since these cards are
// gained and not given. Each is listed with an amount of 1.
void ClientDevCardService::UsePlenty(const Flow& flow)
{
    UISelectResourcesModel model;
    for (const auto& id : d_.Meta->TradingConfig().GiveFirstLineCards) {
        model.Resources.push_back({id, 1});
    }
    model.CanCanceled = false;
    model.ViewType = UISelectResourceViewType::Resource;
    model.RequiredCount = 2;
    model.Confirm = While(flow, [this, flow](const std::vector<Guid>& resources) {
        // The payload reads entries 0 and 1, so a shorter list is ignored and the picker stays
        // open.
        if (resources.size() < 2) {
            return;
        }
        Send(flow, DevCardPlentyModel{resources[0], resources[1]});
        ClosePicker<IUISelectResourcesPopupMediator>();
    });
    OpenPicker<IUISelectResourcesPopupMediator>(std::move(model));
}

// ---- progress

void ClientDevCardService::UseAlchemist(const Flow&)
{
    // The Alchemist is offered at my round start while the card is in my hand.
}

// Runs outside the flow mechanism: there is no Flow to guard the confirm, and the popup isn't
// tracked in closeOpenPicker_, so using another card doesn't close it.
void ClientDevCardService::AlchemistRoundStart()
{
    UIDevCardAlchemistModel model;
    model.Confirm = [this](std::int32_t value1, std::int32_t value2) {
        const auto me = d_.Game->MyPlayer();
        if (!me) {
            return;
        }
        // The card is searched for on confirm and not when the popup opens, because it may have
        // left the hand in between; then nothing is sent.
        const auto card = std::find_if(me->DevCards.begin(), me->DevCards.end(),
                                       [this](const auto& c) { return c.ConfigId == alchemistConfigId_; });
        if (card == me->DevCards.end()) {
            return;
        }
        d_.Controller->UseDevCard(card->Id, WriteDevCardPayload(*d_.Json, DevCardAlchemistModel{value1, value2}));
    };
    d_.Views->ShowView<IUIDevCardAlchemistPopupMediator>({}, std::move(model));
}

// The card takes no choice, so it goes out with an empty payload. It is sent once, as soon as one
// of the three tracks can be upgraded; if none can, or a Crane is already in effect, the card is
// kept.
void ClientDevCardService::UseCrane(const Flow& flow)
{
    if (HasDevCardModifier(DevCardActionType::Crane)) {
        return;
    }
    using C = contract::BrimholtCultureType;
    for (const C track : {C::Science, C::Commerce, C::Politics}) {
        if (d_.Game->CanUpgradeCulture(track, 0)) {
            SendEmpty(flow.Card);
            return;
        }
    }
}

void ClientDevCardService::CraneUsed(const app::DevCardUsedCmd&)
{
    // The modifier is added before the culture popup opens, so the reduction of 1 is already in
    // place when the popup looks for it.
    auto modifier = std::make_shared<M::DevCardModifierCrane>();
    modifier->CostReduction = 1;
    AddDevCardModifier(std::move(modifier));
    d_.Views->ShowView<IUICulturePopupMediator>();
}

// Neither callback hides the popup; both only drop the stored closer, so that a later
// EndRunningFlow leaves this view alone. Cancelling is announced with DevCardCanceledUICmd and
// doesn't reopen the card list.
void ClientDevCardService::UseInventor(const Flow& flow)
{
    // A model per flow, so a confirm names the card it was opened for.
    UIDevCardInventorModel model;
    model.Confirm = While(flow, [this, flow](const Guid& hexId1, const Guid& hexId2) {
        closeOpenPicker_ = nullptr;
        Send(flow, DevCardInventorModel{hexId1, hexId2});
    });
    model.Cancel = While(flow, [this] {
        closeOpenPicker_ = nullptr;
        d_.Commands->PublishCommand(app::DevCardCanceledUICmd(DevCardActionType::Inventor));
    });
    OpenPicker<IUIDevCardInventorPopupMediator>(std::move(model));
}

// Applies the reported swap to the local map. Everything is checked before the first write, so
// either both hexes change or neither does.
void ClientDevCardService::InventorUsed(const app::DevCardUsedCmd& command)
{
    const auto swap = ReadReportedPayload<DevCardInventorModel>(*d_.Json, command.Payload);
    const auto& map = d_.Map->MapModel();
    if (!swap || !map) {
        return;
    }
    // Returns a pointer into the map's own list, so the swap changes the real hexes. It stays
    // valid only while no hex is added or removed.
    const auto find = [&map](const Guid& id) -> M::HexModel* {
        const auto it = std::find_if(map->Hexes.begin(), map->Hexes.end(), [&id](const auto& h) { return h.Id == id; });
        return it != map->Hexes.end() ? &*it : nullptr;
    };
    auto* first = find(swap->HexId1);
    auto* second = find(swap->HexId2);
    // A hex whose number is below 2 takes no part in a swap, as two dice can't roll less than 2.
    if (first == nullptr || second == nullptr || first->AssignedDiceNumber < 2 || second->AssignedDiceNumber <= 1) {
        return;
    }
    // Both numbers are exchanged before either update is published, so a receiver that reads the
    // map sees the finished state. With 6 and 9, the first hex now holds 9 and the second 6.
    std::swap(first->AssignedDiceNumber, second->AssignedDiceNumber);
    d_.Commands->PublishCommand(app::HexDiceNumberUpdatedUICmd(first->Id));
    d_.Commands->PublishCommand(app::HexDiceNumberUpdatedUICmd(second->Id));
}

void ClientDevCardService::UseMedicine(const Flow& flow)
{
    const auto me = d_.Game->MyPlayer();
    if (!me || HasDevCardModifier(DevCardActionType::Medicine)) {
        return;
    }
    const bool hasVillage = std::any_of(me->Buildings.begin(), me->Buildings.end(), [](const auto& b) {
        return b && b->BuildingType == contract::BuildingType::Village;
    });
    const auto* ore = d_.Meta->GetResourceByType(app::config::ResourceType::Ore);
    const auto* wheat = d_.Meta->GetResourceByType(app::config::ResourceType::Wheat);
    if (hasVillage && ore != nullptr && wheat != nullptr && AmountOf(*me, ore->Id) >= 2 &&
        AmountOf(*me, wheat->Id) >= 1) {
        SendEmpty(flow.Card);
    }
}

// The modifier stays until BuildingPlacedCmd arrives. In the meantime CanTradeForBuild refuses
// trades for a city.
void ClientDevCardService::MedicineUsed(const app::DevCardUsedCmd&)
{
    AddDevCardModifier(std::make_shared<M::DevCardModifierMedicine>());
    if (auto screen = GameScreen()) {
        screen->ShowDevCardInfo(DevCardActionType::Medicine, {});
    }
    PublishHudBlocked(*d_.Commands);
}

// Road has no entry among the flows, so the card is sent at once and the work starts with this
// report.
void ClientDevCardService::RoadUsed(const app::DevCardUsedCmd&)
{
    // Adding the modifier again would replace the running one and lose its RoadsCount, so a second
    // report is ignored while the first is in effect.
    if (HasDevCardModifier(DevCardActionType::Road)) {
        return;
    }
    AddDevCardModifier(std::make_shared<M::DevCardModifierRoad>());
    if (auto screen = GameScreen()) {
        screen->ShowDevCardInfo(DevCardActionType::Road, {});
    }
    PublishHudBlocked(*d_.Commands);
}

// ---- against other players

std::vector<Guid> ClientDevCardService::SiegeTargets(const M::GamePlayerModel& player) const
{
    // Collected first so that the building loop can test each tile by id. Without a map the list
    // stays empty and no tile is filtered out.
    std::vector<Guid> immune;
    if (const auto& map = d_.Map->MapModel()) {
        for (const auto& hex : map->Hexes) {
            if (hex.IsImmune) {
                immune.push_back(hex.Id);
            }
        }
    }
    const auto threshold = static_cast<std::int32_t>(d_.Lobby->GameOptions().Immunity);
    std::vector<Guid> tiles;
    for (const auto& other : d_.Game->Players()) {
        // The lobby's immunity option is the lowest score that can be besieged: with 5 set, a
        // player with 4 victory points is skipped and one with 5 is not.
        if (!other || other->PlayerId == player.PlayerId || other->VictoryPoints < threshold) {
            continue;
        }
        for (const auto& building : other->Buildings) {
            if (!building || !building->NodeCoordinate) {
                continue;
            }
            for (const auto& [direction, tile] : building->NodeCoordinate->AttachedHexes) {
                if (std::find(immune.begin(), immune.end(), tile) == immune.end()) {
                    tiles.push_back(tile);
                }
            }
        }
    }
    return tiles;
}

// The screen is called even with an empty target list; this method doesn't tell the player that
// there is nothing to besiege.
void ClientDevCardService::UseSiege(const Flow& flow)
{
    const auto me = d_.Game->MyPlayer();
    auto screen = GameScreen();
    if (!me || !screen) {
        return;
    }
    screen->ShowHexForSiege(SiegeTargets(*me), While(flow, [this, flow](const Guid& tile) { Send(flow, tile); }));
    boardChoice_ = screen;
}

void ClientDevCardService::SiegeUsed(const app::DevCardUsedCmd& command)
{
    const auto tile = ReadReportedPayload<Guid>(*d_.Json, command.Payload);
    if (!tile) {
        return;
    }
    // The siege is the player's raid now: the one he had goes, the board shows the siege once.
    const auto reporter = d_.Game->GetPlayerById(command.PlayerId);
    if (reporter && reporter->Raid) {
        // Published while the reporter still holds the old raid, because the assignment below
        // overwrites it and its tile would be lost.
        d_.Commands->PublishCommand(PlayerRemoveRaidCmd(*reporter->Raid));
    }
    if (reporter) {
        M::RaidModel siege;
        siege.HexId = *tile;
        siege.SenderId = reporter->PlayerId;
        reporter->Raid = siege;
    }
    d_.Commands->PublishCommand(app::PlaceSiegeUICmd(*tile));
}

// Without a raid of my own the screen gets an empty list.
void ClientDevCardService::UseBishop(const Flow& flow)
{
    const auto me = d_.Game->MyPlayer();
    auto screen = GameScreen();
    if (!me || !screen) {
        return;
    }
    // The game lifts the player's own raid: that is the one tile offered.
    std::vector<Guid> tiles;
    if (me->Raid) {
        tiles.push_back(me->Raid->HexId);
    }
    screen->SelectRaidForBishopDevCard(std::move(tiles),
                                       While(flow, [this, flow](const Guid& tile) { Send(flow, tile); }));
    boardChoice_ = screen;
}

void ClientDevCardService::BishopUsed(const app::DevCardUsedCmd& command)
{
    const auto reporter = d_.Game->GetPlayerById(command.PlayerId);
    if (!reporter || !reporter->Raid) {
        return;
    }
    // Copied before the reset, since the sender and receiver are still needed for the removal
    // command.
    const M::RaidModel cleared = *reporter->Raid;
    reporter->Raid.reset();
    const auto tile = ReadReportedPayload<Guid>(*d_.Json, command.Payload);
    if (!tile) {
        return;
    }
    // The tile comes from the report and the two players from the stored raid, so the command
    // describes the raid at the place the game named.
    M::RaidModel lifted;
    lifted.HexId = *tile;
    lifted.SenderId = cleared.SenderId;
    lifted.ReceiverId = cleared.ReceiverId;
    d_.Commands->PublishCommand(PlayerRemoveRaidCmd(lifted));
    d_.Commands->PublishCommand(app::PlaceImmunityUICmd(*tile, command.PlayerId));
}

void ClientDevCardService::UseDeserter(const Flow& flow)
{
    const auto me = d_.Game->MyPlayer();
    if (!me || !(me->MilitaryPower < IGameMetaDataService::FirstCultureBuildingLevel || me->HasBarracks())) {
        return;
    }
    std::vector<PlayerPtr> candidates;
    for (const auto& player : d_.Game->Players()) {
        // Players with no military power are left out, as there would be nothing to take from
        // them.
        if (player && player->PlayerId != me->PlayerId && player->MilitaryPower > 0) {
            candidates.push_back(player);
        }
    }
    if (candidates.empty()) {
        return;
    }
    UISelectPlayerModel model;
    model.Players = Copies(candidates);
    model.InfoText = app::LocalizationProvider::GetGameString("steal_military_info");
    model.Parameters = UISelectPlayerParams::VictoryPoints | UISelectPlayerParams::MilitaryPower;
    model.Cancel = While(flow, [this] { ShowDevCardsView(); });
    model.Confirm = While(flow, [this, flow](const Guid& playerId) {
        ClosePicker<IUISelectPlayerPopupMediator>();
        // The player may have left the game while the picker was open, so the id is checked before
        // the card is sent.
        if (d_.Game->GetPlayerById(playerId)) {
            Send(flow, playerId);
        }
    });
    OpenPicker<IUISelectPlayerPopupMediator>(std::move(model));
}

// The whole road model is the payload here, not an id. Without a game screen there is nothing to
// pick on, and the card isn't sent.
void ClientDevCardService::UseVandal(const Flow& flow)
{
    if (auto screen = GameScreen()) {
        screen->SelectRoadForVandalDevCard(While(flow, [this, flow](const M::RoadModel& road) { Send(flow, road); }));
        boardChoice_ = screen;
    }
}

void ClientDevCardService::UseDiplomat(const Flow& flow)
{
    // One Diplomat at a time: the modifier set by DiplomatUsed is removed when the next road or
    // bridge is placed.
    if (HasDevCardModifier(DevCardActionType::Diplomat)) {
        return;
    }
    if (auto screen = GameScreen()) {
        screen->SelectRoadForDiplomatDevCard(While(flow, [this, flow](const M::RoadModel& road) { Send(flow, road); }));
        boardChoice_ = screen;
    }
}

// Starts the second half of the card, in which a road is to be placed; OnRoadOrBridgePlaced ends
// it.
void ClientDevCardService::DiplomatUsed(const app::DevCardUsedCmd&)
{
    AddDevCardModifier(std::make_shared<M::DevCardModifierDiplomat>());
    if (auto screen = GameScreen()) {
        screen->ShowDevCardInfoDiplomatFlow();
    }
    PublishHudBlocked(*d_.Commands);
}

// Previews the cities that may be razed and leaves the rest to PlaceBuilding. Unlike the other
// cards, the modifier is set before anything is sent, because it marks the open choice and not a
// reported effect.
void ClientDevCardService::UseRaze(const Flow& flow)
{
    const auto me = d_.Game->MyPlayer();
    if (!me || HasDevCardModifier(DevCardActionType::Raze) || me->MilitaryPower < 1) {
        return;
    }
    // Per richer player, in join order: the corners of his cities without a wall.
    std::vector<std::pair<Guid, std::vector<M::NodeCoordinateModel>>> targets;
    for (const auto& player : RicherPlayersThanMe()) {
        std::vector<M::NodeCoordinateModel> corners;
        for (const auto& city : player->Buildings) {
            if (!city || city->BuildingType != contract::BuildingType::City || !city->NodeCoordinate) {
                continue;
            }
            // A wall is a building of its own at the same corner as its city, so it has to be
            // searched for among all the pieces of that player.
            const bool walled = std::any_of(player->Buildings.begin(), player->Buildings.end(), [&city](const auto& b) {
                return b && b->BuildingType == contract::BuildingType::CityWall &&
                       M::Coordinates::SameCorner(b->NodeCoordinate, city->NodeCoordinate);
            });
            if (!walled) {
                corners.push_back(*city->NodeCoordinate);
            }
        }
        if (corners.empty()) {
            continue;
        }
        // Grouped by colour because a preview call takes one colour. A vector keeps the order in
        // which the players came, which a map sorted by id would not.
        const auto entry = std::find_if(targets.begin(), targets.end(),
                                        [&player](const auto& t) { return t.first == player->ColorId; });
        if (entry == targets.end()) {
            targets.emplace_back(player->ColorId, std::move(corners));
        } else {
            entry->second.insert(entry->second.end(), corners.begin(), corners.end());
        }
    }
    auto screen = GameScreen();
    if (targets.empty() || !screen) {
        return;
    }
    AddDevCardModifier(std::make_shared<M::DevCardModifierRaze>());
    // Kept because the pick comes back through PlaceBuilding, which gets a building but no flow.
    razeFlow_ = flow;
    screen->ShowDevCardInfo(DevCardActionType::Raze, {});
    const auto& cityConfig = d_.Meta->GetBuildingByType(contract::BuildingType::City);
    const auto confirm = app::LocalizationProvider::GetGameString("raze_city");
    // True for the first call only, so that the calls for further colours can be told apart from
    // the one that starts the preview.
    bool first = true;
    for (const auto& [colorId, corners] : targets) {
        screen->PreviewBuildings(corners, cityConfig.Id, colorId, confirm, true, first, false);
        first = false;
    }
}

// The pick of a previewed city ends the Raze choice.
bool ClientDevCardService::PlaceBuilding(const UIBuildingModel& building)
{
    // Returning false tells the caller that this pick isn't part of Raze. While the choice is
    // open, a city pick is always claimed with true, even if no matching piece is found, so it
    // isn't treated as normal building.
    if (!HasDevCardModifier(DevCardActionType::Raze) || building.BuildingType != contract::BuildingType::City) {
        return false;
    }
    if (auto screen = GameScreen()) {
        screen->HideDevCardInfo(DevCardActionType::Raze);
    }
    RemoveDevCardModifier(DevCardActionType::Raze);
    // Taking the flow and emptying the member in one step means that a second pick can't send the
    // card again.
    const auto flow = std::exchange(razeFlow_, std::nullopt);
    for (const auto& player : RicherPlayersThanMe()) {
        for (const auto& piece : player->Buildings) {
            // The preview only carries a corner, so the real piece is found by position and sent
            // as the payload. The richer players are gathered anew, so a player who no longer
            // leads me is not searched.
            if (piece && M::Coordinates::SameCorner(piece->NodeCoordinate, building.NodeCoordinate)) {
                if (flow) {
                    Send(*flow, *piece);
                }
                return true;
            }
        }
    }
    return true;
}

void ClientDevCardService::RazeUsed(const app::DevCardUsedCmd& command)
{
    const auto city = ReadReportedPayload<M::BuildingModel>(*d_.Json, command.Payload);
    if (!city) {
        return;
    }
    const auto owner = d_.Game->GetPlayerById(city->OwnerId);
    if (!owner) {
        return;
    }
    // The command gets its own copy of the reported building, while the owner is the live player
    // object.
    d_.Commands->PublishCommand(RazeCityCmd(std::make_shared<M::BuildingModel>(*city), owner));
}

// First of two steps, like the Master Merchant: pick a player who holds development cards, then
// one of his cards. My own hand is left out.
void ClientDevCardService::UseSpy(const Flow& flow)
{
    const auto me = d_.Game->MyPlayer();
    if (!me) {
        return;
    }
    std::vector<PlayerPtr> candidates;
    for (const auto& player : d_.Game->Players()) {
        if (player && player->PlayerId != me->PlayerId && !player->DevCards.empty()) {
            candidates.push_back(player);
        }
    }
    if (candidates.empty()) {
        return;
    }
    UISelectPlayerModel model;
    model.Players = Copies(candidates);
    model.InfoText = app::LocalizationProvider::GetGameString("steal_dev_card_info");
    model.Parameters = UISelectPlayerParams::VictoryPoints;
    model.Cancel = While(flow, [this] { ShowDevCardsView(); });
    model.Confirm = While(flow, [this, flow](const Guid& playerId) {
        // The card picker waits for this one to be hidden, and the flow is tested again because
        // another card may have been used by then.
        ClosePicker<IUISelectPlayerPopupMediator>([this, flow, playerId] {
            if (IsRunning(flow)) {
                OnPlayerSelectedSpy(flow, playerId);
            }
        });
    });
    OpenPicker<IUISelectPlayerPopupMediator>(std::move(model));
}

// The hand shown is a copy made now. The payload names the owner and the card, since the card id
// belongs to his hand and not to mine.
void ClientDevCardService::OnPlayerSelectedSpy(const Flow& flow, const Guid& playerId)
{
    const auto player = d_.Game->GetPlayerById(playerId);
    if (!player) {
        return;
    }
    UISelectDevCardModel model;
    model.Player = *player;
    model.CanCanceled = false;
    model.Confirm = While(flow, [this, flow](const Guid& owner, const Guid& devCardId) {
        Send(flow, DevCardSpyModel{owner, devCardId});
        ClosePicker<IUISelectDevCardPopupMediator>();
    });
    OpenPicker<IUISelectDevCardPopupMediator>(std::move(model));
}

} // namespace session
