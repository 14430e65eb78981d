#pragma once
// A WebSocket server on 127.0.0.1 for tests (Boost.Beast), plain or TLS, driven step by step by the test: accept
// the next client, read what it sent, send text or binary messages, close, or drop the connection. Every step
// waits at most its time-out, so a client that never comes or never speaks fails the test instead of hanging it.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/loopback_http_server.hpp"

namespace bh_test {

using namespace std::chrono_literals;

class WebSocketPeer
{
  public:
    virtual ~WebSocketPeer() = default;

    // The upgrade request as the server saw it (header names in lower case).
    virtual const RecordedRequest& Upgrade() const = 0;
    // The next text message; none when the client closed, the connection broke or nothing came in time.
    virtual std::optional<std::string> Read(std::chrono::milliseconds timeout = 5s) = 0;
    virtual void Send(std::string_view text) = 0;
    virtual void SendBinary(std::string_view bytes) = 0;
    // A WebSocket close frame, then the connection ends.
    virtual void Close() = 0;
    // The TCP connection ends without a close frame.
    virtual void Drop() = 0;
};

class LoopbackWebSocketServer
{
  public:
    explicit LoopbackWebSocketServer(const TestCertificates* tls = nullptr);
    ~LoopbackWebSocketServer();
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

    std::uint16_t Port() const;
    // "ws://127.0.0.1:{port}", or for TLS "wss://localhost:{port}".
    std::string BaseUrl() const;

    // The next client, upgraded; null when none came in time or its TLS handshake or upgrade failed.
    std::unique_ptr<WebSocketPeer> Accept(std::chrono::milliseconds timeout = 5s);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace bh_test
