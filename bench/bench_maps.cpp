// The maps repository as a local game and the map editor use it (the bundled maps listed, the large one read and
// checked), and an import of a map in the old notation from its file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "domain/maps/maps_repository.hpp"
#include "domain/maps/old_map_mapper.hpp"

namespace {

namespace fs = std::filesystem;

domain::MapsRepository Bundled()
{
    return domain::MapsRepository(fs::path(BH_SOURCE_DIR) / "assets", fs::temp_directory_path() / "bh_bench_maps");
}

void GetMaps(benchmark::State& state)
{
    auto maps = Bundled();
    for (auto _ : state) {
        benchmark::DoNotOptimize(maps.GetMaps());
    }
}
BENCHMARK(GetMaps)->Unit(benchmark::kMicrosecond);

void GetMapByNameGrand(benchmark::State& state)
{
    auto maps = Bundled();
    for (auto _ : state) {
        auto map = maps.GetMapByName("Grand");
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(GetMapByNameGrand)->Unit(benchmark::kMicrosecond);

// A whole old map: 95 tiles with terrains, numbers, a mystery tile and harbours.
std::string OldMapText()
{
    const char* terrains[] = {"FIELD", "FOREST", "HILLS", "MOUNTAIN", "SHEEP", "GOLD"};
    std::string text = "{\n  id: 77,\n  name: Bench island (edited),\n  description: An old map,\n"
                       "  creator: Someone,\n  victoryScore: 10,\n  tiles: [\n";
    for (int i = 0; i < 95; ++i) {
        if (i % 17 == 0) {
            text += "    {terrain: [], harbour: {tile: t, direction: left, currency: wool}, value: 0}";
        } else if (i % 23 == 0) {
            text += "    {terrain: [], mystery: true, value: 0}";
        } else {
            text += std::string("    {terrain: [") + terrains[i % 6] + "], value: " + std::to_string(2 + i % 5) + "}";
        }
        text += i < 94 ? ",\n" : "\n";
    }
    return text + "  ],\n  columns: 11,\n  rows: 9,\n  created: 2020-01-01,\n  numberOfPlayers: 4\n}\n";
}

void LegacyImport(benchmark::State& state)
{
    const auto file = fs::temp_directory_path() / "bh_bench_old_map.txt";
    std::ofstream(file, std::ios::binary) << OldMapText();
    for (auto _ : state) {
        auto map = domain::OldMapMapper::LoadOldMap(file);
        benchmark::DoNotOptimize(map);
    }
    fs::remove(file);
}
BENCHMARK(LegacyImport)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
