# The maps repository's listing and reading of the bundled maps, and the old-map import.
bh_bench(maps DEPS bh_domain)
target_compile_definitions(bench_maps PRIVATE BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
