// Vibration in three strengths. Phones vibrate; the desktop has no motor and writes what it would have played.
#pragma once

#include <functional>
#include <string_view>

namespace platform::haptics {

enum class HapticStrength { Light, Medium, Strong };

std::string_view ToString(HapticStrength strength);

class IHaptics
{
  public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticStrength strength) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// The desktop's haptics: each vibration becomes a line through the given sink.
class LoggingHaptics final : public IHaptics
{
  public:
    using Sink = std::function<void(std::string_view line)>;
    explicit LoggingHaptics(Sink sink) : sink_(std::move(sink)) {}

    void Play(HapticStrength strength) override;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

  private:
    Sink sink_;
    bool enabled_ = true;
};

} // namespace platform::haptics
