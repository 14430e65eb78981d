#pragma once
#include <cstdint>

#include "contract/codec/record.hpp"

namespace contract {

// The three culture tracks.
enum class BrimholtCultureType : std::int32_t {
    Science = 0,
    Commerce = 1,
    Politics = 2,
};
BH_ENUM_NAMES(BrimholtCultureType, Science, Commerce, Politics)

} // namespace contract
