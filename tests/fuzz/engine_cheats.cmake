bh_fuzz(cheat_handler DEPS bh_engine_cheats bh_engine_rules)
target_include_directories(fuzz_cheat_handler PRIVATE ${CMAKE_SOURCE_DIR}/tests)
