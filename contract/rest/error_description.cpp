/*
 * Derives the error's name from its number, with decimal digits as the fallback.
 */
#include "contract/rest/error_description.hpp"

namespace contract {

std::string ErrorDescription::MetaErrorName() const
{
    const std::string_view name = enum_name(MetaErrorType);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(MetaErrorType)) : std::string(name);
}

} // namespace contract
