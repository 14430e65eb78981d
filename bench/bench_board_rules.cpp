// Candidate places and production on a generated board of the size a five or six player game uses: a 13 x 11
// grid (water rim, 99 land tiles inside), six players with two set-up villages each, then rounds of roads,
// villages and city upgrades placed through the rules until the board is crowded.
#include "engine/core/board/grid_factory.hpp"
#include "engine/rules/board/building_logic.hpp"
#include "engine/rules/board/map_logic.hpp"
#include "engine/rules/board/port_logic.hpp"
#include "engine/rules/economy/resources_logic.hpp"
#include "engine/rules/rule_harness.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace BrimholtGameplay;
using namespace BrimholtGameplay::Testing;

// Builds the crowded board once. The order matters: the map and players go into the state, the
// logics are added and initialised, the map is prepared, and only then does Populate place pieces
// through the building logic.
struct Game
{
    Game()
    {
        Board::GridGenerationSettings settings{13, 11};
        M::Map::MapModel map = Board::GridFactory().Generate(settings);
        const std::array<Guid, 5> terrains{Forest, Hills, Mountain, Field, Pasture};
        const std::array<int, 10> numbers{2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
        int k = 0;
        for (auto& tile : map.Hexes) {
            const int column = static_cast<int>(tile.Position.x);
            const int row = static_cast<int>(tile.Position.y);
            if (column == 0 || row == 0 || column == settings.WorldWidth - 1 || row == settings.WorldHeight - 1) {
                // Rim tiles stay as the generator made them and do not advance k, so the patterns
                // below run over land tiles only.
                continue; // the water rim
            }
            tile.IsWater = false;
            tile.TileConfigId = terrains[static_cast<std::size_t>(k % 5)];
            // 7 and 10 share no factor, so ten land tiles in a row get ten different numbers: k =
            // 0, 1, 2, 3 gives 2, 10, 6, 3. The terrain repeats every five tiles, so each terrain
            // meets just two numbers; Forest (k = 0, 5) gets 2 and 8.
            tile.AssignedDiceNumber = numbers[static_cast<std::size_t>((k * 7) % 10)];
            ++k;
        }
        state = std::make_shared<M::BrimholtStateModel>();
        state->MapModel = std::move(map);
        for (std::uint8_t p = 1; p <= 6; ++p) {
            AddPlayer(*state, p);
        }
        building = harness.Add<IBuildingLogic>(std::make_shared<BuildingLogic>());
        resources = harness.Add<IResourcesLogic>(std::make_shared<ResourcesLogic>());
        harness.Add<IPortLogic>(std::make_shared<PortLogic>());
        mapLogic = harness.Add<IMapLogic>(std::make_shared<MapLogic>());
        harness.InitializeAll();
        mapLogic->PrepareMap(state);
        Populate();
        // Drops the events sent while the board was filled, so the benchmarks start with an empty
        // list.
        harness.events->sent.clear();
    }

    // Plays fixed choices without any randomness, so every run measures the same board. Set-up
    // comes first, then ten rounds in which each player may add a road, a village and a city.
    void Populate()
    {
        state->BrimholtStateType = M::BrimholtStateType::InitialVillageBuilding;
        // Twelve turns over six players give each two villages with a road; the second pass keeps
        // the order of the first.
        for (int turn = 0; turn < 12; ++turn) {
            auto& player = state->Players[static_cast<std::size_t>(turn % 6)];
            auto corners =
                building->GetCoordinatesToPlaceBuilding(state, player, BuildingConfig(BuildingType::Village), true);
            // The step of 37 spreads the villages over the list instead of taking neighbours. With
            // 200 corners, turns 0, 1 and 2 would take 0, 37 and 74, and turn 6 would wrap to 222
            // - 200 = 22. The list must not be empty, as its size is the divisor.
            const auto corner = corners[static_cast<std::size_t>((turn * 37) % corners.size())];
            building->PlaceBuilding(state, player.PlayerId, BuildingConfig(BuildingType::Village), *corner, true);
            // Asks for edges at the corner just built on, so the road joins the new village. Only
            // the first list of the pair is used, and it must hold an edge.
            auto edges = building->GetCoordinatesToPlaceBridgeAndRoad(state, *corner, player).first;
            building->PlaceRoad(state, player.PlayerId, *edges.front(), true);
        }
        // From here on the pieces are placed as in normal play, with the last argument false
        // instead of true.
        state->BrimholtStateType = M::BrimholtStateType::PlayerRound;
        for (int round = 0; round < 10; ++round) {
            for (auto& player : state->Players) {
                // Handed out before the candidate lists are asked for, so each player has at least
                // five of every resource when choosing.
                for (const Guid& r : {Wood, Clay, Wool, Wheat, Ore}) {
                    Give(player, r, 5);
                }
                const Guid id = player.PlayerId;
                auto roads = building->GetCoordinatesToPlaceRoad(state, state->GetPlayerById(id));
                if (!roads.empty()) {
                    // Takes the middle entry, for example index 3 of 7. A player without a free
                    // place skips the road for this round.
                    building->PlaceRoad(state, id, *roads[roads.size() / 2], false);
                }
                auto villages = building->GetCoordinatesToPlaceBuilding(state, state->GetPlayerById(id),
                                                                        BuildingConfig(BuildingType::Village), false);
                // Villages come in rounds 2, 5 and 8 and cities in rounds 3 and 7, so a player
                // places at most three more villages and two cities. Each list is asked for anew,
                // after the placements before it.
                if (!villages.empty() && round % 3 == 2) {
                    building->PlaceBuilding(state, id, BuildingConfig(BuildingType::Village), *villages.front(), false);
                }
                auto cities = building->GetCoordinatesToPlaceBuilding(state, state->GetPlayerById(id),
                                                                      BuildingConfig(BuildingType::City), false);
                if (!cities.empty() && round % 4 == 3) {
                    building->PlaceBuilding(state, id, BuildingConfig(BuildingType::City), *cities.front(), false);
                }
            }
        }
    }

    RuleHarness harness;
    std::shared_ptr<IBuildingLogic> building;
    std::shared_ptr<IResourcesLogic> resources;
    std::shared_ptr<IMapLogic> mapLogic;
    StatePtr state;
};

// Built on the first call and shared by all benchmarks of the process. Each one fetches it before
// its timed loop, so the building is not measured, and repeated runs do not pay for it again.
Game& TheGame()
{
    static Game game;
    return game;
}

// Reports the size of the board next to the times, since the figures compare only between boards
// of equal size. Bridges count as roads here.
void Describe(benchmark::State& bench, const Game& game)
{
    bench.counters["corners"] = static_cast<double>(game.state->GameMap->Nodes.size());
    bench.counters["buildings"] = static_cast<double>(game.state->Buildings.size());
    bench.counters["roads"] = static_cast<double>(game.state->Roads.size() + game.state->Bridges.size());
}

// The report after every action: all five candidate lists of the current player, mapped and sent.
void BM_AllAvailablePlacesReport(benchmark::State& bench)
{
    Game& game = TheGame();
    for (auto _ : bench) {
        game.building->SendAllAvailableBuildingsToPlayer(game.state, Guid{});
        // Without this the recorded events would pile up with every iteration. The clearing is
        // part of the measured time.
        game.harness.events->sent.clear();
    }
    Describe(bench, game);
}
BENCHMARK(BM_AllAvailablePlacesReport)->Unit(benchmark::kMicrosecond);

// One list through the interface, as a computer player asks: the road places of a mid-game player.
void BM_RoadCandidates(benchmark::State& bench)
{
    Game& game = TheGame();
    auto& player = game.state->Players[2];
    for (auto _ : bench) {
        auto roads = game.building->GetCoordinatesToPlaceRoad(game.state, player);
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(roads.data());
    }
    Describe(bench, game);
}
BENCHMARK(BM_RoadCandidates)->Unit(benchmark::kMicrosecond);

// The set-up list: every corner of the board through the corner test.
void BM_SetupCandidateCorners(benchmark::State& bench)
{
    Game& game = TheGame();
    auto& player = game.state->Players[0];
    for (auto _ : bench) {
        // Populate left the state in PlayerRound; the final true asks for the list in the same way
        // as the set-up turns did.
        auto corners = game.building->GetCoordinatesToPlaceBuilding(game.state, player,
                                                                    BuildingConfig(BuildingType::Village), true);
        benchmark::DoNotOptimize(corners.data());
    }
    Describe(bench, game);
}
BENCHMARK(BM_SetupCandidateCorners)->Unit(benchmark::kMicrosecond);

// Production for all six players, the sums 2 to 12 in turn (the seven's own steps are stand-ins here).
void BM_ProductionRound(benchmark::State& bench)
{
    Game& game = TheGame();
    M::Dice::DiceThrowModel thrown;
    thrown.PlayerId = game.state->Players[0].PlayerId;
    int sum = 2;
    for (auto _ : bench) {
        thrown.Value1 = sum / 2;
        // The second die takes the rest, so both stay within 1 to 6: a sum of 2 gives 1 and 1, 7
        // gives 3 and 4, 12 gives 6 and 6.
        thrown.Value2 = sum - sum / 2;
        game.resources->ThrownDices(game.state, thrown);
        game.harness.events->sent.clear();
        // Goes back to 2 after 12, a cycle of eleven throws. The time per iteration is thus an
        // average over sums that produce different amounts.
        sum = sum == 12 ? 2 : sum + 1;
    }
    Describe(bench, game);
}
BENCHMARK(BM_ProductionRound)->Unit(benchmark::kMicrosecond);

void BM_LongestRoute(benchmark::State& bench)
{
    Game& game = TheGame();
    // The route is calculated through the concrete class. The cast holds because Game made this
    // object as a BuildingLogic.
    auto* logic = static_cast<BuildingLogic*>(game.building.get());
    const Guid id = game.state->Players[1].PlayerId;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(logic->CalculateLongestRoute(game.state, id));
    }
    bench.counters["pieces"] = static_cast<double>(game.state->Players[1].Roads.size());
}
BENCHMARK(BM_LongestRoute)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
