bh_fuzz(msgpack_reader DEPS bh_contract)
