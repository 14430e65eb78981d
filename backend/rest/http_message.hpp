#pragma once
// A request and a reply as the REST service sees them, apart from the HTTP library.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace backend::rest {

struct HttpRequest
{
    std::string Method;
    std::string Target; // path and query
    std::string Authorization;
    std::string Body;
};

struct HttpReply
{
    int Status = 200;
    std::string ContentType = "application/json; charset=utf-8";
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::int64_t PlayerId = 0; // the signed-in player, for the log line
};

} // namespace backend::rest
