#include "engine/core/host/brimholt_json_serializer.hpp"

namespace BrimholtGameplay::Core {

std::string BrimholtJsonSerializer::WriteText(const contract::Json& json) const
{
    // Texts from outside may hold invalid UTF-8; it is replaced rather than thrown.
    return json.dump(-1, ' ', false, contract::Json::error_handler_t::replace);
}

contract::Json BrimholtJsonSerializer::ReadText(std::string_view text) const
{
    return contract::detail::ParseJson(text);
}

} // namespace BrimholtGameplay::Core
