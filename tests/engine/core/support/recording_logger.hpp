/*
 * Collects the engine's log calls in memory so that they can be searched afterwards. Each logging
 * overload appends one entry under a fixed level name, and Count and Messages scan the entries
 * without changing them. Entries stay in call order and are not removed here, so a test interested
 * in one step uses a new logger or clears lines first.
 */
#pragma once

// An engine logger that keeps every line, for tests that check the engine's log texts.

#include "engine/core/host/brimholt_logger.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace BrimholtTest {

struct LogLine
{
    std::string level;
    std::string message;
    // Kept beside the message, which is stored as passed with nothing filled in.
    BrimholtGameplay::Core::LogArgs args;
    std::string exception;
};

class RecordingLogger final : public BrimholtGameplay::Core::IBrimholtLogger
{
  public:
    void LogError(const std::exception& ex, std::string_view message,
                  const BrimholtGameplay::Core::LogArgs& args = {}) override
    {
        // The text of what() is copied, so the entry stays readable after the exception is gone.
        lines.push_back({"ERROR", std::string(message), args, ex.what()});
    }
    void LogError(std::string_view message, const BrimholtGameplay::Core::LogArgs& args = {}) override
    {
        lines.push_back({"ERROR", std::string(message), args, {}});
    }
    void LogInfo(std::string_view message, const BrimholtGameplay::Core::LogArgs& args = {}) override
    {
        lines.push_back({"INFO", std::string(message), args, {}});
    }
    void LogWarning(std::string_view message, const BrimholtGameplay::Core::LogArgs& args = {}) override
    {
        lines.push_back({"WARNING", std::string(message), args, {}});
    }
    void LogDebug(std::string_view message, const BrimholtGameplay::Core::LogArgs& args = {}) override
    {
        lines.push_back({"DEBUG", std::string(message), args, {}});
    }
    void Initialize(BrimholtGameplay::Core::IBrimholtLogicProvider&) override {}

    // How many lines of the level carry exactly this message.
    int Count(const std::string& level, const std::string& message) const
    {
        // Both comparisons are exact and case-sensitive: "WARNING" finds warnings, "Warning" gives
        // 0.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& line) {
            return line.level == level && line.message == message;
        }));
    }
    std::vector<std::string> Messages(const std::string& level) const
    {
        std::vector<std::string> out;
        for (const auto& line : lines) {
            if (line.level == level) {
                out.push_back(line.message);
            }
        }
        return out;
    }

    std::vector<LogLine> lines;
};

} // namespace BrimholtTest
