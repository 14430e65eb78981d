#pragma once
// The addresses the how-to-play popup leads to (assets/settings/links.json). Only https addresses are kept: any
// other value, a malformed one included, is dropped with a warning and its button then opens nothing. The hosts of
// the kept addresses are also the hosts a link inside a label may open.
#include <set>
#include <string>
#include <string_view>

namespace gui {

struct LinkSettings
{
    static constexpr const char* Address = "settings/links.json";

    std::string VideoTutorialUrl;
    std::string DiscordUrl;
    std::string PrivacyPolicyUrl;
    std::string TermsOfServiceUrl;
    std::string PrivacyAndGdprUrl;

    // Whether an address may be opened: an absolute https address with a host.
    static bool IsAllowed(std::string_view url);
    // Members absent from the JSON stay empty; std::invalid_argument for text that is not a JSON object.
    static LinkSettings FromJson(std::string_view json);
    // The lower-case hosts of the five addresses.
    std::set<std::string> Hosts() const;
};

} // namespace gui
