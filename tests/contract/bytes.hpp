/*
 * Builds byte vectors for tests: one helper turns hex text into bytes and the other joins such
 * pieces, in order, into one message.
 */
#pragma once
// Golden bytes written as hex text ("9e c4 10 ..."), spaces ignored.
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace contract::testing {

inline std::vector<std::uint8_t> Hex(std::string_view text)
{
    std::vector<std::uint8_t> out;
    // The first digit of a pair waits here and -1 means none is waiting, so "9e" gives 9 * 16 + 14
    // = 158.
    int high = -1;
    for (char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9') {
            v = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            v = c - 'a' + 10;
        } else if (c == ' ' || c == '\n') {
            continue;
        } else {
            throw std::invalid_argument("bad hex");
        }
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return out;
}

inline std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

} // namespace contract::testing
