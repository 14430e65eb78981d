#pragma once
// A duration in the general short form [-][d:]h:mm:ss[.FFFFFFF]: days only when there are some, the fraction only
// when it is not zero, without trailing zeros (1.5 s is "0:00:01.5").
#include <chrono>
#include <string>

namespace net::realtime {

std::string FormatShortTimeSpan(std::chrono::nanoseconds duration);

} // namespace net::realtime
