/*
 * Gives the upper-case name of an HTTP method; GET and values without their own case yield "GET".
 */
#include "net/rest/command.hpp"

namespace net::rest {

const char* HttpMethodText(HttpMethodType method)
{
    switch (method) {
    case HttpMethodType::POST:
        return "POST";
    case HttpMethodType::PUT:
        return "PUT";
    case HttpMethodType::DELETE:
        return "DELETE";
    default:
        return "GET";
    }
}

} // namespace net::rest
