#pragma once
// A message the hub sends a client: an invocation of "OperationResult" or "Event" without an id. It is encoded once,
// as the whole frame, and shared by every connection it goes to.
#include <memory>
#include <string>

#include "contract/events/base_event.hpp"
#include "contract/events/lobby_events.hpp"

namespace backend::hub {

struct ServerMessage
{
    std::string Frame; // the JSON message and its record separator
};

using ServerMessagePtr = std::shared_ptr<const ServerMessage>;

ServerMessagePtr OperationResultMessage(const contract::OperationResultEvent& result);
// The event in the contract's envelope, stamped with the sending time now, as base64 text.
ServerMessagePtr EventMessage(const contract::BaseEvent& event);

contract::OperationResultEvent Succeeded(contract::OperationType type);
contract::OperationResultEvent Refused(contract::OperationType type, contract::OperationErrorType error,
                                       std::string message);

} // namespace backend::hub
