/*
 * Splits an address at its last "@" and checks each side by its own rules. The local part is
 * tested as a whole, the domain label by label.
 */
#include "app/essentials/email_address.hpp"

#include <algorithm>
#include <cctype>

namespace app {

namespace {

bool IsLocalCharacter(unsigned char c)
{
    // "@" is not in this set, so an address with two of them fails in its local part.
    static constexpr std::string_view Special = "!#$%&'*+/=?^_`{|}~-.";
    return std::isalnum(c) != 0 || Special.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsLabel(std::string_view label)
{
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
        return false;
    }
    return std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isalnum(c) != 0 || c == '-'; });
}

} // namespace

bool IsEmailAddress(std::string_view text)
{
    if (text.size() > 254) {
        return false;
    }
    const auto at = text.rfind('@');
    // The index of "@" equals the length of the local part, so 1 to 64 characters pass.
    if (at == std::string_view::npos || at == 0 || at > 64) {
        return false;
    }
    const auto local = text.substr(0, at);
    const auto domain = text.substr(at + 1);
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos ||
        !std::all_of(local.begin(), local.end(), IsLocalCharacter)) {
        return false;
    }
    std::size_t labels = 0;
    std::string_view last;
    // For "a.co" the passes see "a", then "co" from index 2. An empty domain or a trailing dot
    // yields an empty label, which IsLabel refuses.
    for (std::size_t start = 0;;) {
        const auto dot = domain.find('.', start);
        const auto label = domain.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!IsLabel(label)) {
            return false;
        }
        ++labels;
        last = label;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    return labels >= 2 && last.size() >= 2 &&
           std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

} // namespace app
