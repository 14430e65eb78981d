#pragma once
// The four players, the tracks by key and the fade rules behind the audio controller.
#include "app/audio/audio_track.hpp"

#include <string>
#include <vector>

namespace app::audio {

class IAudioManager
{
  public:
    virtual ~IAudioManager() = default;

    virtual bool IsMusicMute() const = 0;
    // True only when all three sound players are muted.
    virtual bool IsSoundMute() const = 0;
    // std::invalid_argument naming "clip" for a missing clip.
    virtual void AddTrack(const std::string& trackName, platform::audio::AudioClipPtr clip) = 0;
    // Replaces a track of the same name.
    virtual void AddTrack(const AudioTrack& track) = 0;
    virtual void FadeMusicVolume(float volume) = 0;
    virtual void ResetMusicVolume() = 0;
    virtual void SetMusicMute(bool mute) = 0;
    virtual void PlayMusic(const std::string& trackName, bool continueIfEquals, bool isLoop) = 0;
    virtual void PauseMusic() = 0;
    virtual void UnPauseMusic() = 0;
    virtual void SetSoundMute(bool mute) = 0;
    virtual void PlaySound(const std::string& key) = 0;
    virtual void PlayLoopedSoundStart(const std::string& key) = 0;
    virtual void PlaySoundRandom(const std::vector<std::string>& keys) = 0;
    virtual void PlayStoppableSound(const std::string& key) = 0;
    virtual void StopSound(const std::string& key) = 0;
    virtual void ResetAudio() = 0;
};

} // namespace app::audio
