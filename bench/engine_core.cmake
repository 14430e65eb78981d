bh_bench(state_copy DEPS bh_engine_core)
