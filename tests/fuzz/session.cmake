# Development-card payloads of other players' use reports, read as every card record. Built from its one source
# so the target needs only the engine's rules and the shell's log.
bh_fuzz(dev_card_payload DEPS bh_engine_rules bh_app)
target_sources(fuzz_dev_card_payload PRIVATE ${CMAKE_SOURCE_DIR}/session/client/dev_card_payloads.cpp)
