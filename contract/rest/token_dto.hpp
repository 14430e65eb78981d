#pragma once
// The token pair of a sign-up reply. Both tokens are secrets: the text form shows only the lifetime.
#include <cstdint>
#include <string>

#include "contract/codec/record.hpp"
#include "contract/rest/value_record.hpp"

namespace contract {

struct TokenDto
{
    std::string AccessToken;
    std::string RefreshToken;
    std::int32_t ExpiresIn = 0;
    BH_RECORD(TokenDto, BH_F(AccessToken).secret(), BH_F(RefreshToken).secret(), BH_F(ExpiresIn));
    BH_EXACT_TYPE_EQUALITY(TokenDto);
};

} // namespace contract
