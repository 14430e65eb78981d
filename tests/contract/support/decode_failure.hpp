#pragma once
// What reading bytes as a T fails with: the decode error's message, or "no failure" when the read succeeds.
#include <cstdint>
#include <string>
#include <vector>

#include "contract/codec/msgpack.hpp"

namespace contract::testing {

template <class T> std::string DecodeFailure(const std::vector<std::uint8_t>& bytes)
{
    try {
        (void)read_msgpack<T>(bytes);
    } catch (const DecodeError& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace contract::testing
