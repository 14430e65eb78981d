// Building logic: placing, upgrading and razing corner pieces.
#include "engine/rules/board/building_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/services/barbarians_logic_interface.hpp"
#include "engine/core/services/culture_logic_interface.hpp"
#include "engine/core/services/dev_card_logic_interface.hpp"
#include "engine/core/services/map_logic_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/port_logic_interface.hpp"
#include "engine/core/services/resources_logic_interface.hpp"
#include "engine/rules/board/board_index.hpp"
#include "engine/rules/board/building_provider.hpp"
#include "engine/rules/board/placement_rules.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using Models::Map::NodeModel;
using RoomEvent = contract::BrimholtRoomEventType;
namespace BT = Models::Building;

namespace {

// Just these two stages count as set-up; any other stage follows the normal placing rules.
bool InSetup(const Models::BrimholtStateModel& state)
{
    return state.BrimholtStateType == Models::BrimholtStateType::InitialVillageBuilding ||
           state.BrimholtStateType == Models::BrimholtStateType::InitialCityBuilding;
}

// The event is built from the record as it is at the moment of the call, so the type and config of
// a piece must be changed before it is announced.
void AnnouncePiece(Core::IEventBrimholtService& events, const Models::BrimholtStateModel& state,
                   const BT::BuildingModel& piece)
{
    contract::BuildingPlacedEvent event;
    event.PlacedBuilding = RuleRecords::ToDto(piece);
    RuleSupport::SendToRoom(events, state, std::move(event), RoomEvent::BuildingPlaced);
}

} // namespace

// The type in the config, not the request, decides which list applies. Nothing is changed here, so
// a refusal needs no undoing.
bool BuildingLogic::OnCandidateCorner(const Models::BrimholtStateModel& state, const BoardIndex& index,
                                      const GamePlayerModel& player, const contract::BuildingPlacingConfigDto& config,
                                      const NodeModel& node, bool isFree) const
{
    const bool setup = InSetup(state);
    switch (config.Type()) {
    case BuildingType::Village:
        return Placement::ContainsCorner(Placement::CandidateCorners(index, player, setup, [] { return false; }), index,
                                         node);
    case BuildingType::City:
        // A free city is a new piece on an empty corner (the set-up city); a paid one upgrades a village.
        return isFree ? Placement::ContainsCorner(Placement::EveryAvailableCorner(index, setup), index, node)
                      : Placement::ContainsCorner(
                            Placement::CandidateCorners(index, player, false, [] { return true; }), index, node);
    // A wall stands on the corner of its city, so the corners of the cities that can take a wall
    // are the candidates. With no such city the list is empty and the request is refused.
    case BuildingType::CityWall: {
        NodeCoordinateList corners;
        for (const auto& city : Placement::AvailableWalls(player)) {
            corners.push_back(city->NodeCoordinate);
        }
        return Placement::ContainsCorner(corners, index, node);
    }
    // Any city of the player will do at this point, free or not; the culture rules have their say
    // later, in PlaceBuilding. A finished metropolis has another type and is not a candidate.
    case BuildingType::Metropolis: {
        NodeCoordinateList corners;
        for (const auto& building : player.Buildings) {
            if (building->BuildingType == BuildingType::City) {
                corners.push_back(building->NodeCoordinate);
            }
        }
        return Placement::ContainsCorner(corners, index, node);
    }
    default:
        return false; // roads and bridges have operations of their own
    }
}

// The order matters: place, means to pay, change, payment, card hooks, store, announcement,
// routes. The steps after the change cannot refuse, so every refusal has to come before them.
StatePtr BuildingLogic::PlaceBuilding(StatePtr state, const Guid& playerId, const Guid& buildingConfigId,
                                      const Models::Coordinates::NodeCoordinateModel& nodeCoordinate, bool isFree)
{
    const NodeModel* found = nullptr;
    {
        // The index lives only inside this block, so no later step can look things up in an index
        // built before the board changed.
        BoardIndex index(*state);
        found = index.FindNode(nodeCoordinate);
        if (found == nullptr) {
            throw std::runtime_error("Node not found");
        }
        const auto& config = Placings().GetBuildingById(buildingConfigId);
        const GamePlayerModel& player = state->GetPlayerById(playerId);
        if (!OnCandidateCorner(*state, index, player, config, *found, isFree)) {
            return state;
        }
    }
    const NodeModel node = *found; // the board's corner; its coordinate object is shared, not copied

    // Tested before any record is touched, since there is no way back once the piece has been
    // added. A free placing skips both this test and the payment below.
    if (!isFree && !resources_->EnoughForBuilding(state, playerId, buildingConfigId)) {
        return state;
    }
    const auto& config = Placings().GetBuildingById(buildingConfigId);
    GamePlayerModel& player = state->GetPlayerById(playerId);

    BuildingPtr piece;
    // Each step answers null when it refuses, which leaves the piece empty for the check after the
    // switch.
    switch (config.Type()) {
    case BuildingType::Village:
        piece = PlaceVillage(state, player, node, config);
        break;
    case BuildingType::City:
        piece = isFree ? AddCity(state, player, node, config) : UpgradeVillageToCity(state, player, node, config);
        break;
    case BuildingType::CityWall:
        piece = AddCityWall(state, player, node, config);
        break;
    case BuildingType::Metropolis: {
        // The culture rules answer the same record they were given.
        const auto operation = culture_->MetropolisPlaced(state, state->GetPlayerById(playerId), node);
        // Without the agreement of the culture rules the piece stays null, and the player is not
        // charged.
        if (operation.Success()) {
            piece = UpgradeCityToMetropolis(state, state->GetPlayerById(playerId), node, config);
        }
        break;
    }
    default:
        break;
    }
    // Catches the late refusals, such as a taken neighbouring corner: they end here without
    // payment, card hooks or announcement.
    if (!piece) {
        return state;
    }

    // Charged only now that the piece stands, so a refused step never costs the player anything.
    if (!isFree) {
        state = resources_->PurchaseBuilding(state, playerId, buildingConfigId);
    }
    // Passes the type the piece has now: a village that was just upgraded is reported as a city.
    state = devCards_->BuildingAdded(state, piece->BuildingType, playerId);
    RuleSupport::Store(*provider_, state);
    // An upgraded piece goes out as the same event as a new one, with the Id it already had.
    AnnouncePiece(*events_, *state, *piece);
    return RecalculateBrokenRoutes(state, playerId, *node.NodeCoordinate);
}

// The distance rule: one occupied neighbour is enough to refuse. If a corner has three neighbours
// and a village stands on one of them, the answer is false. No player is passed in, so the
// player's own pieces block the corner like those of others.
bool BuildingLogic::CornerSpacingAllows(const BoardIndex& index, const NodeModel& node) const
{
    for (const Guid& neighbourId : node.NodeCoordinate->AttachedNodes) {
        if (index.Occupied(index.NodeById(neighbourId))) {
            return false;
        }
    }
    return true;
}

BuildingPtr BuildingLogic::MakePiece(Models::BrimholtStateModel& state, const GamePlayerModel& player,
                                     const NodeModel& node, const contract::BuildingPlacingConfigDto& config)
{
    auto piece = std::make_shared<BT::BuildingModel>();
    piece->Id = NewGuid();
    piece->ConfigId = config.BuildingId;
    piece->BuildingType = config.Type();
    piece->OwnerId = player.PlayerId;
    piece->NodeCoordinate = node.NodeCoordinate;
    // The board list and the player's list have to hold the same record. Upgrades edit the piece
    // found through the player and do not touch this list, so a copy would go on showing the old
    // type.
    state.Buildings.push_back(piece);
    return piece;
}

// The state comes in by reference because the collaborators answer a state pointer that replaces
// it, and the calling step goes on working with that one.
BuildingPtr BuildingLogic::PlaceNewCornerPiece(StatePtr& state, GamePlayerModel& player, const NodeModel& node,
                                               const contract::BuildingPlacingConfigDto& config,
                                               std::int32_t victoryPoints)
{
    // Tested before MakePiece, so a refusal leaves no half-added piece on the board.
    if (!CornerSpacingAllows(BoardIndex(*state), node)) {
        return nullptr;
    }
    // The id is copied because the state is reassigned below; the player is then looked up in the
    // new state instead of through the old reference.
    const Guid playerId = player.PlayerId;
    auto piece = MakePiece(*state, player, node, config);
    state = players_->AddBuildingToPlayer(state, playerId, piece);
    // The total is raised before UpdateVictoryPoints runs, so that call works with the new value:
    // a player with 3 points who adds a village enters it with 4.
    state->GetPlayerById(playerId).VictoryPoints += victoryPoints;
    state = players_->UpdateVictoryPoints(state, playerId);
    state = ports_->BuildingPlaced(state, *piece);
    return piece;
}

BuildingPtr BuildingLogic::PlaceVillage(StatePtr state, GamePlayerModel& player, const NodeModel& node,
                                        const contract::BuildingPlacingConfigDto& config)
{
    const Guid playerId = player.PlayerId;
    auto piece = PlaceNewCornerPiece(state, player, node, config, BuildingProvider::VillageVictoryPoints);
    if (!piece) {
        return nullptr;
    }
    // Runs for new pieces only; an upgrade stands on a corner where this was already done.
    TryExploreIsland(state, state->GetPlayerById(playerId), node);
    return piece;
}

// Unlike an upgrade, there is no village whose point must come off, so the city counts its full
// two points. The corner also brings the player his placing resources.
BuildingPtr BuildingLogic::AddCity(StatePtr state, GamePlayerModel& player, const NodeModel& node,
                                   const contract::BuildingPlacingConfigDto& config)
{
    const Guid playerId = player.PlayerId;
    auto piece = PlaceNewCornerPiece(state, player, node, config, BuildingProvider::CityVictoryPoints);
    if (!piece) {
        return nullptr;
    }
    state = resources_->AddCityPlacingResourcesToPlayer(state, playerId, *node.NodeCoordinate);
    barbarians_->Update(state);
    TryExploreIsland(state, state->GetPlayerById(playerId), node);
    return piece;
}

BuildingPtr BuildingLogic::UpgradeVillageToCity(StatePtr state, GamePlayerModel& player, const NodeModel& node,
                                                const contract::BuildingPlacingConfigDto& config)
{
    auto piece = player.GetBuildingByCoordinate(node.NodeCoordinate);
    // A corner with no building of this player, or with one that is not a village, ends the
    // upgrade before any points move.
    if (!piece || piece->BuildingType != BuildingType::Village) {
        return nullptr;
    }
    const Guid playerId = player.PlayerId;
    // The village's point is taken off before the city's two are added, a net gain of one: 5
    // points become 4 and then 6.
    player.VictoryPoints -= BuildingProvider::VillageVictoryPoints;
    piece->ConfigId = config.BuildingId;
    piece->BuildingType = BuildingType::City;
    player.VictoryPoints += BuildingProvider::CityVictoryPoints;
    state = players_->UpdateVictoryPoints(state, playerId);
    barbarians_->Update(state);
    return piece;
}

BuildingPtr BuildingLogic::UpgradeCityToMetropolis(StatePtr state, GamePlayerModel& player, const NodeModel& node,
                                                   const contract::BuildingPlacingConfigDto& config)
{
    auto piece = player.GetBuildingByCoordinate(node.NodeCoordinate);
    // Only a city can grow into a metropolis; a village has to become a city first.
    if (!piece || piece->BuildingType != BuildingType::City) {
        return nullptr;
    }
    const Guid playerId = player.PlayerId;
    piece->ConfigId = config.BuildingId;
    piece->BuildingType = BuildingType::Metropolis;
    RuleSupport::Store(*provider_, state);
    AnnouncePiece(*events_, *state, *piece);
    // Only the difference is added, because the city's two points are already in the total: 7
    // points become 7 + (4 - 2) = 9.
    state->GetPlayerById(playerId).VictoryPoints +=
        BuildingProvider::MetropolisVictoryPoints - BuildingProvider::CityVictoryPoints;
    state = players_->UpdateVictoryPoints(state, playerId);
    return piece;
}

// A wall gives no points and needs no free neighbours. What it changes is the safe hand, which is
// updated once the wall is in the player's list.
BuildingPtr BuildingLogic::AddCityWall(StatePtr state, GamePlayerModel& player, const NodeModel& node,
                                       const contract::BuildingPlacingConfigDto& config)
{
    const Guid playerId = player.PlayerId;
    auto wall = MakePiece(*state, player, node, config);
    state->GetPlayerById(playerId).Buildings.push_back(wall);
    state = players_->UpdateSafeHand(state, playerId);
    RuleSupport::Store(*provider_, state);
    return wall;
}

// The current stage of the game is handed on together with the corner.
void BuildingLogic::TryExploreIsland(StatePtr state, const GamePlayerModel& player, const NodeModel& node)
{
    map_->TryExploreIsland(state, player.PlayerId, *node.NodeCoordinate, state->BrimholtStateType);
}

StatePtr BuildingLogic::RecalculateBrokenRoutes(StatePtr state, const Guid& playerId,
                                                const Models::Coordinates::NodeCoordinateModel& corner)
{
    // The ids are gathered first because the second loop reassigns the state; walking its Players
    // directly could continue in a list that is no longer the current one.
    std::vector<Guid> others;
    for (const auto& player : state->Players) {
        if (player.PlayerId != playerId) {
            others.push_back(player.PlayerId);
        }
    }
    for (const Guid& otherId : others) {
        const GamePlayerModel& other = state->GetPlayerById(otherId);
        // Holds addresses, so a piece counts once. Roads and bridges share the set, because a
        // route can pass from one to the other.
        std::unordered_set<const BT::RoadModel*> touching;
        for (const auto* pieces : {&other.Roads, &other.Bridges}) {
            for (const auto& piece : *pieces) {
                const auto& edge = *piece->RoadCoordinateModel;
                if (Models::Coordinates::SameCorner(edge.Node1.get(), &corner) ||
                    Models::Coordinates::SameCorner(edge.Node2.get(), &corner)) {
                    touching.insert(piece.get());
                }
            }
        }
        // A route runs through a corner only if two of its pieces meet there. One road and one
        // bridge at the corner make 2, so the player is measured again; a single road that ends
        // there makes 1 and cannot be cut.
        if (touching.size() >= 2) {
            state = UpdateLongestPathPoints(state, otherId, CalculateLongestRoute(state, otherId));
        }
    }
    return state;
}

StatePtr BuildingLogic::DowngradeMetropolisToCity(StatePtr state, const Guid& playerId, const Guid& buildingId)
{
    GamePlayerModel& player = state->GetPlayerById(playerId);
    auto piece = player.GetBuildingById(buildingId);
    if (!piece || piece->BuildingType != BuildingType::Metropolis) {
        return state;
    }
    // No config is passed in, so the city's entry is looked up by type. ConfigId and BuildingType
    // have to change together, as each names the kind of piece.
    piece->ConfigId = Placings().GetBuildingByType(BuildingType::City).BuildingId;
    piece->BuildingType = BuildingType::City;
    RuleSupport::Store(*provider_, state);
    AnnouncePiece(*events_, *state, *piece);
    // Takes off exactly what the upgrade added: 9 points become 9 - (4 - 2) = 7.
    state->GetPlayerById(playerId).VictoryPoints -=
        BuildingProvider::MetropolisVictoryPoints - BuildingProvider::CityVictoryPoints;
    return players_->UpdateVictoryPoints(state, playerId);
}

StatePtr BuildingLogic::RazeCity(StatePtr state, const Guid& playerId, const Guid& buildingId)
{
    GamePlayerModel& player = state->GetPlayerById(playerId);
    auto piece = player.GetBuildingById(buildingId);
    if (!piece) {
        return state;
    }
    // The wall has to go first, as a village cannot keep one. The local piece pointer keeps the
    // building, and the corner taken from it, alive during the erasing.
    if (Placement::BuildingHasWall(*piece, player)) {
        const auto& corner = piece->NodeCoordinate;
        // The building stands on the same corner as its wall, so the type test is what keeps it
        // from being erased too.
        auto isWallHere = [&](const BuildingPtr& building) {
            return building->BuildingType == BuildingType::CityWall &&
                   Models::Coordinates::SameCorner(building->NodeCoordinate, corner);
        };
        // The wall is in two lists, that of the board and that of the player, and has to leave
        // both.
        std::erase_if(state->Buildings, isWallHere);
        std::erase_if(player.Buildings, isWallHere);
        contract::BuildingRemovedEvent event;
        event.NodeCoordinate = RuleRecords::ToDto(*corner);
        event.BuildingType = contract::CodeOf(BuildingType::CityWall);
        RuleSupport::SendToRoom(*events_, *state, std::move(event), RoomEvent::BuildingRemoved);
        // Comes after the erasing, so that the safe hand is worked out without the wall.
        state = players_->UpdateSafeHand(state, playerId);
    }
    // The player is looked up again because the state may have been replaced above. The loss is 2
    // - 1 = 1 point, so 6 becomes 5.
    state->GetPlayerById(playerId).VictoryPoints -=
        BuildingProvider::CityVictoryPoints - BuildingProvider::VillageVictoryPoints;
    piece->ConfigId = Placings().GetBuildingByType(BuildingType::Village).BuildingId;
    piece->BuildingType = BuildingType::Village;
    return state;
}

} // namespace BrimholtGameplay
