if(TARGET bh_gui_game)
  bh_bench(economy_popups DEPS bh_gui_game bh_gui_test_support bh_session benchmark::benchmark)
  target_include_directories(bench_economy_popups PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
