// What the testers' debug console collects into a report: its log entries, the device's system information, an
// optional screenshot and the short form the tester filled in.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::console {

// The engine's log kinds, numbered as the console numbers them.
enum class ConsoleLogType : std::int32_t {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

struct ConsoleEntry
{
    ConsoleLogType Type = ConsoleLogType::Log;
    std::chrono::system_clock::time_point Time; // when it was logged
    float SecondsSinceStart = 0.0f;
    std::string Message;
    std::string StackTrace;
};

struct SystemInfoCategory
{
    std::string Title;
    std::vector<std::pair<std::string, std::string>> Values;
};

struct ConsoleReport
{
    std::vector<ConsoleEntry> Entries;
    std::string Email;
    std::string Description;
    std::vector<SystemInfoCategory> SystemInfo;
    std::optional<std::vector<std::uint8_t>> Screenshot; // image bytes
};

} // namespace platform::console
