#include "net/rest/url.hpp"

namespace net::rest {

void Url::SetInfo(std::string serverUrl, std::int32_t apiVersion)
{
    while (!serverUrl.empty() && serverUrl.back() == '/') {
        serverUrl.pop_back();
    }
    serverUrl_ = std::move(serverUrl);
    apiVersion_ = apiVersion;
}

std::string Url::CreateUrlUnversion(const Endpoint& endpoint) const
{
    std::string url = serverUrl_;
    url.append("/").append(endpoint.Controller).append("/").append(endpoint.Action);
    return url;
}

std::string Url::CreateUrl(const Endpoint& endpoint) const
{
    return CreateUrlUnversion(endpoint) + "?api-version=" + std::to_string(apiVersion_);
}

} // namespace net::rest
