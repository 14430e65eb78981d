/*
 * Turns an address text into the parts a connection needs, in two independent steps.
 * WebSocketScheme only rewrites an http or https prefix, and Parse accepts only ws or wss, so an
 * http address has to go through the first before the second. Parse peels the text from the left,
 * scheme, then authority, then target, and gives up with nullopt at the first part that breaks a
 * rule.
 */
#include "platform/hub/hub_url.hpp"

#include <algorithm>
#include <cctype>

namespace platform::hub {

namespace {

// Only the text is lowered, so the prefix must be given in lower case. The size test comes first
// because std::equal would otherwise read past a shorter text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char expected, char c) { return std::tolower(static_cast<unsigned char>(c)) == expected; });
}

bool ValidPort(std::string_view port)
{
    // Five digits at most keeps std::stoi far from overflow, and digits only keeps out signs and
    // spaces it would accept. "0" and "65536" pass here and fail the range test below.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return false;
    }
    const int value = std::stoi(std::string(port));
    return value > 0 && value <= 65535;
}

} // namespace

std::string HubUrl::WebSocketScheme(const std::string& url)
{
    if (StartsWithNoCase(url, "https://")) {
        return "wss://" + url.substr(8);
    }
    if (StartsWithNoCase(url, "http://")) {
        return "ws://" + url.substr(7);
    }
    return url;
}

std::optional<HubUrl> HubUrl::Parse(std::string_view url)
{
    // Where char is signed, bytes from 0x80 up are negative and caught by the first comparison;
    // where it is unsigned, the second catches them.
    if (std::any_of(url.begin(), url.end(), [](char c) { return c <= ' ' || c >= 0x7f; })) {
        return std::nullopt;
    }
    HubUrl parsed;
    if (StartsWithNoCase(url, "wss://")) {
        parsed.Secure = true;
        url.remove_prefix(6);
    } else if (StartsWithNoCase(url, "ws://")) {
        url.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    const auto authorityEnd = url.find_first_of("/?#");
    std::string_view authority = url.substr(0, authorityEnd);
    std::string_view rest = authorityEnd == std::string_view::npos ? std::string_view() : url.substr(authorityEnd);
    // Only the authority is searched, so an '@' in the path or query is allowed.
    if (authority.find('@') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        parsed.Host = std::string(authority.substr(1, close - 1));
        const auto after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return std::nullopt;
            }
            port = after.substr(1);
            if (!ValidPort(port)) {
                return std::nullopt;
            }
        }
    } else {
        // The first colon ends the host, so an IPv6 address without brackets fails: "::1" leaves
        // ":1" as the port. "host:" fails too, since an empty port is not valid.
        const auto colon = authority.find(':');
        parsed.Host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (!ValidPort(port)) {
                return std::nullopt;
            }
        }
    }
    if (parsed.Host.empty()) {
        return std::nullopt;
    }
    // Empty here means no colon was given.
    parsed.Port = port.empty() ? (parsed.Secure ? "443" : "80") : std::string(port);
    const auto fragment = rest.find('#');
    rest = rest.substr(0, fragment);
    if (!rest.empty()) {
        // Appended rather than "/" + std::string: g++ 12 at -O3 reports that as an overlapping copy, a false alarm.
        parsed.Target = rest.front() == '/' ? std::string(rest) : std::string("/").append(rest);
    }
    return parsed;
}

} // namespace platform::hub
