bh_bench(event_stream DEPS bh_contract)
