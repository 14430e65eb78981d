/*
 * Drives one source and moves its volume with tweens. Play either layers a one-shot, swaps the
 * clip at once, or swaps it at the silent point between two fades. The fades are held weakly,
 * which lets finished ones disappear while running ones can still be killed.
 */
#include "app/audio/audio_player.hpp"

#include <algorithm>

namespace app::audio {

AudioPlayer::AudioPlayer(std::shared_ptr<platform::audio::IAudioSource> source, platform::tween::TweenManager& tweens)
    : source_(std::move(source)), tweens_(tweens)
{
}

AudioPlayer::~AudioPlayer()
{
    // Completion callbacks can refer to this player or its owner.
    KillFades();
}

void AudioPlayer::Initialize()
{
    defaultVolume_ = source_->Volume();
}

void AudioPlayer::Play(const AudioTrack* track, bool isOneShot, bool isLoop, bool isCrossFade)
{
    // Returns before touching anything, so a missing track leaves the current clip and its fades
    // alone.
    if (track == nullptr || !track->Clip()) {
        return;
    }
    if (isOneShot) {
        source_->PlayOneShot(track->Clip());
        return;
    }
    // Must come before the volume is set, or a running fade would overwrite it on its next step.
    KillFades();
    if (!isCrossFade) {
        source_->SetVolume(defaultVolume_);
        PlayClip(track->Clip(), isLoop);
        return;
    }
    auto clip = track->Clip();
    if (source_->IsPlaying()) {
        // With a default volume of 0.8, the old clip sinks to 0 in 0.5 seconds, then the new one
        // rises to 0.8 in 1 second. The clip is captured by value because the track pointer may
        // not last that long.
        FadeTo(0.0f, FadeOutDuration, [this, clip, isLoop] {
            PlayClip(clip, isLoop);
            FadeTo(defaultVolume_, FadeInDuration);
        });
        return;
    }
    source_->SetVolume(0.0f);
    PlayClip(clip, isLoop);
    FadeTo(defaultVolume_, FadeInDuration);
}

void AudioPlayer::PlayClip(const platform::audio::AudioClipPtr& clip, bool isLoop)
{
    source_->SetClip(clip);
    source_->SetLoop(isLoop);
    source_->Play();
}

void AudioPlayer::Stop(const platform::audio::AudioClipPtr& clip)
{
    if (clip && source_->Clip() == clip) {
        source_->Stop();
    }
}

void AudioPlayer::ForceStop()
{
    source_->Stop();
}

void AudioPlayer::Pause()
{
    source_->Pause();
}

void AudioPlayer::UnPause()
{
    source_->UnPause();
}

void AudioPlayer::Replay()
{
    if (source_->Clip()) {
        source_->Play();
    }
}

void AudioPlayer::SetMute(bool mute)
{
    source_->SetMute(mute);
}

void AudioPlayer::SetLoop(bool loop)
{
    source_->SetLoop(loop);
}

bool AudioPlayer::IsMuted() const
{
    return source_->Mute();
}

bool AudioPlayer::IsPlaying() const
{
    return source_->IsPlaying();
}

const platform::audio::AudioClipPtr& AudioPlayer::AudioClip() const
{
    return source_->Clip();
}

void AudioPlayer::FadeVolume(float volume)
{
    FadeTo(volume, FadeVolumeDuration);
}

void AudioPlayer::ResetVolume()
{
    KillFades();
    FadeTo(defaultVolume_, ResetVolumeDuration);
}

void AudioPlayer::FadeTo(float volume, float seconds, std::function<void()> onComplete)
{
    std::erase_if(fades_, [](const auto& fade) { return fade.expired(); });
    // Shared by two callbacks: one stores the source's volume as the starting point, the other
    // interpolates from it. From 0.8 to 0.2 at an eased value of 0.5 gives 0.8 - 0.6 * 0.5 = 0.5.
    auto from = std::make_shared<float>(0.0f);
    auto tween = tweens_.Value(
        seconds, [source = source_, from, volume](float eased) { source->SetVolume(*from + (volume - *from) * eased); },
        [source = source_, from] { *from = source->Volume(); });
    if (onComplete) {
        tween->OnComplete(std::move(onComplete));
    }
    fades_.push_back(tween);
}

void AudioPlayer::KillFades()
{
    for (auto& fade : fades_) {
        // The lock fails for a fade that no longer exists, which needs no kill.
        if (auto tween = fade.lock()) {
            tween->Kill();
        }
    }
    fades_.clear();
}

} // namespace app::audio
