// Builds game records on a real board for tests and benchmarks: an 11 x 9 grid with its
// corners, every edge a road place (every third also a bridge place, sharing the edge), and
// pieces on distinct corners and edges, taken from the board's own objects.
#pragma once

#include "engine/core/board/grid_factory.hpp"
#include "engine/core/board/hex_model_extension.hpp"
#include "engine/core/board/node_factory.hpp"
#include "engine/core/models/models.hpp"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace BrimholtGameplay::Testing {

// With players above zero, buildingsPerPlayer must be at least 1, because the metropolis entry at
// the end reads state.Buildings[0]. Zero players is fine and gives a record with a board but no
// pieces.
struct RecordShape
{
    int players = 4;
    // With 12, indices 0, 3, 6 and 9 become cities and the other eight villages.
    int buildingsPerPlayer = 12; // villages, cities, walls and a metropolis
    int roadsPerPlayer = 15;
    int bridgesPerPlayer = 3;
};

inline Models::BrimholtStateModel BuildRecord(const RecordShape& shape)
{
    using namespace Models;
    BrimholtStateModel state;
    state.RoomId = NewGuid();
    state.MatchId = 42;
    state.BrimholtStateType = BrimholtStateType::PlayerRound;

    Board::GridGenerationSettings settings{11, 9};
    MapModel map = Board::GridFactory{}.Generate(settings);
    map.SizeX = 11;
    map.SizeY = 9;
    const Guid terrain = NewGuid();
    int n = 0;
    for (auto& hex : map.Hexes) {
        // n counts from 1, so hexes 4, 8, 12 and so on are skipped and keep the terrain and dice
        // number the grid gave them.
        if (++n % 4 != 0) {
            Board::HexModelExtension::SetTile(hex, terrain);
            // The remainder runs from 0 to 10, so the number stays within 2 to 12: n = 5 gives 7,
            // n = 10 gives 12 and n = 11 gives 2.
            hex.AssignedDiceNumber = 2 + n % 11;
        }
    }
    state.MapId = NewGuid();

    // The nodes must be generated before the next line moves map into the board, since map is left
    // without dependable content afterwards.
    GameMapModel board = Board::NodeFactory{}.GenerateRuntimeModel(map);
    board.MapModel = std::move(map);
    std::unordered_map<Guid, std::size_t, GuidHash> index;
    for (std::size_t i = 0; i < board.Nodes.size(); ++i) {
        index.emplace(board.Nodes[i].Id, i);
    }
    for (std::size_t i = 0; i < board.Nodes.size(); ++i) {
        for (const Guid& other : board.Nodes[i].NodeCoordinate->AttachedNodes) {
            const std::size_t j = index.at(other);
            // An edge listed by both of its nodes turns up twice. If nodes 3 and 8 are attached,
            // it is built at i = 3 and skipped at i = 8, where j is the smaller index.
            if (j < i) {
                continue;
            }
            auto edge = std::make_shared<RoadCoordinateModel>();
            edge->Node1 = board.Nodes[i].NodeCoordinate;
            edge->Node2 = board.Nodes[j].NodeCoordinate;
            // The count is taken before this edge's road is added, so roads 0, 3, 6 and so on get
            // a bridge place as well.
            if (board.Roads.size() % 3 == 0) {
                edge->Id = static_cast<std::int32_t>(board.Bridges.size());
                board.Bridges.push_back({edge, true});
            }
            edge->Id = static_cast<std::int32_t>(board.Roads.size());
            board.Roads.push_back({edge, true});
        }
    }
    board.Islands.emplace_back(std::vector<Guid>{board.MapModel->Hexes[0].Id, board.MapModel->Hexes[1].Id});
    // From here on the board is reached through state.GameMap, because the local one has been
    // moved from.
    state.GameMap = std::move(board);

    // The cursors live outside the player loop, so each player continues where the previous one
    // stopped instead of starting again on taken places.
    std::size_t nextCorner = 0;
    std::size_t nextRoad = 0;
    std::size_t nextBridge = 0;
    for (int p = 0; p < shape.players; ++p) {
        // This reference is good only for the current pass: the next emplace_back may reallocate
        // the vector.
        GamePlayerModel& player = state.Players.emplace_back();
        player.PlayerId = NewGuid();
        player.PlayerName = "Player number " + std::to_string(p + 1);
        player.ConnectionId = "connection-" + std::to_string(p + 1) + "-0123456789abcdef";
        player.OrderIndex = p;
        player.SafeHand = 9;
        for (int r = 0; r < 5; ++r) {
            player.AddResource(NewGuid(), r + 1);
        }
        player.DevCards.push_back({NewGuid(), NewGuid(), 1, true, 0});
        player.Ports.push_back(
            {NewGuid(), NewGuid(), player.PlayerId, state.GameMap->MapModel->Hexes[2].Id, NewGuid()});
        player.Raid = RaidModel{state.GameMap->MapModel->Hexes[3].Id, player.PlayerId, NewGuid(), NewGuid()};
        auto crane = std::make_shared<DevCardModifierCrane>();
        crane->CostReduction = 1;
        auto road = std::make_shared<DevCardModifierRoad>();
        road->RoadsCount = 1;
        auto fleet = std::make_shared<DevCardModifierMerchantFleet>();
        fleet->ResourceId = player.Resources[0].ResourceId;
        player.DevCardModifiers = {crane, road, fleet};
        player.Items.push_back({NewGuid(), ItemType::PlayerAvatar});

        for (int b = 0; b < shape.buildingsPerPlayer; ++b) {
            auto building = std::make_shared<BuildingModel>();
            building->Id = NewGuid();
            building->ConfigId = NewGuid();
            building->OwnerId = player.PlayerId;
            building->BuildingType = b % 3 == 0 ? contract::BuildingType::City : contract::BuildingType::Village;
            // Spread the pieces over the board: every fourth corner.
            building->NodeCoordinate = state.GameMap->Nodes.at(nextCorner).NodeCoordinate;
            // Stepping by 4 repeats a corner after size / gcd(size, 4) buildings. On a board with
            // 240 corners the 61st building would be back on corner 0, so larger shapes need this
            // checked.
            nextCorner = (nextCorner + 4) % state.GameMap->Nodes.size();
            state.Buildings.push_back(building);
            player.AddBuilding(building);
        }
        // One loop places both kinds, roads first: with 15 and 3, passes 0 to 14 are roads and 15
        // to 17 are bridges.
        for (int r = 0; r < shape.roadsPerPlayer + shape.bridgesPerPlayer; ++r) {
            const bool bridge = r >= shape.roadsPerPlayer;
            auto& places = bridge ? state.GameMap->Bridges : state.GameMap->Roads;
            auto& cursor = bridge ? nextBridge : nextRoad;
            // Taken by reference so that clearing IsEmpty below changes the board itself. On an
            // empty list at() throws before the modulus could divide by zero.
            auto& place = places.at(cursor);
            cursor = (cursor + 3) % places.size();
            place.IsEmpty = false;
            auto piece = std::make_shared<RoadModel>();
            piece->Id = NewGuid();
            piece->ConfigId = NewGuid();
            piece->OwnerId = player.PlayerId;
            piece->BuildingType = bridge ? contract::BuildingType::Bridge : contract::BuildingType::Road;
            // A placed piece has its own edge record whose ends are the board's corners.
            piece->RoadCoordinateModel = std::make_shared<RoadCoordinateModel>();
            piece->RoadCoordinateModel->Node1 = place.Coordinates->Node1;
            piece->RoadCoordinateModel->Node2 = place.Coordinates->Node2;
            (bridge ? state.Bridges : state.Roads).push_back(piece);
            bridge ? player.AddBridge(piece) : player.AddRoad(piece);
        }

        PlayerStatsModel stats;
        stats.PlayerId = player.PlayerId;
        stats.DiceThrowsStats = {{6, 2}, {8, 3}};
        stats.TotalCollectedResources.push_back({player.Resources[0].ResourceId, 7});
        state.Stats.PlayerStats.push_back(stats);
    }
    if (!state.Players.empty()) {
        // Building 0 belongs to the first player and has the City type, since its index is
        // divisible by 3.
        state.Metropolises[BrimholtCultureType::Science] = {state.Players[0].PlayerId, state.Buildings[0]->Id,
                                                            BrimholtCultureType::Science};
        state.PlayerWaitMetropolis =
            Culture::PlayerWaitMetropolisModel{BrimholtCultureType::Commerce, state.Players[0].PlayerId};
        state.CurrentLongestRoutePlayerId = state.Players[0].PlayerId;
        state.ThrownDices.push_back({state.Players[0].PlayerId, 3, 4, DiceEventType::Barbarian});
    }
    state.GameOptions = GameOptionsDto{};
    state.GameOptions->VictoryPoints = 13;
    return state;
}

} // namespace BrimholtGameplay::Testing
