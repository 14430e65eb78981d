/*
 * Gives random port tiles a concrete port while the map is prepared, and later hands a port to the
 * player whose building reaches it. BuildingPlaced runs in two stages: it first records and
 * announces the new port, then compares port counts to decide whether the Port Authority and its
 * points change hands. Both stages store the state before they send their event, and point totals
 * are passed on to the players logic at the end.
 */
#include "engine/rules/board/port_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/rules/board/board_index.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <stdexcept>
#include <vector>

namespace BrimholtGameplay {

using Models::GamePlayerModel;
using RoomEvent = contract::BrimholtRoomEventType;

// Marks a tile whose port is still to be drawn; PrepareMap replaces it and leaves it out of the
// ports that can be drawn.
const Guid PortLogic::RandomPortGuid = contract::Guid::Parse("5b77c111-4215-4ce9-bd24-e2853ad78df1");

void PortLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    config_ = provider.GetLogic<Core::IBrimholtConfigService>();
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    random_ = provider.GetLogic<IRandomLogic>();
    // The Port Authority's points are reported like every other change of points.
    players_ = provider.GetLogic<IPlayersLogic>();
}

void PortLogic::PrepareMap(Models::Map::MapModel& mapModel)
{
    const auto& config = config_->GetConfig();
    std::vector<Guid> realPorts;
    if (config.PortsConfig) {
        for (const auto& port : RuleSupport::Items(config.PortsConfig->Ports)) {
            if (port.Id != RandomPortGuid) {
                realPorts.push_back(port.Id);
            }
        }
    }
    // Each marked tile draws independently, so two tiles may get the same port. An empty list is
    // an error only when a marked tile exists; a map with fixed ports alone passes.
    for (auto& tile : mapModel.Hexes) {
        if (tile.PortConfigId != RandomPortGuid) {
            continue;
        }
        if (realPorts.empty()) {
            throw std::invalid_argument("Invalid rules configuration: no port to draw for a random port");
        }
        // The list's size is passed as the upper bound, so Next has to exclude it: with 5 ports
        // the last valid index is 4.
        tile.PortConfigId = realPorts[static_cast<std::size_t>(random_->Next(0, static_cast<int>(realPorts.size())))];
    }
}

// Call this once for each corner a player takes, because every call that gets past the port checks
// appends another port to the builder, which also raises his count for the Port Authority.
StatePtr PortLogic::BuildingPlaced(StatePtr state, const Models::Building::BuildingModel& building)
{
    const Guid builderId = building.OwnerId;
    const auto& config = config_->GetConfig();

    const Models::Map::HexModel* portTile = nullptr;
    {
        // The index lives only for this search, while portTile is used after it, so the pointer
        // has to refer to the state's board and not to the index.
        BoardIndex index(*state);
        for (const auto& [direction, tileId] : building.NodeCoordinate->AttachedHexes) {
            // An empty id means no tile in that direction and is skipped, whereas an id that the
            // board does not know is an error.
            if (tileId == Guid{}) {
                continue;
            }
            const auto* tile = index.Tile(tileId);
            if (tile == nullptr) {
                throw std::invalid_argument("Hex with id: " + ToString(tileId) + " not found!");
            }
            if (tile->HasPort()) {
                portTile = tile;
                break;
            }
        }
    }
    if (portTile == nullptr) {
        return state;
    }
    // A port tile has several corners; only those it shares with the land tile it faces reach the port.
    bool facesPort = false;
    for (const auto& [direction, tileId] : building.NodeCoordinate->AttachedHexes) {
        // For a port tile P facing land tile L, a corner touching both P and L gets the port; a
        // corner touching P and only other tiles does not.
        facesPort = facesPort || tileId == portTile->AssignedNeighbor;
    }
    if (!facesPort) {
        return state;
    }

    Models::PortModel port;
    port.ConfigId = portTile->PortConfigId;
    port.OwnerId = builderId;
    port.HexId = portTile->Id;
    port.ResourceId = config.PortsConfig.value().GetPortById(portTile->PortConfigId).ResourceId;
    state->GetPlayerById(builderId).Ports.push_back(port);
    RuleSupport::Store(*provider_, state);
    contract::PlayerPortAddedEvent added;
    added.Port = RuleRecords::ToDto(port);
    RuleSupport::SendToRoom(*events_, *state, std::move(added), RoomEvent::PlayerPortAdded);

    // Looked up after the port was added, so the count includes the new one.
    GamePlayerModel& builder = state->GetPlayerById(builderId);
    const auto builderPorts = builder.Ports.size();
    if (builderPorts < static_cast<std::size_t>(PortAuthorityMinCount)) {
        return state;
    }
    const Guid previousId = state->PortAuthorityPlayerId;
    if (previousId != Guid{}) {
        GamePlayerModel& previous = state->GetPlayerById(previousId);
        // If holder and builder have 4 ports each, nothing changes; a builder with 5 against 4
        // takes over. When the builder is the holder, the counts are equal and the method ends
        // here.
        if (previous.Ports.size() >= builderPorts) {
            return state; // ties keep the holder, and a holder never challenges himself
        }
        // The old holder loses exactly what the new one gains below, so the bonus is counted for
        // one player at a time.
        previous.VictoryPoints -= PortAuthorityVictoryPoints;
    }
    state->PortAuthorityPlayerId = builderId;
    state->GetPlayerById(builderId).VictoryPoints += PortAuthorityVictoryPoints;
    RuleSupport::Store(*provider_, state);

    contract::PortAuthorityChangedEvent changed;
    changed.PlayerId = builderId;
    changed.VictoryPoints = state->GetPlayerById(builderId).VictoryPoints;
    changed.PreviousPlayerId = previousId;
    // Both totals are read after the points have moved; without an earlier holder the previous
    // total is sent as 0.
    changed.PreviousVictoryPoints = previousId != Guid{} ? state->GetPlayerById(previousId).VictoryPoints : 0;
    // The room event types have no member of their own for the Port Authority.
    RuleSupport::SendToRoom(*events_, *state, std::move(changed), RoomEvent::PlayerPortAdded);

    // The state returned by the first update is passed to the second, so the builder's update
    // builds on the old holder's.
    if (previousId != Guid{}) {
        state = players_->UpdateVictoryPoints(state, previousId);
    }
    return players_->UpdateVictoryPoints(state, builderId);
}

} // namespace BrimholtGameplay
