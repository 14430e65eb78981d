/*
 * Splits an address into scheme and host by hand, checks both against the policy, and passes the
 * original text to the launcher. Open goes through Allows, which goes through ParseWebAddress, so
 * an address that does not parse is not launched.
 */
#include "platform/links/link_opener.hpp"

#include <algorithm>
#include <cctype>

namespace platform::links {

namespace {

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

std::optional<WebAddress> ParseWebAddress(std::string_view url)
{
    // 2048 bytes are accepted, 2049 are not.
    if (url.empty() || url.size() > 2048) {
        return std::nullopt;
    }
    for (unsigned char c : url) {
        // Blanks, quotes and control characters have no place in an address that goes to another program.
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>') {
            return std::nullopt;
        }
    }
    const auto sep = url.find("://");
    if (sep == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string scheme = Lower(url.substr(0, sep));
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    std::string_view rest = url.substr(sep + 3);
    const auto end = rest.find_first_of("/?#");
    // Without a slash, question mark or hash, end is npos and the whole rest is the authority.
    std::string_view authority = rest.substr(0, end);
    // User information ends at the last @, so name@host:80 leaves host:80.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    std::string_view host = authority;
    // A bracketed IPv6 address contains colons itself, so it is cut after the bracket rather than
    // at the first colon.
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = host.substr(0, close + 1);
    } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        // An empty port passes, since all_of is true for no characters.
        if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
            return std::nullopt;
        }
        host = host.substr(0, colon);
    }
    if (host.empty() || host.front() == '-' || host.front() == '.') {
        return std::nullopt;
    }
    return WebAddress{scheme, Lower(host)};
}

bool LinkOpener::Allows(std::string_view url) const
{
    const auto address = ParseWebAddress(url);
    if (!address) {
        return false;
    }
    if (policy_.httpsOnly && address->scheme != "https") {
        return false;
    }
    // The match is exact and the host is lower case, so allowed entries must be lower case and
    // subdomains need their own.
    return policy_.allowedHosts.empty() || policy_.allowedHosts.count(address->host) > 0;
}

bool LinkOpener::Open(std::string_view url) const
{
    if (!launcher_ || !Allows(url)) {
        return false;
    }
    return launcher_(std::string(url));
}

} // namespace platform::links
