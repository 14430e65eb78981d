# The save file's reader: the file is outside input (another build, a crash, a user's hands). Built from its one
# source so the target needs only the contract.
bh_fuzz(save_file DEPS bh_contract)
target_sources(fuzz_save_file PRIVATE ${CMAKE_SOURCE_DIR}/app/storage/stored_game_data.cpp)
