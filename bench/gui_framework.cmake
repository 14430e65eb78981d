if(TARGET bh_gui_framework)
  bh_bench(gui_framework DEPS bh_gui_test_support benchmark::benchmark)
  target_include_directories(bench_gui_framework PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
