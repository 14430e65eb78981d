bh_bench(board_rules DEPS bh_engine_rules)
# The board is built with the rule tests' harness (stand-ins for the player, card and culture rules).
target_include_directories(bench_board_rules PRIVATE ${CMAKE_SOURCE_DIR}/tests)
