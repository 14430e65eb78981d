bh_fuzz(event_envelope DEPS bh_contract)
