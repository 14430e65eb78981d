/*
 * Maps a strength to its lower-case word and writes one tagged line for each vibration; while
 * disabled, or with no sink set, Play does nothing.
 */
#include "platform/haptics/haptics.hpp"

#include <string>

namespace platform::haptics {

std::string_view ToString(HapticStrength strength)
{
    switch (strength) {
    case HapticStrength::Light:
        return "light";
    case HapticStrength::Medium:
        return "medium";
    case HapticStrength::Strong:
        return "strong";
    }
    return "unknown";
}

void LoggingHaptics::Play(HapticStrength strength)
{
    if (enabled_ && sink_) {
        sink_("[HAPTICS] " + std::string(ToString(strength)));
    }
}

} // namespace platform::haptics
