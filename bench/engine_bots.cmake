# Whole games of computer players: the headless runner and the game benchmark.
add_executable(bh_game_runner ${CMAKE_CURRENT_SOURCE_DIR}/game_runner.cpp)
target_compile_options(bh_game_runner PRIVATE ${BH_WARNINGS})
target_include_directories(bh_game_runner PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(bh_game_runner PRIVATE bh_session)
target_compile_definitions(bh_game_runner PRIVATE BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
bh_bench(bot_games DEPS bh_session)
target_compile_definitions(bench_bot_games PRIVATE BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
