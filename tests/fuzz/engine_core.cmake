bh_fuzz(map_load DEPS bh_engine_core)
