#pragma once
// A hub address split for the transport: ws:// or wss://, a host, a port (80 and 443 by default) and the request
// target. Anything else, a user part, a bad port or a character outside printable ASCII (which could change the
// upgrade request), does not parse.
#include <optional>
#include <string>
#include <string_view>

namespace platform::hub {

struct HubUrl
{
    bool Secure = false;
    std::string Host; // without brackets for an IPv6 literal
    std::string Port;
    std::string Target = "/";

    static std::optional<HubUrl> Parse(std::string_view url);
    // An address written with http:// or https:// (any letter case) as ws:// or wss://; others unchanged.
    static std::string WebSocketScheme(const std::string& url);

    bool operator==(const HubUrl&) const = default;
};

} // namespace platform::hub
