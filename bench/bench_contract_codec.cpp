// MessagePack writing and reading of a map-sized message (37 tiles) and of a rules configuration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "contract/codec/msgpack.hpp"
#include "contract/config/brimholt_config_types.hpp"
#include "contract/game/board_records.hpp"

namespace {

using namespace contract;

MapDto SampleMap()
{
    // The fixed seed gives the generator the same sequence in every run, so timings of separate
    // runs are taken over the same input.
    std::mt19937_64 random(7);
    MapDto map;
    map.Id = Guid::Random(random);
    map.Name = "Brimholt";
    map.MaxPlayers = 4;
    map.SizeX = map.SizeY = 7;
    for (int i = 0; i < 37; ++i) {
        HexDto tile;
        tile.Id = Guid::Random(random);
        // Integer division fills rows of seven: tile 36 lands at (1, 5), so the last row holds two
        // tiles.
        tile.Position = {static_cast<float>(i % 7), static_cast<float>(i / 7)};
        // The identifier is drawn once and copied, so the six neighbours of a tile are equal.
        tile.Neighbors.assign(6, Guid::Random(random));
        tile.TileConfigId = Guid::Random(random);
        tile.AssignedDiceNumber = i % 12;
        map.Hexes.push_back(tile);
    }
    return map;
}

BrimholtConfigDto SampleConfig()
{
    std::mt19937_64 random(11);
    BrimholtConfigDto config;
    // These references point into the optionals inside config, so no optional may be emplaced
    // again while its list is being filled.
    auto& resources = config.ResourcesConfig.emplace().Resources.emplace();
    for (int type = 1; type <= 9; ++type) {
        resources.push_back({Guid::Random(random), type >= 7, type == 1, type});
    }
    auto& buildings = config.BuildingPlacingsConfig.emplace().Buildings.emplace();
    for (int type = 0; type <= 5; ++type) {
        // The costs name the second and third resource by identifier, so the resource list has to
        // be filled first.
        buildings.push_back({Guid::Random(random), type, {{{resources[1].Id, 1}, {resources[2].Id, 2}}}});
    }
    auto& cards = config.DevCardsConfig.emplace().DevCardConfigs.emplace();
    for (int action = 1; action <= 30; ++action) {
        cards.push_back({Guid::Random(random), static_cast<DevCardActionType>(action),
                         static_cast<BrimholtCultureType>(action % 3), 2});
    }
    return config;
}

template <class T> void Write(benchmark::State& state, const T& value)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new writer each round keeps the bytes of earlier rounds out of the size, at the price
        // of timing its construction too.
        MsgpackWriter writer(4096);
        write_msgpack(writer, value);
        bytes = writer.bytes().size();
        benchmark::DoNotOptimize(writer.bytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

template <class T> void Read(benchmark::State& state, const T& value)
{
    // Encoding happens once before the loop, so only decoding is timed.
    const std::vector<std::uint8_t> wire = write_msgpack(value);
    for (auto _ : state) {
        T decoded = read_msgpack<T>(wire);
        // Handing out the address makes the decoded object count as used, so the compiler cannot
        // drop the decoding.
        benchmark::DoNotOptimize(&decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wire.size()));
}

void BM_WriteMap(benchmark::State& state)
{
    Write(state, SampleMap());
}
void BM_ReadMap(benchmark::State& state)
{
    Read(state, SampleMap());
}
void BM_WriteConfig(benchmark::State& state)
{
    Write(state, SampleConfig());
}
void BM_ReadConfig(benchmark::State& state)
{
    Read(state, SampleConfig());
}

BENCHMARK(BM_WriteMap);
BENCHMARK(BM_ReadMap);
BENCHMARK(BM_WriteConfig);
BENCHMARK(BM_ReadConfig);

} // namespace

BENCHMARK_MAIN();
