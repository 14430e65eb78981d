#pragma once
// The application's audio: music with cross-fades, one-shot, looped and stoppable sounds, and the restart of the
// audio output. Keys without a track are silent no-ops. Main thread only.
#include "app/audio/audio_manager_interface.hpp"
#include "app/audio/audio_player.hpp"
#include "platform/audio/audio_system.hpp"

#include <functional>
#include <map>
#include <memory>

namespace app::audio {

class AudioManager final : public IAudioManager
{
  public:
    static constexpr float FadeOutDuration = 2.0f;
    static constexpr float FadeInDuration = 1.5f;

    // The source volumes the players start with (the music plays softer than the sounds).
    struct Volumes
    {
        float Music = 0.6f;
        float Sound = 1.0f;
        float SoundLoop = 0.8f;
        float StoppableSound = 1.0f;
    };
    // A position in [0, count).
    using RandomIndex = std::function<int(int count)>;

    AudioManager(platform::audio::IAudioSystem& system, platform::tween::TweenManager& tweens, Volumes volumes,
                 RandomIndex randomIndex = nullptr);

    bool IsMusicMute() const override;
    bool IsSoundMute() const override;
    void AddTrack(const std::string& trackName, platform::audio::AudioClipPtr clip) override;
    void AddTrack(const AudioTrack& track) override;
    void FadeMusicVolume(float volume) override;
    void ResetMusicVolume() override;
    void SetMusicMute(bool mute) override;
    void PlayMusic(const std::string& trackName, bool continueIfEquals, bool isLoop) override;
    void PauseMusic() override;
    void UnPauseMusic() override;
    void SetSoundMute(bool mute) override;
    void PlaySound(const std::string& key) override;
    void PlayLoopedSoundStart(const std::string& key) override;
    void PlaySoundRandom(const std::vector<std::string>& keys) override;
    void PlayStoppableSound(const std::string& key) override;
    void StopSound(const std::string& key) override;
    void ResetAudio() override;

    AudioPlayer& MusicPlayer() { return music_; }
    AudioPlayer& SoundPlayer() { return sound_; }
    AudioPlayer& SoundLoopPlayer() { return soundLoop_; }
    AudioPlayer& StoppableSoundPlayer() { return stoppable_; }

  private:
    const AudioTrack* Find(const std::string& key) const;
    void StartMusic(const AudioTrack* track, bool isLoop);

    platform::audio::IAudioSystem& system_;
    AudioPlayer music_;
    AudioPlayer sound_;
    AudioPlayer soundLoop_;
    AudioPlayer stoppable_;
    std::map<std::string, AudioTrack, std::less<>> trackByKey_;
    float musicDefaultVolume_ = 1.0f;
    RandomIndex randomIndex_;
    platform::events::Subscription configurationChanged_;
};

} // namespace app::audio
