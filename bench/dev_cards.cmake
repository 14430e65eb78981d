if(TARGET bh_gui_game)
  bh_bench(dev_cards DEPS bh_gui_game bh_gui_test_support bh_session benchmark::benchmark)
  target_include_directories(bench_dev_cards PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
