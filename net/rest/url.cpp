/*
 * Keeps the base address without trailing slashes and joins it with an endpoint's controller and
 * action.
 */
#include "net/rest/url.hpp"

namespace net::rest {

void Url::SetInfo(const std::string& serverUrl, std::int32_t apiVersion)
{
    serverUrl_ = serverUrl;
    while (!serverUrl_.empty() && serverUrl_.back() == '/') {
        serverUrl_.pop_back();
    }
    apiVersion_ = apiVersion;
}

std::string Url::CreateUrlUnversion(const Endpoint& endpoint) const
{
    std::string url = serverUrl_;
    // An empty action, as Ping has, leaves the address ending in a slash after the controller.
    url.append("/").append(endpoint.Controller).append("/").append(endpoint.Action);
    return url;
}

std::string Url::CreateUrl(const Endpoint& endpoint) const
{
    return CreateUrlUnversion(endpoint) + "?api-version=" + std::to_string(apiVersion_);
}

} // namespace net::rest
