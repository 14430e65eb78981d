bh_bench(hub_receive DEPS bh_platform bh_contract)
