#include "platform/hub/hub_message_writer.hpp"

#include <type_traits>

#include <fmt/format.h>

namespace platform::hub {

namespace {

using Json = nlohmann::json;

void AppendJson(std::string& out, const Json& value)
{
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendText(std::string& out, const std::string& text)
{
    AppendJson(out, Json(text));
}

void AppendMember(std::string& out, const char* name)
{
    out += ",\"";
    out += name;
    out += "\":";
}

void AppendType(std::string& out, HubMessageType type)
{
    fmt::format_to(std::back_inserter(out), "{{\"type\":{}", static_cast<int>(type));
}

} // namespace

void HubMessageWriter::Append(std::string& out, const HubMessage& message)
{
    std::visit(
        [&out](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, HandshakeRequest>) {
                out += "{\"protocol\":";
                AppendText(out, m.Protocol);
                fmt::format_to(std::back_inserter(out), ",\"version\":{}}}", m.Version);
            } else if constexpr (std::is_same_v<T, HandshakeResponse>) {
                out += "{";
                if (m.Error) {
                    out += "\"error\":";
                    AppendText(out, *m.Error);
                }
                out += "}";
            } else if constexpr (std::is_same_v<T, InvocationMessage> || std::is_same_v<T, StreamInvocationMessage>) {
                AppendType(out, std::is_same_v<T, InvocationMessage> ? HubMessageType::Invocation
                                                                     : HubMessageType::StreamInvocation);
                if constexpr (std::is_same_v<T, InvocationMessage>) {
                    if (m.InvocationId) {
                        AppendMember(out, "invocationId");
                        AppendText(out, *m.InvocationId);
                    }
                } else {
                    AppendMember(out, "invocationId");
                    AppendText(out, m.InvocationId);
                }
                AppendMember(out, "target");
                AppendText(out, m.Target);
                AppendMember(out, "arguments");
                AppendJson(out, m.Arguments.is_array() ? m.Arguments : Json::array());
                out += "}";
            } else if constexpr (std::is_same_v<T, StreamItemMessage>) {
                AppendType(out, HubMessageType::StreamItem);
                AppendMember(out, "invocationId");
                AppendText(out, m.InvocationId);
                AppendMember(out, "item");
                AppendJson(out, m.Item);
                out += "}";
            } else if constexpr (std::is_same_v<T, CompletionMessage>) {
                AppendType(out, HubMessageType::Completion);
                AppendMember(out, "invocationId");
                AppendText(out, m.InvocationId);
                if (m.Error) {
                    AppendMember(out, "error");
                    AppendText(out, *m.Error);
                } else if (m.Result) {
                    AppendMember(out, "result");
                    AppendJson(out, *m.Result);
                }
                out += "}";
            } else if constexpr (std::is_same_v<T, CancelInvocationMessage>) {
                AppendType(out, HubMessageType::CancelInvocation);
                AppendMember(out, "invocationId");
                AppendText(out, m.InvocationId);
                out += "}";
            } else if constexpr (std::is_same_v<T, PingMessage>) {
                AppendType(out, HubMessageType::Ping);
                out += "}";
            } else if constexpr (std::is_same_v<T, CloseMessage>) {
                AppendType(out, HubMessageType::Close);
                if (m.Error) {
                    AppendMember(out, "error");
                    AppendText(out, *m.Error);
                }
                if (m.AllowReconnect) {
                    out += ",\"allowReconnect\":true";
                }
                out += "}";
            } else {
                fmt::format_to(std::back_inserter(out), "{{\"type\":{}}}", m.Type);
            }
        },
        message);
    out += kRecordSeparator;
}

std::string HubMessageWriter::Write(const HubMessage& message)
{
    std::string out;
    Append(out, message);
    return out;
}

} // namespace platform::hub
