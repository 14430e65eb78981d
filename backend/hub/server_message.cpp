/*
 * Builds the frames the hub pushes to clients, and the result records that operations answer with.
 * Results travel as camel-case JSON, while events are encoded in binary, wrapped in an envelope
 * and sent as base64 text. Both end in one helper that writes the finished frame into a shared
 * message.
 */
#include "backend/hub/server_message.hpp"

#include <chrono>

#include "contract/codec/json.hpp"
#include "contract/events/realtime_event_response.hpp"
#include "contract/rest/byte_array.hpp"
#include "platform/hub/hub_message_writer.hpp"

namespace backend::hub {

namespace C = contract;

namespace {

ServerMessagePtr Invocation(std::string_view target, nlohmann::json argument)
{
    // The explicit array call keeps the argument a single element, even if it is itself a JSON
    // array.
    platform::hub::InvocationMessage message;
    message.Target = std::string(target);
    message.Arguments = nlohmann::json::array({std::move(argument)});
    auto out = std::make_shared<ServerMessage>();
    out->Frame = platform::hub::HubMessageWriter::Write(message);
    return out;
}

} // namespace

ServerMessagePtr OperationResultMessage(const C::OperationResultEvent& result)
{
    return Invocation("OperationResult", C::write_json_value(result, C::JsonStyle::CamelCase));
}

ServerMessagePtr EventMessage(const C::BaseEvent& event)
{
    C::RealtimeEventResponse envelope;
    envelope.Data = event;
    // The time is taken at encoding, so connections sharing this message see the same stamp.
    envelope.EventSendingTime.ClockTime = C::DateTime::FromTimePoint(std::chrono::system_clock::now());
    C::ByteArray bytes{envelope.Encode()};
    return Invocation("Event", bytes.ToBase64());
}

C::OperationResultEvent Succeeded(C::OperationType type)
{
    C::OperationResultEvent result;
    result.OperationType = type;
    result.IsSuccess = true;
    return result;
}

C::OperationResultEvent Refused(C::OperationType type, C::OperationErrorType error, std::string message)
{
    C::OperationResultEvent result;
    result.OperationType = type;
    result.Error = error;
    result.ErrorMessage = std::move(message);
    return result;
}

} // namespace backend::hub
