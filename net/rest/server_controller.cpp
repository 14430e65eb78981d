/*
 * Failures flow from the web client's event to the bus as messages, while the timing report is
 * built from the client's stats on request.
 */
#include "net/rest/server_controller.hpp"

#include "net/rest/server_operation_failed_msg.hpp"

namespace net::rest {

ServerController::ServerController(app::ICommandsProvider& commands, WebClient& webClient)
    : commands_(commands), webClient_(webClient)
{
}

void ServerController::Initialize()
{
    // A repeated call must not subscribe again and replace the listener.
    if (initialized_) {
        return;
    }
    listener_ = webClient_.OperationFailed.Subscribe([this](const ServiceOperationError& error) {
        ServerOperationFailedMsg message;
        message.Error = error;
        commands_.PublishCommand(message);
    });
    initialized_ = true;
}

std::string ServerController::GetApiStats() const
{
    std::string report = "\n";
    int number = 0;
    for (const auto& [key, stats] : webClient_.GetCommandsStats()) {
        // Only the first segment is cut: "a/b/c" is listed as "b/c", and a key without a slash is
        // listed whole.
        const auto slash = key.find('/');
        report += std::to_string(++number) + ". " + (slash == std::string::npos ? key : key.substr(slash + 1)) +
                  ", min = " + std::to_string(stats.MinTime) + "ms, max = " + std::to_string(stats.MaxTime) +
                  "ms, last = " + std::to_string(stats.LastTime) + "ms\n";
    }
    return report;
}

} // namespace net::rest
