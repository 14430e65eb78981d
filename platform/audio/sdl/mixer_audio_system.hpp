// The audio output on SDL2_mixer. Each source owns one reserved mixer channel for its current clip; one-shots take
// any free channel above the reserved ones, so they overlap. Clips are WAV (or any format the mixer reads) held
// decoded in memory. One instance at a time: the mixer is process-wide. Its sources and clips go before it.
#pragma once

#include "platform/audio/audio_system.hpp"

#include <memory>

namespace platform::audio {

class MixerAudioSystem final : public IAudioSystem
{
  public:
    // Opens the default output device; AudioError with the mixer's text when it cannot.
    MixerAudioSystem();
    ~MixerAudioSystem() override;
    MixerAudioSystem(const MixerAudioSystem&) = delete;
    MixerAudioSystem& operator=(const MixerAudioSystem&) = delete;

    std::shared_ptr<IAudioSource> CreateSource(float volume) override;
    AudioClipPtr LoadClip(const std::filesystem::path& file) override;
    void Reset() override;
    events::Subscription SubscribeConfigurationChanged(std::function<void()> handler) override;

    // Channels sounding right now, sources and one-shots together.
    int PlayingChannels() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
    events::Event<> configurationChanged_;
};

} // namespace platform::audio
