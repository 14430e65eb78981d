# The local back end: sign-in and profile round trips on loopback from eight clients, and the code hash per sign-in.
bh_bench(backend DEPS bh_backend)
target_compile_definitions(bench_backend PRIVATE BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# The hub under load: the back end in its own process, 50 and 200 games of three computer players and one scripted
# client each.
bh_bench(hub_load DEPS bh_backend bh_test_support)
target_compile_definitions(bench_hub_load PRIVATE BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           BH_BACKEND_EXE="$<TARGET_FILE:brimholt-backend>")
add_dependencies(bench_hub_load brimholt-backend)
