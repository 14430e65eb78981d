/*
 * Picks the address out of a typed text by working on views into it, and copies only the result.
 * The last character decides the form: a closing bracket means a name and an address, anything
 * else a bare address.
 */
#include "gui/meta/profile/mail_address.hpp"

#include "app/essentials/email_address.hpp"

namespace gui {

namespace {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Spaces = " \t\r\n";
    const auto first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than a space was found above, so the search from the end succeeds too.
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

// A display name: any text without brackets, or one quoted text without further quotes.
bool IsDisplayName(std::string_view name)
{
    if (name.find_first_of("<>") != std::string_view::npos) {
        return false;
    }
    const auto quotes = name.find('"');
    if (quotes == std::string_view::npos) {
        return true;
    }
    // The length check rejects a lone quote, which would otherwise count as both the opening and
    // the closing one.
    return name.size() >= 2 && name.front() == '"' && name.back() == '"' &&
           name.substr(1, name.size() - 2).find('"') == std::string_view::npos;
}

} // namespace

std::optional<std::string> ParseMailAddress(std::string_view text)
{
    const std::string_view whole = Trimmed(text);
    if (whole.empty()) {
        return std::nullopt;
    }
    if (whole.back() != '>') {
        return app::IsEmailAddress(whole) ? std::optional<std::string>(std::string(whole)) : std::nullopt;
    }
    const auto open = whole.rfind('<');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view address = whole.substr(open + 1, whole.size() - open - 2);
    if (!IsDisplayName(Trimmed(whole.substr(0, open))) || !app::IsEmailAddress(address)) {
        return std::nullopt;
    }
    return std::string(address);
}

} // namespace gui
