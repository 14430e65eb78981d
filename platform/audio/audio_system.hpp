// The audio output: makes sources, loads clips, and restarts the output with its current configuration, after
// which it raises the configuration-changed notice (sources stop sounding across a restart). Main thread only.
#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/events/event.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace platform::audio {

class AudioError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class IAudioSystem
{
  public:
    virtual ~IAudioSystem() = default;

    virtual std::shared_ptr<IAudioSource> CreateSource(float volume) = 0;
    // AudioError naming the file when it cannot be read as a sound.
    virtual AudioClipPtr LoadClip(const std::filesystem::path& file) = 0;
    virtual void Reset() = 0;
    virtual events::Subscription SubscribeConfigurationChanged(std::function<void()> handler) = 0;
};

} // namespace platform::audio
