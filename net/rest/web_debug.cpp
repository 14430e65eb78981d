#include "net/rest/web_debug.hpp"

#include "app/logging/log_utility.hpp"

namespace net::rest {

namespace {
constexpr const char* kGroup = "Server";

void WriteNow(bool warning, const std::string& message)
{
    if (warning) {
        app::LogUtility::LogWarning(message, kGroup);
    } else {
        app::LogUtility::Log(message, kGroup);
    }
}
} // namespace

WebDebug::WebDebug(ThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}

void WebDebug::Info(const std::string& message) const
{
    Write(false, message);
}

void WebDebug::Warning(const std::string& message) const
{
    Write(true, message);
}

void WebDebug::Write(bool warning, std::string message) const
{
    if (dispatcher_.IsMainThread()) {
        WriteNow(warning, message);
        return;
    }
    dispatcher_.Invoke([warning, line = std::move(message)] { WriteNow(warning, line); });
}

} // namespace net::rest
