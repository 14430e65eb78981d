# Helpers shared by every folder's CMakeLists.txt.

# Warnings are errors in every build. g++ 12 at -O3 reports "literal" + std::string&& as an overlapping memcpy, a
# false alarm inside the standard library: such a text is built by appending to a string of its own instead.
set(BH_WARNINGS -Wall -Wextra -Wnon-virtual-dtor -Wsuggest-override -Wshadow -Werror)
if(BH_SANITIZE)
  # The sanitizers' instrumentation makes g++ 12 report std::regex's std::function members as maybe
  # uninitialized once optimising: shown, not fatal, in that build only.
  list(APPEND BH_WARNINGS -Wno-error=maybe-uninitialized)
endif()
if(BH_FUZZ)
  # The warning bar is g++'s; the clang fuzz build reports its own extra warnings without failing.
  list(APPEND BH_WARNINGS -Wno-error)
endif()

# bh_library(<target> [DEPS <targets or link items>...] [EXCLUDE <regex>...])
# A static library of every .cpp below the calling folder; includes resolve from the repository root.
function(bh_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    # Headers only so far: dependents still get the include root and the dependencies.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${BH_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# bh_tests(<target> [DEPS ...] [LABELS ...] [EXCLUDE <regex>...])
# One GoogleTest binary of every *_test.cpp in the calling folder.
function(bh_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${BH_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}" BH_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  set(labels ${ARG_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  # Cases of one binary share its fixtures on disk, so they run one at a time; binaries run side by side.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES LABELS "${labels}" RESOURCE_LOCK ${target})
endfunction()

# bh_bench(<name> DEPS ...): bench/bench_<name>.cpp built against Google Benchmark.
function(bh_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/bench_${name}.cpp)
  target_compile_options(bench_${name} PRIVATE ${BH_WARNINGS})
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
