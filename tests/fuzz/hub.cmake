# The hub protocol's message reader, fed any bytes in any split into frames.
bh_fuzz(hub_reader DEPS bh_platform)
