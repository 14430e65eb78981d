#pragma once
// The front through which screens, states and services play music and sounds by key (audio_clip_keys.hpp). Every
// request but the two read-outs and ResetAudio is ignored until Initialize, which reads the player's switches.
#include <string>
#include <vector>

namespace app::audio {

class IAudioController
{
  public:
    virtual ~IAudioController() = default;

    virtual bool IsInitialized() const = 0;
    // The first call takes the music and sound switches from the device settings; later calls do nothing.
    virtual void Initialize() = 0;

    virtual bool IsMusicEnabled() const = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void LoadSettings() = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    // Music always loops; with continueIfEquals a track already playing keeps playing.
    virtual void PlayMusic(const std::string& track, bool continueIfEquals) = 0;
    virtual void SetMusicPaused(bool isPause) = 0;
    virtual void FadeMusicVolume(float volume) = 0;
    virtual void PlaySound(const std::string& sfx) = 0;
    virtual void PlayStoppableSound(const std::string& sfx) = 0;
    virtual void StopSound(const std::string& sfx) = 0;
    // Starts the repeated play and returns at once; delays in seconds.
    virtual void PlayLoopedSound(const std::string& sfx, int loopsCount, float delay, float loopDelay) = 0;
    virtual void PlayRandomSound(const std::vector<std::string>& sfx) = 0;
    virtual void ResetAudio() = 0;
};

} // namespace app::audio
