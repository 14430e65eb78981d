#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests (Boost.Beast), plain or TLS. Every request is recorded and
// answered by the test's handler, one connection per request. A reply can be cut off, empty, or held open until
// the server stops, which is how tests make transport failures and time-outs happen for real.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bh_test {

struct RecordedRequest
{
    std::string Method;
    std::string Target;
    std::map<std::string, std::string> Headers; // names in lower case
    std::string Body;
};

struct CannedReply
{
    enum class Kind {
        Normal,
        CutOff, // announces the whole body, sends half of it and closes
        Empty,  // closes without a byte
        Hang,   // answers nothing until the server stops
    };
    int Status = 200;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    Kind Mode = Kind::Normal;
};

// A certificate authority and a server certificate for "localhost" only, made with OpenSSL in a fresh folder.
struct TestCertificates
{
    std::filesystem::path CaFile;
    std::filesystem::path CertFile;
    std::filesystem::path KeyFile;
    static TestCertificates Make(const std::filesystem::path& folder);
};

class LoopbackHttpServer
{
  public:
    using Handler = std::function<CannedReply(const RecordedRequest&)>;

    explicit LoopbackHttpServer(Handler handler, const TestCertificates* tls = nullptr);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::uint16_t Port() const;
    // "http://127.0.0.1:{port}", or for TLS "https://localhost:{port}".
    std::string BaseUrl() const;
    std::vector<RecordedRequest> Requests() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A port on 127.0.0.1 that refuses connections (bound, never listened on, released at once).
std::uint16_t RefusedPort();

} // namespace bh_test
