/*
 * Translates an intensity into a device strength and plays it without ever suspending, so the pace
 * of a sequence comes from its pauses alone.
 */
#include "gui/board/dice/haptic_feedback_provider.hpp"

namespace gui::dice {

platform::async::Routine HapticFeedbackProvider::PlayHaptic(HapticIntensity intensity,
                                                            platform::async::CancellationToken token)
{
    using platform::haptics::HapticStrength;
    // Cancellation ends the pulse silently here; the sequence player throws at its next step.
    if (token.IsCancellationRequested() || !haptics_) {
        co_return;
    }
    switch (intensity) {
    case HapticIntensity::Strong:
        haptics_->Play(HapticStrength::Strong);
        break;
    case HapticIntensity::Medium:
        haptics_->Play(HapticStrength::Medium);
        break;
    case HapticIntensity::Light:
        haptics_->Play(HapticStrength::Light);
        break;
    default:
        break;
    }
}

} // namespace gui::dice
