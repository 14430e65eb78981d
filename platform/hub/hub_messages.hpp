#pragma once
// The messages of the JSON hub protocol, as both sides see them. A message on the wire is one UTF-8 JSON object
// followed by the record separator; the handshake's two messages carry no "type", every later one does.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace platform::hub {

inline constexpr char kRecordSeparator = '\x1e';

// A message still without its separator past this size ends the connection.
inline constexpr std::size_t kMaxMessageBytes = 2u * 1024u * 1024u;

enum class HubMessageType : int {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
};

// The client's first message: {"protocol":"json","version":1}.
struct HandshakeRequest
{
    std::string Protocol = "json";
    int Version = 1;
    bool operator==(const HandshakeRequest&) const = default;
};

// The server's answer: {} on success, or an "error" before it closes.
struct HandshakeResponse
{
    std::optional<std::string> Error;
    bool operator==(const HandshakeResponse&) const = default;
};

// With an id the caller waits for the completion of that id; without one it is fire-and-forget.
struct InvocationMessage
{
    std::optional<std::string> InvocationId;
    std::string Target;
    nlohmann::json Arguments = nlohmann::json::array();
    bool operator==(const InvocationMessage&) const = default;
};

struct StreamItemMessage
{
    std::string InvocationId;
    nlohmann::json Item;
    bool operator==(const StreamItemMessage&) const = default;
};

// Success without a value, success with a "result" (which may be null), or an "error" text.
struct CompletionMessage
{
    std::string InvocationId;
    std::optional<nlohmann::json> Result;
    std::optional<std::string> Error;
    bool operator==(const CompletionMessage&) const = default;
};

struct StreamInvocationMessage
{
    std::string InvocationId;
    std::string Target;
    nlohmann::json Arguments = nlohmann::json::array();
    bool operator==(const StreamInvocationMessage&) const = default;
};

struct CancelInvocationMessage
{
    std::string InvocationId;
    bool operator==(const CancelInvocationMessage&) const = default;
};

struct PingMessage
{
    bool operator==(const PingMessage&) const = default;
};

struct CloseMessage
{
    std::optional<std::string> Error;
    bool AllowReconnect = false;
    bool operator==(const CloseMessage&) const = default;
};

// A well-formed message of a type this side does not speak (stateful reconnect's 8 and 9 among them): ignored.
struct UnknownMessage
{
    int Type = 0;
    bool operator==(const UnknownMessage&) const = default;
};

using HubMessage =
    std::variant<HandshakeRequest, HandshakeResponse, InvocationMessage, StreamItemMessage, CompletionMessage,
                 StreamInvocationMessage, CancelInvocationMessage, PingMessage, CloseMessage, UnknownMessage>;

} // namespace platform::hub
