#include "session/client/logger_service.hpp"

namespace session {

LoggerService::~LoggerService()
{
    // The bus holds plain references.
    if (registered_) {
        commands_.RemoveReceiver(*this);
    }
}

void LoggerService::Initialize()
{
    if (!registered_) {
        commands_.AddReceiver(*this);
        registered_ = true;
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
    default:
        console_.LogError(command.Message);
        break;
    }
}

} // namespace session
