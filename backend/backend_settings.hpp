#pragma once
// Settings of one back end instance. The defaults are for use; tests lower the code hash cost and the lifetimes.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace backend {

// The stand-in for mail: receives each verification code for the local operator. Called on a server thread.
class IMailOutbox
{
  public:
    virtual ~IMailOutbox() = default;
    virtual void Send(const std::string& email, const std::string& code, const std::string& expires) = 0;
};

struct BackendSettings
{
    std::uint16_t Port = 0;           // 0: any free port
    std::filesystem::path DataFolder; // empty: database and signing key in memory only
    std::filesystem::path AssetsRoot; // the client's assets folder
    std::chrono::seconds AccessTokenLifetime{15 * 60};
    std::chrono::seconds RefreshTokenLifetime{30 * 24 * 3600};
    std::chrono::seconds CodeLifetime{10 * 60};
    int CodeHashIterations = 210'000; // PBKDF2-HMAC-SHA256
    int MaxWrongCodeTries = 5;
    std::size_t MaxBodyBytes = 4u * 1024u * 1024u;
    std::chrono::seconds ReadTimeout{30};
    std::size_t MaxConnections = 64;
    int Threads = 2;
    // The clock of token and code lifetimes; the system clock unless a test moves time.
    std::function<std::chrono::system_clock::time_point()> Clock;
    // One line per request; never a header, a body, a token or a code.
    std::function<void(const std::string&)> Log;
    IMailOutbox* Outbox = nullptr;
};

} // namespace backend
