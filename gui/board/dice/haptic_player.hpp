// Vibration: a sequence of steps, each a pulse of one strength followed by a pause, played by event key from a
// table that is read once per key. Pauses count the scheduler's game time.
#pragma once

#include "gui/board/dice/dice_types.hpp"
#include "platform/async/routine.hpp"
#include "platform/async/scheduler.hpp"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace gui::dice {

class IHapticSequenceData
{
  public:
    virtual ~IHapticSequenceData() = default;
    virtual HapticIntensity Intensity() const = 0;
    virtual int DelayAfterMs() const = 0;
};

class HapticSequenceData final : public IHapticSequenceData
{
  public:
    HapticSequenceData(HapticIntensity intensity, int delayAfterMs) : _intensity(intensity), _delayAfterMs(delayAfterMs)
    {
    }
    HapticIntensity Intensity() const override { return _intensity; }
    int DelayAfterMs() const override { return _delayAfterMs; }

  private:
    HapticIntensity _intensity;
    int _delayAfterMs;
};

using HapticSequence = std::vector<std::shared_ptr<const IHapticSequenceData>>;

// One pulse.
class IHapticProvider
{
  public:
    virtual ~IHapticProvider() = default;
    virtual platform::async::Routine PlayHaptic(HapticIntensity intensity,
                                                platform::async::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

// The sequence of an event; the tables of this view answer at once.
template <typename T> class IHapticData
{
  public:
    virtual ~IHapticData() = default;
    virtual HapticSequence GetHaptics(T hapticType) const = 0;
};

template <typename T> class IHapticPlayer
{
  public:
    virtual ~IHapticPlayer() = default;
    virtual platform::async::Routine PlayHaptic(T hapticType, platform::async::CancellationToken token) = 0;
    virtual platform::async::Routine PlayHaptic(HapticSequence sequence, platform::async::CancellationToken token) = 0;
    virtual void Dispose() = 0;
};

template <typename T> class HapticSequencePlayer : public IHapticPlayer<T>
{
  public:
    HapticSequencePlayer(platform::async::Scheduler& scheduler, std::shared_ptr<IHapticProvider> hapticProvider,
                         std::shared_ptr<const IHapticData<T>> config = nullptr)
        : scheduler_(scheduler), _hapticProvider(std::move(hapticProvider)), _config(std::move(config))
    {
    }

    platform::async::Routine PlayHaptic(T hapticType, platform::async::CancellationToken token) override
    {
        if (!_config) {
            co_return;
        }
        auto it = _haptics.find(hapticType);
        if (it == _haptics.end()) {
            it = _haptics.emplace(hapticType, _config->GetHaptics(hapticType)).first;
        }
        co_await PlayHaptic(it->second, token);
    }

    // A cancellation ends the sequence before its next pulse, once the pause under way is over.
    platform::async::Routine PlayHaptic(HapticSequence sequence, platform::async::CancellationToken token) override
    {
        for (const auto& step : sequence) {
            token.ThrowIfCancellationRequested();
            co_await _hapticProvider->PlayHaptic(step->Intensity(), token);
            co_await scheduler_.Delay(static_cast<float>(step->DelayAfterMs()) / 1000.0f);
        }
    }

    void Dispose() override
    {
        if (_hapticProvider) {
            _hapticProvider->Dispose();
        }
    }

  private:
    platform::async::Scheduler& scheduler_;
    std::shared_ptr<IHapticProvider> _hapticProvider;
    std::shared_ptr<const IHapticData<T>> _config;
    std::map<T, HapticSequence> _haptics;
};

class DiceHapticSequencePlayer final : public HapticSequencePlayer<DiceHapticType>
{
  public:
    using HapticSequencePlayer<DiceHapticType>::HapticSequencePlayer;
};

} // namespace gui::dice
