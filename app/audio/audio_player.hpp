#pragma once
// One audio source with its fades. Fades run on the tween manager (tagged FadeTweenId); the player keeps the ones
// running on its source so that a new play or a volume reset can stop them. Main thread only.
#include "app/audio/audio_track.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/tween/tween.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace app::audio {

class AudioPlayer
{
  public:
    static constexpr const char* FadeTweenId = "AudioSourceFade";
    static constexpr float FadeOutDuration = 0.5f;
    static constexpr float FadeInDuration = 1.0f;
    static constexpr float FadeVolumeDuration = 1.5f;
    static constexpr float ResetVolumeDuration = 0.75f;

    AudioPlayer(std::shared_ptr<platform::audio::IAudioSource> source, platform::tween::TweenManager& tweens);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Takes the source's volume as the default volume.
    void Initialize();
    void Play(const AudioTrack* track, bool isOneShot, bool isLoop, bool isCrossFade);
    void PlayClip(const platform::audio::AudioClipPtr& clip, bool isLoop);
    // Stops the source when it plays that clip.
    void Stop(const platform::audio::AudioClipPtr& clip);
    void ForceStop();
    void Pause();
    void UnPause();
    // Plays the current clip from its start, when there is one.
    void Replay();
    void SetMute(bool mute);
    void SetLoop(bool loop);
    bool IsMuted() const;
    bool IsPlaying() const;
    const platform::audio::AudioClipPtr& AudioClip() const;
    platform::audio::IAudioSource& AudioSource() { return *source_; }
    float DefaultVolume() const { return defaultVolume_; }

    void FadeVolume(float volume);
    void ResetVolume();
    // A fade of the source's volume to volume over seconds; onComplete runs once it has reached it.
    void FadeTo(float volume, float seconds, std::function<void()> onComplete = nullptr);
    void KillFades();

  private:
    std::shared_ptr<platform::audio::IAudioSource> source_;
    platform::tween::TweenManager& tweens_;
    std::vector<std::weak_ptr<platform::tween::Tween>> fades_;
    float defaultVolume_ = 1.0f;
};

} // namespace app::audio
