bh_fuzz(map_load DEPS bh_engine_core)
# The map file's reader and writer: bounded, checked, and stable once read.
bh_fuzz(map_file DEPS bh_engine_core)
