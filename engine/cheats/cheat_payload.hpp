#pragma once
// A cheat record as its payload text and back. The text comes from outside the engine, so the reader is strict:
// at most MaxCheatPayloadBytes, one JSON object (never null, "" or another kind), member names matched ignoring
// case, unknown members ignored and missing ones left at their defaults. Every refusal is a contract::DecodeError.
#include "contract/codec/decode_error.hpp"
#include "contract/codec/json.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace BrimholtGameplay::Cheat {

inline constexpr std::size_t MaxCheatPayloadBytes = 4096;

// The parsed payload, refused unless it is a JSON object of at most MaxCheatPayloadBytes.
contract::Json ParseCheatPayload(std::string_view payload);

template <contract::Record T> T ReadCheat(std::string_view payload)
{
    return contract::read_json_value<T>(ParseCheatPayload(payload));
}

// Compact, every field in declared order and letter case.
template <contract::Record T> std::string WriteCheat(const T& record)
{
    return contract::write_json(record);
}

} // namespace BrimholtGameplay::Cheat
