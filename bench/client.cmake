# The client's cold start to the main menu, without a window.
bh_bench(client_start DEPS bh_client bh_backend)
target_compile_definitions(bench_client_start PRIVATE BH_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
