/*
 * Reads the popup's link addresses from JSON text and filters them by a single rule, IsAllowed.
 * FromJson puts each member through that rule before storing it, so in its result a member is
 * either empty or an https address; Hosts then collects the host names of what was kept.
 */
#include "gui/framework/how_to_play_popup/link_settings.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/logging/log_group_type.hpp"
#include "app/logging/log_utility.hpp"
#include "platform/links/link_opener.hpp"

namespace gui {

bool LinkSettings::IsAllowed(std::string_view url)
{
    const auto address = platform::links::ParseWebAddress(url);
    return address && address->scheme == "https";
}

LinkSettings LinkSettings::FromJson(std::string_view text)
{
    // With exceptions turned off, malformed text gives a discarded value. That is not an object
    // either, so it ends in the same throw as an array or a number.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        throw std::invalid_argument(std::string("The link settings are not a JSON object: ") + Address);
    }
    LinkSettings settings;
    const auto read = [&](const char* name, std::string& target) {
        const auto it = json.find(name);
        if (it == json.end()) {
            return;
        }
        // A value that is not a string is taken as its JSON text, 42 as "42", so it fails the
        // address check and is dropped with the warning instead of raising a type error.
        const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
        if (IsAllowed(value)) {
            target = value;
        } else {
            app::LogUtility::LogWarning(std::string("LinkSettings, ") + name +
                                            " is not an https address and is dropped",
                                        app::ToString(app::LogGroupType::Common));
        }
    };
    read("VideoTutorialUrl", settings.VideoTutorialUrl);
    read("DiscordUrl", settings.DiscordUrl);
    read("PrivacyPolicyUrl", settings.PrivacyPolicyUrl);
    read("TermsOfServiceUrl", settings.TermsOfServiceUrl);
    read("PrivacyAndGdprUrl", settings.PrivacyAndGdprUrl);
    return settings;
}

std::set<std::string> LinkSettings::Hosts() const
{
    std::set<std::string> hosts;
    for (const auto* url :
         {&VideoTutorialUrl, &DiscordUrl, &PrivacyPolicyUrl, &TermsOfServiceUrl, &PrivacyAndGdprUrl}) {
        // An address that does not parse adds no host, and two addresses on the same host give one
        // entry.
        if (const auto address = platform::links::ParseWebAddress(*url)) {
            hosts.insert(address->host);
        }
    }
    return hosts;
}

} // namespace gui
