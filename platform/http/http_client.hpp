#pragma once
// The HTTP request facility: a request is sent at once, polled for done each frame, read when done, or disposed,
// which abandons it (nothing is reported after). Implementations verify the server's certificate chain and host
// name with no switch to turn that off, speak http and https only, follow no redirect, and never send a loopback
// request through a proxy.
//
// Error texts of a done request (empty on success):
//   "{code} {reason}" for an HTTP error status (400 and up), e.g. "403 Forbidden"; the body is kept;
//   "Couldn't resolve host name";
//   "Failure when receiving data from the peer" for a reply cut off or empty;
//   "Cannot connect to destination host" for every other failure before a reply (refused, TLS handshake,
//   certificate) and for a time-out; the transport's own text is then in Detail().
// A local failure (a reply body over the size limit) sets IsLocalFailure() with its message in Error().
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::http {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpRequestSpec
{
    std::string Url;
    std::string Method = "GET";
    HeaderList Headers;
    std::optional<std::string> Body; // the raw upload
    // Limits of this request; unset ones fall back to the client's options (no time-out there).
    std::optional<std::size_t> MaxBodyBytes{};
    std::optional<std::chrono::milliseconds> ConnectTimeout{};
    std::optional<std::chrono::milliseconds> TotalTimeout{};
};

// Owned by the main thread; the transport thread publishes the result before IsDone turns true.
class IHttpRequest
{
  public:
    virtual ~IHttpRequest() = default;
    virtual bool IsDone() const = 0;
    virtual long StatusCode() const = 0;
    virtual const std::string& Error() const = 0;
    virtual bool IsLocalFailure() const = 0;
    virtual const std::string& Detail() const = 0;
    virtual const HeaderList& ResponseHeaders() const = 0;
    virtual const std::string& Body() const = 0;
    // Abandons the request at once. Idempotent.
    virtual void Dispose() = 0;
};

class IHttpClient
{
  public:
    virtual ~IHttpClient() = default;
    virtual std::shared_ptr<IHttpRequest> Send(HttpRequestSpec spec) = 0;
};

struct HttpClientOptions
{
    std::optional<std::filesystem::path> CaFile; // extra trust anchors (tests); verification stays on
    std::size_t MaxBodyBytes = 16u * 1024u * 1024u;
};

// The standard reason phrase of a status ("Forbidden" for 403), "Unknown" when it has none.
std::string ReasonPhrase(long status);

namespace ErrorTexts {
inline constexpr const char* HostNotResolved = "Couldn't resolve host name";
inline constexpr const char* ReceiveFailed = "Failure when receiving data from the peer";
inline constexpr const char* CannotConnect = "Cannot connect to destination host";
inline constexpr const char* BodyTooLarge = "The reply body is larger than the allowed size";
} // namespace ErrorTexts

} // namespace platform::http
