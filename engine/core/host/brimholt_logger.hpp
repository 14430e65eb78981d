#pragma once

#include "engine/core/services/logic.hpp"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BrimholtGameplay::Core {

// One argument of a log call in its text form; an absent argument prints as empty text.
using LogArg = std::optional<std::string>;
using LogArgs = std::vector<LogArg>;

// The engine's logger. Named placeholders such as "{PlayerId}" are not filled in: their values travel as
// arguments, in the order of the placeholders.
class IBrimholtLogger : public ILogic
{
  public:
    virtual void LogError(const std::exception& ex, std::string_view message, const LogArgs& args = {}) = 0;
    virtual void LogError(std::string_view message, const LogArgs& args = {}) = 0;
    virtual void LogInfo(std::string_view message, const LogArgs& args = {}) = 0;
    virtual void LogWarning(std::string_view message, const LogArgs& args = {}) = 0;
    virtual void LogDebug(std::string_view message, const LogArgs& args = {}) = 0;
};

} // namespace BrimholtGameplay::Core
