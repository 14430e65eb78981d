/*
 * Builds the runtime board once per game, sends it to the room or to one player, and keeps track
 * of which islands each player has reached. PrepareMap works on a copy of the map: tiles, ports
 * and dice numbers are settled first, then nodes are generated from the result and the finished
 * board replaces the plain map in the state. The send methods and TryExploreIsland read that
 * board, so they need PrepareMap to have run. Initialize must come before them all, since it
 * fetches the services they use.
 */
#include "engine/rules/board/map_logic.hpp"

#include "contract/config/brimholt_config_types.hpp"
#include "engine/core/board/map_model_extension.hpp"
#include "engine/core/board/node_factory.hpp"
#include "engine/core/board/random_source.hpp"
#include "engine/core/board/tile_setup.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/host/brimholt_logger.hpp"
#include "engine/core/services/players_logic_interface.hpp"
#include "engine/core/services/port_logic_interface.hpp"
#include "engine/core/services/random_logic_interface.hpp"
#include "engine/rules/board/board_preparation.hpp"
#include "engine/rules/support/rule_context.hpp"
#include "engine/rules/support/rule_records.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace BrimholtGameplay {

using RoomEvent = contract::BrimholtRoomEventType;

void MapLogic::Initialize(Core::IBrimholtLogicProvider& provider)
{
    provider_ = &provider;
    events_ = provider.GetLogic<Core::IEventBrimholtService>();
    config_ = provider.GetLogic<Core::IBrimholtConfigService>();
    players_ = provider.GetLogic<IPlayersLogic>();
    ports_ = provider.GetLogic<IPortLogic>();
    logger_ = provider.GetLogic<Core::IBrimholtLogger>();
    random_ = provider.GetLogic<IRandomLogic>();
}

// The state is changed only in the last steps, so an exception on the way leaves its map in place.
// A second call on the same state throws, because the first one clears MapModel.
StatePtr MapLogic::PrepareMap(StatePtr stateModel)
{
    if (!stateModel->MapModel) {
        throw std::logic_error("The game has no map to prepare");
    }
    auto errorLog = [this](const std::exception& error, std::string_view message,
                           const std::vector<std::optional<std::string>>& args) {
        logger_->LogError(error, message, args);
    };
    Board::RandomSourceAdapter<IRandomLogic> random(*random_);
    Board::TileSetup tileSetup(errorLog, random);
    Board::NodeFactory nodeFactory(errorLog);

    Models::Map::MapModel copy = *stateModel->MapModel; // tiles hold values only: a plain copy is deep
    const auto& config = config_->GetConfig();
    tileSetup.ProcessTiles(copy, RuleSupport::Items(config.TilesConfig.value().TileConfigs));
    // Ports are drawn from the same random source as the tiles. The order of these steps fixes
    // which draws each one gets, so reordering them changes the board a given seed produces.
    ports_->PrepareMap(copy);
    // The dice numbers draw from a generator of their own, seeded from the game's source so a seeded game
    // replays the same board.
    Board::DefaultRandomSource numbers(static_cast<std::uint32_t>(random_->Next(std::numeric_limits<int>::max())));
    Board::MapModelExtension::AssignValues(copy, numbers);

    Models::Map::GameMapModel board = nodeFactory.GenerateRuntimeModel(copy);
    for (auto& node : board.Nodes) {
        // Weights are read from the copy, so this loop has to run after the dice numbers are
        // assigned and before the copy is moved away.
        node.Weight = Board::MapModelExtension::GetNodeWeight(copy, node);
    }
    // The map moves into the board before the two preparation steps, which are given nothing but
    // the board.
    board.MapModel = std::move(copy);
    BoardPreparation::GeneratePossibleRoadsAndBridges(board);
    BoardPreparation::IslandDetector(board);
    stateModel->GameMap = std::move(board);
    stateModel->MapModel.reset();
    return stateModel;
}

void MapLogic::SendMapToPlayers(StatePtr stateModel)
{
    contract::MapBuiltEvent event;
    event.Map = RuleRecords::ToDto(stateModel->GameMap.value().MapModel.value());
    RuleSupport::SendToRoom(*events_, *stateModel, std::move(event), RoomEvent::MapBuilt);
}

void MapLogic::SendMapToPlayer(StatePtr stateModel, const Guid& playerId)
{
    const auto& player = stateModel->GetPlayerById(playerId);
    contract::MapBuiltEvent event;
    event.Map = RuleRecords::ToDto(stateModel->GameMap.value().MapModel.value());
    RuleSupport::SendToPlayer(*events_, player, std::move(event), RoomEvent::MapBuilt);
}

void MapLogic::TryExploreIsland(StatePtr state, const Guid& playerId,
                                const Models::Coordinates::NodeCoordinateModel& nodeCoordinate,
                                Models::BrimholtStateType stateType)
{
    // Takes the first island in list order that contains one of the corner's tiles; a corner
    // touching two islands counts for that one only. Empty tile ids are skipped.
    Models::Map::HexIsland* island = nullptr;
    for (auto& candidate : state->GameMap.value().Islands) {
        for (const auto& [direction, tileId] : nodeCoordinate.AttachedHexes) {
            if (tileId != Guid{} &&
                std::find(candidate.Hexes().begin(), candidate.Hexes().end(), tileId) != candidate.Hexes().end()) {
                island = &candidate;
                break;
            }
        }
        // The inner break leaves only the tile loop, so the island loop needs its own exit.
        if (island != nullptr) {
            break;
        }
    }
    // The visitor list makes the reward a one-time matter: a later building of the same player on
    // this island stops here.
    if (island == nullptr || island->Visitors().contains(playerId)) {
        return;
    }
    island->AddVisitor(playerId);
    // A set-up piece visits without reward, so the island a player starts on never rewards him.
    if (stateType == Models::BrimholtStateType::InitialVillageBuilding ||
        stateType == Models::BrimholtStateType::InitialCityBuilding) {
        return;
    }
    contract::IslandExploredEvent event;
    event.PlayerId = playerId;
    RuleSupport::SendToRoom(*events_, *state, std::move(event), RoomEvent::IslandExplored);
    // The point is added to the state first, and UpdateVictoryPoints is then called on that state.
    state->GetPlayerById(playerId).VictoryPoints += 1;
    players_->UpdateVictoryPoints(state, playerId);
}

} // namespace BrimholtGameplay
