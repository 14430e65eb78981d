#pragma once
// Parsing JSON text from files a user can hand the client (map files, old maps): the text's length and its nesting
// are bounded before anything is built from them.
#include <cstddef>
#include <string_view>

#include "contract/codec/json_values.hpp"

namespace contract {

struct JsonBounds
{
    std::size_t MaxBytes = 0;
    // Objects and arrays inside one another; the outermost value counts as 1.
    std::size_t MaxDepth = 0;
};

// DecodeError for text over MaxBytes (before parsing), nesting deeper than MaxDepth, or malformed text.
Json ParseBoundedJson(std::string_view text, const JsonBounds& bounds);

} // namespace contract
