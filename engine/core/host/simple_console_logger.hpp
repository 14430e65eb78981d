#pragma once

#include "engine/core/host/brimholt_logger.hpp"

#include <iosfwd>
#include <string>

namespace BrimholtGameplay::Core {

// The default engine logger: one line per call, errors on the error stream, the rest on the output stream.
class SimpleConsoleLogger final : public IBrimholtLogger
{
  public:
    SimpleConsoleLogger();
    // Streams other than the process's own, for hosts and tests that capture the lines.
    SimpleConsoleLogger(std::ostream& out, std::ostream& err);

    void LogError(const std::exception& ex, std::string_view message, const LogArgs& args = {}) override;
    void LogError(std::string_view message, const LogArgs& args = {}) override;
    void LogInfo(std::string_view message, const LogArgs& args = {}) override;
    void LogWarning(std::string_view message, const LogArgs& args = {}) override;
    void LogDebug(std::string_view message, const LogArgs& args = {}) override;
    void Initialize(IBrimholtLogicProvider& logicProvider) override;

    // "[LEVEL] message | Arguments: arg1=..., arg2=..."
    static std::string FormatLine(std::string_view level, std::string_view message, const LogArgs& args);

  private:
    std::ostream& _out;
    std::ostream& _err;
};

} // namespace BrimholtGameplay::Core
