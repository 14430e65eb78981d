// Building logic: roads and bridges, the replay of every piece, the longest route and its title.
#include "engine/rules/board/building_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/rules/board/board_index.hpp"
#include "engine/rules/board/longest_route.hpp"
#include "engine/rules/board/placement_rules.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <optional>
#include <stdexcept>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using Models::Map::NodeModel;
using RoomEvent = contract::BrimholtRoomEventType;
namespace BT = Models::Building;

namespace {

// A leader needs more than this, and the title is worth this many points.
constexpr int LongestRouteMinimum = 4;
constexpr int LongestRouteVictoryPoints = 2;

bool InSetup(const Models::BrimholtStateModel& state)
{
    return state.BrimholtStateType == Models::BrimholtStateType::InitialVillageBuilding ||
           state.BrimholtStateType == Models::BrimholtStateType::InitialCityBuilding;
}

} // namespace

StatePtr BuildingLogic::PlaceRoad(StatePtr state, const Guid& playerId,
                                  const Models::Coordinates::RoadCoordinateModel& roadCoordinate, bool isFree)
{
    return PlaceEdgePiece(state, playerId, roadCoordinate, isFree, BuildingType::Road);
}

StatePtr BuildingLogic::PlaceBridge(StatePtr state, const Guid& playerId,
                                    const Models::Coordinates::RoadCoordinateModel& roadCoordinate, bool isFree)
{
    return PlaceEdgePiece(state, playerId, roadCoordinate, isFree, BuildingType::Bridge);
}

// Two unknown cases differ: an end that is not on the board throws, while an edge that is not
// offered returns the state unchanged.
StatePtr BuildingLogic::PlaceEdgePiece(StatePtr state, const Guid& playerId,
                                       const Models::Coordinates::RoadCoordinateModel& roadCoordinate, bool isFree,
                                       BuildingType type)
{
    const bool isRoad = type == BuildingType::Road;
    BoardIndex index(*state);
    const NodeModel* end1 = index.FindNode(roadCoordinate.Node1.get());
    const NodeModel* end2 = index.FindNode(roadCoordinate.Node2.get());
    if (end1 == nullptr || end2 == nullptr) {
        throw std::runtime_error("Node not found");
    }
    const Guid configId = Placings().GetBuildingByType(type).BuildingId;
    const GamePlayerModel& player = state->GetPlayerById(playerId);

    // Only a place the player is offered now: beside his set-up buildings during set-up.
    Models::Coordinates::RoadCoordinateModel edge;
    // The ends are taken from the board, not from the request, so the placed piece shares the
    // corner objects of the board.
    edge.Node1 = end1->NodeCoordinate;
    edge.Node2 = end2->NodeCoordinate;
    RoadCoordinateList offered;
    // During set-up one call yields both lists, roads first and bridges second, and only the
    // wanted one is kept.
    if (InSetup(*state)) {
        auto setup = Placement::SetupEdgesOfPlayer(index, player);
        offered = isRoad ? std::move(setup.first) : std::move(setup.second);
    } else {
        offered = isRoad ? Placement::CandidateRoads(*state, index, player)
                         : Placement::CandidateBridges(*state, index, player);
    }
    if (!Placement::ContainsEdge(offered, index, edge)) {
        return state;
    }

    // Either source makes the piece free, and the result is used twice: it skips the test here and
    // the payment below. The two must agree, or a player could be charged without having been
    // tested.
    const bool free = devCards_->HasFreeRoad(state, playerId) || isFree;
    if (!free && !resources_->EnoughForBuilding(state, playerId, configId)) {
        return state;
    }

    auto piece = std::make_shared<BT::RoadModel>();
    piece->Id = NewGuid();
    piece->ConfigId = configId;
    // The edge object is new for this piece, but the two corners inside it are still shared.
    piece->RoadCoordinateModel = std::make_shared<Models::Coordinates::RoadCoordinateModel>(edge);
    piece->OwnerId = playerId;
    piece->BuildingType = type;
    // Marks the place on the board as taken; RemoveRoad sets it back. The pointer is null when the
    // board has no such place.
    if (auto* place = isRoad ? index.RoadPlace(end1->NodeCoordinate.get(), end2->NodeCoordinate.get())
                             : index.BridgePlace(end1->NodeCoordinate.get(), end2->NodeCoordinate.get())) {
        place->IsEmpty = false;
    }
    // As with corner pieces, the record goes into the list of the board and to the player.
    if (isRoad) {
        state->Roads.push_back(piece);
        state = players_->AddRoadToPlayer(state, playerId, piece);
    } else {
        state->Bridges.push_back(piece);
        state = players_->AddBridgeToPlayer(state, playerId, piece);
    }
    if (!free) {
        state = resources_->PurchaseBuilding(state, playerId, configId);
    }
    // A bridge runs the free-road hooks of a road, so a card's free road can be spent on either.
    state = devCards_->BuildingAdded(state, BuildingType::Road, playerId);
    RuleSupport::Store(*provider_, state);
    if (isRoad) {
        contract::RoadPlacedEvent event;
        event.PlacedRoad = RuleRecords::ToDto(*piece);
        RuleSupport::SendToRoom(*events_, *state, std::move(event), RoomEvent::RoadPlaced);
    } else {
        contract::BridgePlacedEvent event;
        event.PlacedRoad = RuleRecords::ToDto(*piece);
        RuleSupport::SendToRoom(*events_, *state, std::move(event), RoomEvent::RoadPlaced);
    }
    // The new piece may lengthen only the route of its owner, so the other players are not
    // measured.
    return UpdateLongestPathPoints(state, playerId, CalculateLongestRoute(state, playerId));
}

StatePtr BuildingLogic::RemoveRoad(StatePtr state, const Models::Building::RoadModel& roadModel)
{
    const bool isRoad = roadModel.BuildingType == BuildingType::Road;
    auto& pieces = isRoad ? state->Roads : state->Bridges;
    auto found = std::find_if(pieces.begin(), pieces.end(), [&](const RoadPtr& p) { return p->Id == roadModel.Id; });
    if (found == pieces.end()) {
        return state;
    }
    // This copy keeps the record alive after it leaves both lists; the event and the route update
    // below still need it.
    const RoadPtr piece = *found;
    pieces.erase(found);
    const Guid ownerId = piece->OwnerId;
    GamePlayerModel& owner = state->GetPlayerById(ownerId);
    if (isRoad) {
        owner.RemoveRoadById(piece->Id);
    } else {
        owner.RemoveBridgeById(piece->Id);
    }
    {
        // Frees the place again, so that a later placing can find it empty.
        BoardIndex index(*state);
        const auto& edge = *piece->RoadCoordinateModel;
        if (auto* place = isRoad ? index.RoadPlace(edge.Node1.get(), edge.Node2.get())
                                 : index.BridgePlace(edge.Node1.get(), edge.Node2.get())) {
            place->IsEmpty = true;
        }
    }
    RuleSupport::Store(*provider_, state);
    contract::RoadRemovedEvent event;
    event.Road = RuleRecords::ToDto(*piece);
    RuleSupport::SendToRoom(*events_, *state, std::move(event), RoomEvent::RoadRemoved);
    // Losing a piece can shorten the route, and the title may pass to another player or to nobody.
    return UpdateLongestPathPoints(state, ownerId, CalculateLongestRoute(state, ownerId));
}

void BuildingLogic::SendAllBuildingsToPlayer(StatePtr state, const Guid& triggerPlayerId)
{
    const GamePlayerModel& player = state->GetPlayerById(triggerPlayerId);
    // Corner pieces are sent before roads and bridges, and within each kind in the order in which
    // the board lists them.
    for (const auto& building : state->Buildings) {
        contract::BuildingPlacedEvent event;
        event.PlacedBuilding = RuleRecords::ToDto(*building);
        RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::BuildingPlaced);
    }
    for (const auto& road : state->Roads) {
        contract::RoadPlacedEvent event;
        event.PlacedRoad = RuleRecords::ToDto(*road);
        RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::RoadPlaced);
    }
    for (const auto& bridge : state->Bridges) {
        contract::BridgePlacedEvent event;
        event.PlacedRoad = RuleRecords::ToDto(*bridge);
        RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::RoadPlaced);
    }
}

int BuildingLogic::CalculateLongestRoute(StatePtr state, const Guid& playerId)
{
    return LongestRoute::Calculate(*state, state->GetPlayerById(playerId));
}

StatePtr BuildingLogic::UpdateLongestPathPoints(StatePtr state, const Guid& playerId, int routeLength)
{
    GamePlayerModel& current = state->GetPlayerById(playerId);
    // The room hears of a route only when its length has changed, but the title is checked in
    // either case.
    if (current.LongestRoute != routeLength) {
        current.LongestRoute = routeLength;
        contract::PlayerLongestRouteChangedEvent event;
        event.PlayerId = playerId;
        RuleSupport::SendToRoom(*events_, *state, std::move(event), RoomEvent::PlayerLongestRouteChanged);
    }

    // The longest route above the minimum; the holder keeps the title while he is among the longest, otherwise
    // the first of the longest in Players takes it at once.
    int longest = LongestRouteMinimum;
    // The search starts at the minimum of 4. Lengths of 3 and 4 leave it there, so nobody
    // qualifies; a length of 5 raises it to 5 and opens the title.
    for (const auto& player : state->Players) {
        longest = std::max(longest, player.LongestRoute);
    }
    // A copy, because the field in the state is overwritten before the event that names the old
    // holder is built.
    const std::optional<Guid> holderId = state->CurrentLongestRoutePlayerId;
    std::optional<Guid> leaderId;
    if (longest > LongestRouteMinimum) {
        // A tie does not move the title: with the holder at 5 and a rival who reaches 5, nothing
        // changes. The rival needs 6.
        if (holderId && state->GetPlayerById(*holderId).LongestRoute == longest) {
            return state;
        }
        // Reached when there is no holder or he has fallen behind. If he drops from 6 to 3 and two
        // others have 5, the one listed first gets the title.
        for (const auto& player : state->Players) {
            if (player.LongestRoute == longest) {
                leaderId = player.PlayerId;
                break;
            }
        }
    }
    // Nobody had the title and nobody earns it. Past this point at least one of the two ids is
    // set, which the last update relies on.
    if (!leaderId && !holderId) {
        return state;
    }

    // The leader is never the holder here, since a holder with the longest route has returned
    // above. With a holder at 8 points and a leader at 5, the result is 6 and 7.
    if (leaderId) {
        GamePlayerModel& leader = state->GetPlayerById(*leaderId);
        leader.Experience.LongestRoutePoints = LongestRouteVictoryPoints;
        leader.VictoryPoints += LongestRouteVictoryPoints;
    }
    if (holderId) {
        GamePlayerModel& holder = state->GetPlayerById(*holderId);
        holder.Experience.LongestRoutePoints = 0;
        holder.VictoryPoints -= LongestRouteVictoryPoints;
        // A title passed on announces the holder's loss first; a title lost to nobody is announced first.
        if (leaderId) {
            state = players_->UpdateVictoryPoints(state, *holderId);
        }
    }
    // Becomes empty when no route is longer than the minimum, which leaves the title open.
    state->CurrentLongestRoutePlayerId = leaderId;
    contract::GameLongestRouteChangedEvent event;
    event.OldLongestRoutePlayerId = holderId;
    event.NewLongestRoutePlayerId = leaderId;
    RuleSupport::SendToRoom(*events_, *state, std::move(event), RoomEvent::GameLongestRouteChanged);
    // Updates the new leader or, if the title went to nobody, the old holder, whose loss has not
    // been passed on yet.
    state = players_->UpdateVictoryPoints(state, leaderId ? *leaderId : *holderId);
    return state;
}

} // namespace BrimholtGameplay
