# The old-map import: the repair scanners, the reader and the conversion. Built from its sources so the target needs
# only the engine's core and the application shell's log.
bh_fuzz(old_map DEPS bh_engine_core bh_app)
target_sources(fuzz_old_map PRIVATE ${CMAKE_SOURCE_DIR}/domain/maps/old_map_mapper.cpp
  ${CMAKE_SOURCE_DIR}/domain/maps/old_json_prepare.cpp)
