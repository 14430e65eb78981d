#pragma once
// Logging on afresh, with every console line kept for the test to read.
#include <string>
#include <vector>

#include "app/logging/log_utility.hpp"

namespace bh_test {

// Appends each line logged from now on to lines, which must outlive the capture; app::LogUtility::Reset ends it.
inline void CaptureLog(std::vector<std::string>& lines)
{
    app::LogUtility::Reset();
    app::LogConfiguration configuration;
    configuration.LogEnabled = true;
    app::LogUtility::Configure(configuration);
    app::LogUtility::SetConsoleSink([&lines](app::LogLevel, const std::string& line) { lines.push_back(line); });
}

} // namespace bh_test
