/*
 * Turns a cheat's payload text into a JSON object through checks of size, syntax and kind, each
 * failing with the same error type.
 */
#include "engine/cheats/cheat_payload.hpp"

namespace BrimholtGameplay::Cheat {

contract::Json ParseCheatPayload(std::string_view payload)
{
    // Checked before the parse, so an oversized text costs no parsing; exactly 4096 bytes still
    // pass.
    if (payload.size() > MaxCheatPayloadBytes) {
        throw contract::DecodeError("Cheat payload of " + std::to_string(payload.size()) + " bytes is over " +
                                    std::to_string(MaxCheatPayloadBytes));
    }
    contract::Json json;
    try {
        json = contract::Json::parse(payload.begin(), payload.end());
    } catch (const nlohmann::json::exception& error) {
        throw contract::DecodeError(std::string("Cheat payload: ") + error.what());
    }
    if (!json.is_object()) {
        throw contract::DecodeError(std::string("Cheat payload: expected an object, found ") + json.type_name());
    }
    return json;
}

} // namespace BrimholtGameplay::Cheat
