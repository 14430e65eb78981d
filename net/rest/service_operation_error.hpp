#pragma once
// The REST client's error vocabulary: the status codes every error callback reads (the HTTP codes plus the
// client's own 10 and 11), the kinds of connection failure, and the one error record.
#include <cstdint>
#include <optional>
#include <string>

namespace net::rest {

enum class HttpStatusCode : std::int64_t {
    Unknown = 10,          // the request failed inside the client
    ConectionRefused = 11, // the server could not be reached
    Continue = 100,
    OK = 200,
    Created = 201,
    Accepted = 202,
    NoContent = 204,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    RequestTimeout = 408,
    Conflict = 409,
    PayloadTooLarge = 413,
    URITooLong = 414,
    TooManyRequests = 429,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
};

// The member name of a listed status, else its number.
std::string StatusText(HttpStatusCode status);

enum class ConnectionErrorType : std::int32_t {
    Undefined = 0,
    InternetNotReachable = 1,
    TimeoutExceeded = 2,
    ServerUnavailable = 3,
    ServerMaintenance = 4,
};

std::string ConnectionErrorName(ConnectionErrorType kind);

struct ServiceOperationError
{
    std::optional<std::string> Url;
    HttpStatusCode StatusCode = HttpStatusCode::Unknown;
    std::int32_t ResultCode = 0;
    std::optional<std::string> Message;
    std::optional<std::string> Data;
    std::optional<std::string> MetaErrorName;

    // "{status}, {result code}:'{message}' - {data}"
    std::string ToString() const;
};

// A failure inside the client (status 10): nothing usable came back, or nothing was sent.
ServiceOperationError MakeWebClientError(const std::string& url, const std::string& message);

// What a command's caller receives for a connection failure: 503 for maintenance, 408 for a time-out, else 11.
ServiceOperationError MakeConnectionError(ConnectionErrorType kind);

} // namespace net::rest
