// One pulse of the device's vibration: Strong a heavy pulse, Medium a medium one, Light a light one, any other
// value none; nothing while the token is cancelled.
#pragma once

#include "gui/board/dice/haptic_player.hpp"
#include "platform/haptics/haptics.hpp"

#include <memory>

namespace gui::dice {

class HapticFeedbackProvider final : public IHapticProvider
{
  public:
    explicit HapticFeedbackProvider(std::shared_ptr<platform::haptics::IHaptics> haptics) : haptics_(std::move(haptics))
    {
    }
    platform::async::Routine PlayHaptic(HapticIntensity intensity, platform::async::CancellationToken token) override;
    void Dispose() override {}

  private:
    std::shared_ptr<platform::haptics::IHaptics> haptics_;
};

} // namespace gui::dice
