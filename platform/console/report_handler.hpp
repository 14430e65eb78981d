// Where the debug console hands a tester's report.
#pragma once

#include <functional>
#include <string>

#include "platform/console/console_report.hpp"

namespace platform::console {

struct SubmitResult
{
    bool Success = false;
    std::string Message; // the error's text when not successful
};

class IReportHandler
{
  public:
    virtual ~IReportHandler() = default;
    virtual bool IsUsable() const = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // Returns at once; onComplete gets the result once, progress fractions from 0 to 1 (either may be empty).
    virtual void Submit(const ConsoleReport& report, std::function<void(const SubmitResult&)> onComplete,
                        std::function<void(float)> progress) = 0;
};

} // namespace platform::console
