// One audio source: a current clip played from the start, paused, resumed or stopped, with its own volume, mute
// and loop switches, and one-shot plays of any clip on top of it that overlap each other and leave the current
// clip alone. Mute and volume apply to the one-shots still sounding too. Main thread only.
#pragma once

#include "platform/audio/audio_clip.hpp"

namespace platform::audio {

class IAudioSource
{
  public:
    virtual ~IAudioSource() = default;

    // Plays the current clip from its start (nothing without a clip).
    virtual void Play() = 0;
    virtual void PlayOneShot(const AudioClipPtr& clip) = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    virtual void Stop() = 0;
    // The current clip sounds: false while paused or stopped, and once a clip that does not loop has ended.
    virtual bool IsPlaying() const = 0;

    virtual void SetClip(AudioClipPtr clip) = 0;
    virtual const AudioClipPtr& Clip() const = 0;
    virtual void SetMute(bool mute) = 0;
    virtual bool Mute() const = 0;
    // Takes effect at the next Play.
    virtual void SetLoop(bool loop) = 0;
    virtual bool Loop() const = 0;
    // 0 to 1; values outside are clamped.
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
};

} // namespace platform::audio
