/*
 * Names status codes and connection failures as text and builds the two kinds of error record made
 * inside the client. MakeWebClientError keeps the address and a message under status 10.
 * MakeConnectionError translates a failure kind into a status and keeps the kind's name as data.
 * ToString prints a record of either kind, or one built from a server's answer.
 */
#include "net/rest/service_operation_error.hpp"

namespace net::rest {

// The enumeration has a fixed underlying type, so it can hold a status that has no member. Such a
// value passes the switch and comes out as its number: 418 gives "418".
std::string StatusText(HttpStatusCode status)
{
    switch (status) {
    case HttpStatusCode::Unknown:
        return "Unknown";
    case HttpStatusCode::ConectionRefused:
        return "ConectionRefused";
    case HttpStatusCode::Continue:
        return "Continue";
    case HttpStatusCode::OK:
        return "OK";
    case HttpStatusCode::Created:
        return "Created";
    case HttpStatusCode::Accepted:
        return "Accepted";
    case HttpStatusCode::NoContent:
        return "NoContent";
    case HttpStatusCode::BadRequest:
        return "BadRequest";
    case HttpStatusCode::Unauthorized:
        return "Unauthorized";
    case HttpStatusCode::Forbidden:
        return "Forbidden";
    case HttpStatusCode::NotFound:
        return "NotFound";
    case HttpStatusCode::RequestTimeout:
        return "RequestTimeout";
    case HttpStatusCode::Conflict:
        return "Conflict";
    case HttpStatusCode::PayloadTooLarge:
        return "PayloadTooLarge";
    case HttpStatusCode::URITooLong:
        return "URITooLong";
    case HttpStatusCode::TooManyRequests:
        return "TooManyRequests";
    case HttpStatusCode::InternalServerError:
        return "InternalServerError";
    case HttpStatusCode::NotImplemented:
        return "NotImplemented";
    case HttpStatusCode::BadGateway:
        return "BadGateway";
    case HttpStatusCode::ServiceUnavailable:
        return "ServiceUnavailable";
    case HttpStatusCode::GatewayTimeout:
        return "GatewayTimeout";
    }
    return std::to_string(static_cast<std::int64_t>(status));
}

std::string ConnectionErrorName(ConnectionErrorType kind)
{
    switch (kind) {
    case ConnectionErrorType::Undefined:
        return "Undefined";
    case ConnectionErrorType::InternetNotReachable:
        return "InternetNotReachable";
    case ConnectionErrorType::TimeoutExceeded:
        return "TimeoutExceeded";
    case ConnectionErrorType::ServerUnavailable:
        return "ServerUnavailable";
    case ConnectionErrorType::ServerMaintenance:
        return "ServerMaintenance";
    }
    return std::to_string(static_cast<std::int32_t>(kind));
}

// Absent text prints as nothing, so the punctuation stays in place. A time-out from
// MakeConnectionError reads "RequestTimeout, 0:'' - TimeoutExceeded".
std::string ServiceOperationError::ToString() const
{
    return StatusText(StatusCode) + ", " + std::to_string(ResultCode) + ":'" + Message.value_or("") + "' - " +
           Data.value_or("");
}

ServiceOperationError MakeWebClientError(const std::string& url, const std::string& message)
{
    ServiceOperationError error;
    error.Url = url;
    error.StatusCode = HttpStatusCode::Unknown;
    error.Message = message;
    // No stack trace exists to carry; the field stays empty rather than absent.
    error.Data = std::string();
    return error;
}

ServiceOperationError MakeConnectionError(ConnectionErrorType kind)
{
    ServiceOperationError error;
    switch (kind) {
    case ConnectionErrorType::ServerMaintenance:
        error.StatusCode = HttpStatusCode::ServiceUnavailable;
        break;
    case ConnectionErrorType::TimeoutExceeded:
        // TokenRenewal keeps the tokens on 408 although it is a 4xx status; another 4xx here would
        // make a time-out of the refresh look like a refusal and clear them.
        error.StatusCode = HttpStatusCode::RequestTimeout;
        break;
    // Undefined, InternetNotReachable and ServerUnavailable share status 11, so only Data still
    // tells them apart.
    default:
        error.StatusCode = HttpStatusCode::ConectionRefused;
        break;
    }
    error.Data = ConnectionErrorName(kind);
    return error;
}

} // namespace net::rest
