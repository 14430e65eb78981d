bh_fuzz(msgpack_reader DEPS bh_contract)
bh_fuzz(json_reader DEPS bh_contract)
