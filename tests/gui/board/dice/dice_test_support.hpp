// Helpers of the dice tests: a hand-ticked clock, the outcome of a routine, a vibration recorder and a fake audio
// layer.
#pragma once

#include "platform/async/scheduler.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/haptics/haptics.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bh_test {

struct Clock
{
    platform::async::Scheduler scheduler;
    // Tick and Advance both read this, so a test that changes it changes the step and the number
    // of steps together.
    double frame = 0.01;
    // One frame of `frame` seconds.
    void Tick() { scheduler.Tick(platform::frame::FrameTime{.deltaTime = frame, .unscaledDeltaTime = frame}); }
    // Adding 0.5 before the cast rounds to the nearest whole frame: at 0.01 a frame, a quotient
    // just under 30 still gives 30 ticks, and Advance(0.004) gives none.
    void Advance(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) {
            Tick();
        }
    }
};

// "running" until the routine ends, then "done", "cancelled" or "failed: <what>".
struct Outcome
{
    std::string state = "running";
    // Stays -1 while the routine runs, then holds the scheduler's time at its end.
    double endedAt = -1;
};

// The routine and the outcome are taken by value, so the coroutine's frame keeps them across
// suspensions. The scheduler is only referenced and must outlive it.
inline platform::async::Routine Observe(platform::async::Routine routine, std::shared_ptr<Outcome> outcome,
                                        platform::async::Scheduler& scheduler)
{
    try {
        co_await routine;
        outcome->state = "done";
    } catch (const platform::async::OperationCanceledError&) {
        // Handlers are tried in order, so this one has to stand before the std::exception one to
        // keep a cancellation apart from a failure.
        outcome->state = "cancelled";
    } catch (const std::exception& error) {
        outcome->state = std::string("failed: ") + error.what();
    }
    outcome->endedAt = scheduler.Time();
}

inline std::shared_ptr<Outcome> Start(platform::async::Scheduler& scheduler, platform::async::Routine routine)
{
    // Shared by the test and the coroutine, so the test can read it whichever ends first.
    auto outcome = std::make_shared<Outcome>();
    scheduler.Start(Observe(std::move(routine), outcome, scheduler));
    return outcome;
}

// The desktop haptics, its lines stamped with the clock's time.
struct HapticsRecorder
{
    // The callback captures this and the scheduler by reference: keep the recorder where it was
    // built, and the scheduler alive as long as the haptics are used.
    explicit HapticsRecorder(const platform::async::Scheduler& scheduler)
        : haptics(std::make_shared<platform::haptics::LoggingHaptics>([this, &scheduler](std::string_view line) {
              pulses.push_back({std::string(line), scheduler.Time()});
          }))
    {
    }
    struct Pulse
    {
        std::string line;
        float at;
    };
    std::vector<Pulse> pulses;
    std::shared_ptr<platform::haptics::LoggingHaptics> haptics;
};

class FakeSource final : public platform::audio::IAudioSource
{
  public:
    // Without a clip nothing plays; with one, only Stop ends it, however much time passes.
    void Play() override { playing = clip != nullptr; }
    void PlayOneShot(const platform::audio::AudioClipPtr&) override {}
    void Pause() override {}
    void UnPause() override {}
    void Stop() override { playing = false; }
    bool IsPlaying() const override { return playing; }
    void SetClip(platform::audio::AudioClipPtr c) override { clip = std::move(c); }
    const platform::audio::AudioClipPtr& Clip() const override { return clip; }
    void SetMute(bool) override {}
    bool Mute() const override { return false; }
    void SetLoop(bool) override {}
    bool Loop() const override { return false; }
    void SetVolume(float) override {}
    float Volume() const override { return 1; }

    platform::audio::AudioClipPtr clip;
    bool playing = false;
};

class FakeAudioSystem final : public platform::audio::IAudioSystem
{
  public:
    std::shared_ptr<platform::audio::IAudioSource> CreateSource(float) override
    {
        // Kept here as well, so a test can inspect the same object the caller plays.
        sources.push_back(std::make_shared<FakeSource>());
        return sources.back();
    }
    platform::audio::AudioClipPtr LoadClip(const std::filesystem::path& file) override
    {
        // Only the path is used, not the file: "roll.wav" gives a clip named "roll".
        return std::make_shared<platform::audio::AudioClip>(file.stem().string(), 0.5f);
    }
    void Reset() override {}
    platform::events::Subscription SubscribeConfigurationChanged(std::function<void()>) override { return {}; }

    std::vector<std::shared_ptr<FakeSource>> sources;
};

} // namespace bh_test
