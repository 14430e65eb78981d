/*
 * Routes each log command from the bus to the console method for its message type, once Initialize
 * has subscribed the service.
 */
#include "session/client/logger_service.hpp"

namespace session {

LoggerService::~LoggerService() = default;

void LoggerService::Initialize()
{
    // A repeated Initialize keeps the live subscription instead of registering again.
    if (!receiving_.Active()) {
        receiving_ = commands_.AddReceiver(*this);
    }
}

void LoggerService::OnCommandReceived(const app::LogMessageCmd& command)
{
    switch (command.MessageType) {
    case contract::LogMessageType::Message:
        console_.Log(command.Message);
        break;
    case contract::LogMessageType::Warning:
        console_.LogWarning(command.Message);
        break;
    // Any other kind is written as an error.
    default:
        console_.LogError(command.Message);
        break;
    }
}

} // namespace session
