bh_bench(contract_codec DEPS bh_contract)
