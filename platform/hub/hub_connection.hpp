#pragma once
// One client connection to a hub, as the realtime layer uses it: start (transport, then the protocol handshake),
// server methods by name with their one JSON argument, invocations that wait for their completion, and one closed
// notification for every end of a started connection (also one that Stop or Dispose caused). Implementations run
// their I/O on a thread of their own and hand every callback to the main thread through the dispatcher they were
// given, in the order the events happened. State() may be read from any thread; the rest is main thread only.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::hub {

// The error of an invocation that the connection's end (a close, Stop or Dispose) left without its completion.
inline constexpr const char* kClosedBeforeCompletion =
    "Invocation canceled due to the underlying connection being closed.";
// The start error when the server refused the WebSocket upgrade because the bearer token has expired.
inline constexpr const char* kUpgradeRefusedTokenExpired =
    "The hub refused the connection: the access token has expired.";

enum class HubConnectionState {
    Disconnected,
    Connecting,
    Connected,
    Reconnecting,
};

struct HubConnectionOptions
{
    std::string Url;                                          // ws:// or wss://, the hub path included
    std::vector<std::pair<std::string, std::string>> Headers; // sent with the upgrade request only
    std::optional<std::filesystem::path> CaFile;              // trusted in addition to the system's roots
    std::chrono::milliseconds HandshakeTimeout{15000};        // from start to the handshake answer
    std::chrono::milliseconds KeepAliveInterval{15000};       // a ping after this long without sending
    std::chrono::milliseconds ServerTimeout{30000};           // lost after this long without receiving
};

class IHubConnection
{
  public:
    using Error = std::optional<std::string>; // none: success, or a close without error
    using MethodHandler = std::function<void(const nlohmann::json& argument)>;
    using ClosedHandler = std::function<void(const Error& error)>;
    using DoneHandler = std::function<void(const Error& error)>;
    using WarningHandler = std::function<void(const std::string& text)>;

    virtual ~IHubConnection() = default;

    // Before Start. A server invocation of a name without a handler is ignored with a warning.
    virtual void On(std::string method, MethodHandler handler) = 0;
    virtual void OnClosed(ClosedHandler handler) = 0;
    virtual void OnWarning(WarningHandler handler) = 0;

    // Done with none once the server accepted the handshake, or with the reason it did not start.
    virtual void Start(DoneHandler done) = 0;
    // Invokes the method with one argument; done when the server completes that invocation (none, or its error),
    // or with an error when it cannot be sent or the connection closes first.
    virtual void Invoke(std::string method, nlohmann::json argument, DoneHandler done) = 0;
    // Ends the connection, with the hub's close message and a WebSocket close frame once it is past the handshake;
    // the closed notification comes first, then done (may be empty).
    virtual void Stop(std::function<void()> done) = 0;
    // Stop, after which no handler is called again but the closed notification, done and the invocations still
    // waiting, which fail with kClosedBeforeCompletion even when the connection is released at once.
    virtual void Dispose(std::function<void()> done) = 0;

    virtual HubConnectionState State() const = 0;
};

class IHubConnectionFactory
{
  public:
    virtual ~IHubConnectionFactory() = default;
    virtual std::shared_ptr<IHubConnection> Create(HubConnectionOptions options) = 0;
};

} // namespace platform::hub
