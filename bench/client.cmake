# The client's cold start to the main menu, without a window.
bh_bench(client_start DEPS bh_client bh_backend)
target_compile_definitions(bench_client_start PRIVATE BH_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
# The game screen of a late game on the Grand map (framework and raster parts of a frame), and the client's memory
# after a whole local game.
bh_bench(game_screen DEPS bh_client bh_backend)
target_compile_definitions(bench_game_screen PRIVATE BH_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
