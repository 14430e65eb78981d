#include "platform/hub/hub_message_reader.hpp"

#include <string>
#include <utility>

#include <fmt/format.h>

namespace platform::hub {

namespace {

constexpr int kMaxDepth = 64;

using Json = nlohmann::json;

// The parser itself recurses on nesting, so depth is checked on the raw text first.
void CheckDepth(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) {
                throw HubProtocolError(fmt::format("Hub message nests deeper than {} levels.", kMaxDepth));
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
}

Json ParseObject(std::string_view text)
{
    CheckDepth(text);
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        throw HubProtocolError("Hub message is not valid JSON.");
    }
    if (!json.is_object()) {
        throw HubProtocolError("Hub message is not a JSON object.");
    }
    return json;
}

const Json* Member(const Json& object, const char* name)
{
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

[[noreturn]] void Malformed(int type, const char* member)
{
    throw HubProtocolError(fmt::format("Hub message of type {} has no valid \"{}\".", type, member));
}

std::string RequiredText(const Json& object, int type, const char* name)
{
    const Json* value = Member(object, name);
    if (!value || !value->is_string()) {
        Malformed(type, name);
    }
    return value->get<std::string>();
}

// Absent and null both mean "none".
std::optional<std::string> OptionalText(const Json& object, int type, const char* name)
{
    const Json* value = Member(object, name);
    if (!value || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        Malformed(type, name);
    }
    return value->get<std::string>();
}

Json RequiredArray(Json& object, int type, const char* name)
{
    const auto it = object.find(name);
    if (it == object.end() || !it->is_array()) {
        Malformed(type, name);
    }
    return std::move(*it);
}

HubMessage ParseHandshake(const Json& json, HubMessageReader::Side side)
{
    if (side == HubMessageReader::Side::Client) {
        if (Member(json, "type")) {
            throw HubProtocolError("Expected a handshake response from the server.");
        }
        HandshakeResponse response;
        response.Error = OptionalText(json, 0, "error");
        return response;
    }
    HandshakeRequest request;
    request.Protocol = RequiredText(json, 0, "protocol");
    const Json* version = Member(json, "version");
    if (!version || !version->is_number_integer()) {
        Malformed(0, "version");
    }
    request.Version = version->get<int>();
    return request;
}

HubMessage ParseTyped(Json& json)
{
    const Json* typeMember = Member(json, "type");
    if (!typeMember) {
        throw HubProtocolError("Hub message has no \"type\".");
    }
    if (!typeMember->is_number_integer()) {
        throw HubProtocolError("Hub message \"type\" is not an integer.");
    }
    const auto wide = typeMember->get<long long>();
    const int type = wide < 0 || wide > 1000 ? -1 : static_cast<int>(wide);
    switch (static_cast<HubMessageType>(type)) {
    case HubMessageType::Invocation: {
        InvocationMessage message;
        message.InvocationId = OptionalText(json, type, "invocationId");
        message.Target = RequiredText(json, type, "target");
        message.Arguments = RequiredArray(json, type, "arguments");
        return message;
    }
    case HubMessageType::StreamItem: {
        StreamItemMessage message;
        message.InvocationId = RequiredText(json, type, "invocationId");
        const auto item = json.find("item");
        message.Item = item == json.end() ? Json() : std::move(*item);
        return message;
    }
    case HubMessageType::Completion: {
        CompletionMessage message;
        message.InvocationId = RequiredText(json, type, "invocationId");
        message.Error = OptionalText(json, type, "error");
        const auto result = json.find("result");
        if (result != json.end()) {
            if (message.Error) {
                throw HubProtocolError("Hub completion carries both a result and an error.");
            }
            message.Result = std::move(*result);
        }
        return message;
    }
    case HubMessageType::StreamInvocation: {
        StreamInvocationMessage message;
        message.InvocationId = RequiredText(json, type, "invocationId");
        message.Target = RequiredText(json, type, "target");
        message.Arguments = RequiredArray(json, type, "arguments");
        return message;
    }
    case HubMessageType::CancelInvocation:
        return CancelInvocationMessage{RequiredText(json, type, "invocationId")};
    case HubMessageType::Ping:
        return PingMessage{};
    case HubMessageType::Close: {
        CloseMessage message;
        message.Error = OptionalText(json, type, "error");
        const Json* allow = Member(json, "allowReconnect");
        if (allow && !allow->is_null()) {
            if (!allow->is_boolean()) {
                Malformed(type, "allowReconnect");
            }
            message.AllowReconnect = allow->get<bool>();
        }
        return message;
    }
    }
    return UnknownMessage{type};
}

} // namespace

HubMessageReader::HubMessageReader(Side side, std::size_t maxMessageBytes)
    : side_(side), maxMessageBytes_(maxMessageBytes)
{
}

HubMessage HubMessageReader::Parse(std::string_view text, Side side, bool handshake)
{
    Json json = ParseObject(text);
    return handshake ? ParseHandshake(json, side) : ParseTyped(json);
}

bool HubMessageReader::Take(std::string_view text, HubReadResult& result)
{
    try {
        result.Messages.push_back(Parse(text, side_, !handshakeDone_));
        handshakeDone_ = true;
        return true;
    } catch (const HubProtocolError& e) {
        error_ = e.what();
    } catch (const std::exception& e) { // a value out of range for its member's type
        error_ = std::string("Hub message is malformed: ") + e.what();
    }
    result.Error = error_;
    return false;
}

HubReadResult HubMessageReader::Read(std::string_view frame)
{
    HubReadResult result;
    if (error_) {
        result.Error = error_;
        return result;
    }
    // Whole messages are parsed straight from the frame; only a message's unfinished head is copied.
    while (!frame.empty()) {
        const auto end = frame.find(kRecordSeparator);
        const std::size_t length = (end == std::string_view::npos ? frame.size() : end) + buffer_.size();
        if (length > maxMessageBytes_) {
            error_ = fmt::format("Hub message exceeds {} bytes without a separator.", maxMessageBytes_);
            result.Error = error_;
            buffer_.clear();
            return result;
        }
        if (end == std::string_view::npos) {
            buffer_.append(frame);
            break;
        }
        bool taken = false;
        if (buffer_.empty()) {
            taken = Take(frame.substr(0, end), result);
        } else {
            buffer_.append(frame.substr(0, end));
            taken = Take(buffer_, result);
            buffer_.clear();
        }
        if (!taken) {
            return result;
        }
        frame.remove_prefix(end + 1);
    }
    return result;
}

} // namespace platform::hub
