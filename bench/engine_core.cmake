bh_bench(state_copy DEPS bh_engine_core)
# A human player's action through the facade, on a record taken from a bot game.
bh_bench(human_action DEPS bh_session)
target_compile_definitions(bench_human_action PRIVATE BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
