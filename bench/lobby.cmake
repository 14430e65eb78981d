if(TARGET bh_gui_meta)
  bh_bench(lobby DEPS bh_gui_meta bh_gui_test_support benchmark::benchmark)
  target_include_directories(bench_lobby PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
