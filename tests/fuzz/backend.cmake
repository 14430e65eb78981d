# The back end's dispatch of every hub method's argument, and of invocations read from raw frames.
bh_fuzz(hub_dispatch DEPS bh_backend)
target_compile_definitions(fuzz_hub_dispatch PRIVATE BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
