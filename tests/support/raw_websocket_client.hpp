#pragma once
// A plain WebSocket client for tests (Boost.Beast) that sends whatever it is told, well-formed or not: the upgrade
// with the given headers, text or binary frames, a close. Reads wait at most their time-out. Used against the back
// end's hub, where the client side must be free to misbehave.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bh_test {

struct UpgradeRefusal
{
    int Status = 0;
    std::string Body;
};

class RawWebSocketClient
{
  public:
    ~RawWebSocketClient();
    RawWebSocketClient(const RawWebSocketClient&) = delete;
    RawWebSocketClient& operator=(const RawWebSocketClient&) = delete;

    // Connected and upgraded, or the HTTP answer that refused the upgrade.
    static std::unique_ptr<RawWebSocketClient> Connect(std::uint16_t port, const std::string& target,
                                                       const std::map<std::string, std::string>& headers,
                                                       UpgradeRefusal* refusal = nullptr);

    void SendText(std::string_view text);
    void SendBinary(std::string_view bytes);
    void Close();
    // The next text frame; none once the server closed or the connection broke, or after the time-out.
    std::optional<std::string> Read(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // True once the server closed or the connection broke.
    bool Ended() const;

  private:
    struct Impl;
    explicit RawWebSocketClient(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace bh_test
