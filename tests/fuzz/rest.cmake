bh_fuzz(rest_replies DEPS bh_contract)
