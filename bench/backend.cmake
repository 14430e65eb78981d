# The local back end: sign-in and profile round trips on loopback from eight clients, and the code hash per sign-in.
bh_bench(backend DEPS bh_backend)
target_compile_definitions(bench_backend PRIVATE BH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
