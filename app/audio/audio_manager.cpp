/*
 * Turns keys into tracks and sends each kind of request to its own player, so that music,
 * one-shots, loops and stoppable sounds do not take over each other's source. An unknown key
 * becomes a null track, which the players ignore. Music that is playing is faded out and stopped
 * before the next track starts from silence.
 */
#include "app/audio/audio_manager.hpp"

#include "app/logging/log_utility.hpp"

#include <optional>
#include <random>

namespace app::audio {

AudioManager::AudioManager(platform::audio::IAudioSystem& system, platform::tween::TweenManager& tweens,
                           Volumes volumes, RandomIndex randomIndex)
    : system_(system), music_(system.CreateSource(volumes.Music), tweens),
      sound_(system.CreateSource(volumes.Sound), tweens), soundLoop_(system.CreateSource(volumes.SoundLoop), tweens),
      stoppable_(system.CreateSource(volumes.StoppableSound), tweens), randomIndex_(std::move(randomIndex))
{
    if (!randomIndex_) {
        // The lambda's call operator is const, so the engine sits behind a pointer to stay
        // modifiable. Both bounds of the distribution are inclusive: a count of 4 gives 0 to 3.
        // The count must be at least 1.
        randomIndex_ = [engine = std::make_shared<std::mt19937>(std::random_device{}())](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(*engine);
        };
    }
    // Initialize records each source's current volume as the player's default, so it runs before
    // any fade can change it.
    for (AudioPlayer* player : {&music_, &sound_, &soundLoop_, &stoppable_}) {
        player->Initialize();
    }
    music_.SetLoop(true);
    soundLoop_.SetLoop(true);
    sound_.SetLoop(false);
    stoppable_.SetLoop(false);
    musicDefaultVolume_ = music_.AudioSource().Volume();
}

bool AudioManager::IsMusicMute() const
{
    return music_.IsMuted();
}

bool AudioManager::IsSoundMute() const
{
    return sound_.IsMuted() && soundLoop_.IsMuted() && stoppable_.IsMuted();
}

void AudioManager::AddTrack(const std::string& trackName, platform::audio::AudioClipPtr clip)
{
    AddTrack(AudioTrack(trackName, std::move(clip)));
}

void AudioManager::AddTrack(const AudioTrack& track)
{
    // AudioTrack has no default constructor, which rules out operator[] on the map.
    trackByKey_.insert_or_assign(track.Name(), track);
}

// The pointer leads into the map and stays valid while other tracks are added; replacing the same
// key overwrites the track behind it.
const AudioTrack* AudioManager::Find(const std::string& key) const
{
    auto it = trackByKey_.find(key);
    return it == trackByKey_.end() ? nullptr : &it->second;
}

void AudioManager::FadeMusicVolume(float volume)
{
    music_.FadeVolume(volume);
}

void AudioManager::ResetMusicVolume()
{
    music_.ResetVolume();
}

void AudioManager::SetMusicMute(bool mute)
{
    music_.SetMute(mute);
}

void AudioManager::PlayMusic(const std::string& trackName, bool continueIfEquals, bool isLoop)
{
    const AudioTrack* track = Find(trackName);
    if (continueIfEquals && track != nullptr && music_.AudioClip() == track->Clip()) {
        return;
    }
    if (!music_.IsPlaying()) {
        StartMusic(track, isLoop);
        return;
    }
    // The track is looked up again when the fade ends: the table may not change meanwhile, but the copy keeps the
    // callback independent of it.
    std::optional<AudioTrack> next;
    // With an unknown key next stays empty: the current music still fades out and nothing follows
    // it.
    if (track != nullptr) {
        next = *track;
    }
    music_.FadeTo(0.0f, FadeOutDuration, [this, next, isLoop] {
        // Stopping first matters: Play would otherwise find a playing source and begin a fade-out
        // of its own before changing the clip.
        music_.ForceStop();
        StartMusic(next ? &*next : nullptr, isLoop);
    });
}

void AudioManager::StartMusic(const AudioTrack* track, bool isLoop)
{
    music_.AudioSource().SetVolume(0.0f);
    music_.Play(track, false, isLoop, true);
    music_.FadeTo(musicDefaultVolume_, FadeInDuration);
}

void AudioManager::PauseMusic()
{
    music_.Pause();
}

void AudioManager::UnPauseMusic()
{
    music_.UnPause();
    // Unpausing does not revive a source that was stopped, so the current clip is then started
    // again.
    if (!music_.IsPlaying()) {
        music_.Replay();
    }
}

void AudioManager::SetSoundMute(bool mute)
{
    sound_.SetMute(mute);
    soundLoop_.SetMute(mute);
    stoppable_.SetMute(mute);
}

void AudioManager::PlaySound(const std::string& key)
{
    // As a one-shot, the sound returns from Play before the loop and cross-fade arguments are
    // looked at.
    sound_.Play(Find(key), true, false, true);
}

void AudioManager::PlayLoopedSoundStart(const std::string& key)
{
    soundLoop_.Play(Find(key), false, true, true);
}

void AudioManager::PlaySoundRandom(const std::vector<std::string>& keys)
{
    // Keeps the random index from being asked for a position among zero keys.
    if (keys.empty()) {
        LogUtility::LogWarning("PlaySoundRandom was given no sound to choose from", "");
        return;
    }
    PlaySound(keys[static_cast<std::size_t>(randomIndex_(static_cast<int>(keys.size())))]);
}

void AudioManager::PlayStoppableSound(const std::string& key)
{
    // Not a one-shot, so the clip is set on the source, where StopSound can recognise it. A later
    // stoppable sound replaces this one.
    stoppable_.Play(Find(key), false, false, false);
}

void AudioManager::StopSound(const std::string& key)
{
    const AudioTrack* track = Find(key);
    if (track != nullptr && stoppable_.IsPlaying()) {
        // The player compares clips, so a key whose sound has already been replaced does not stop
        // its successor.
        stoppable_.Stop(track->Clip());
    }
}

void AudioManager::ResetAudio()
{
    LogUtility::Log("ResetAudio", "");
    // Only music that is playing is resumed after the restart; paused music stays paused. The
    // subscription is made before the reset so that a change reported during it is not missed, and
    // the handler drops it after one use.
    if (music_.IsPlaying()) {
        configurationChanged_ = system_.SubscribeConfigurationChanged([this] {
            LogUtility::Log("AudioConfigurationChanged", "");
            UnPauseMusic();
            configurationChanged_.Reset();
        });
    }
    system_.Reset();
}

} // namespace app::audio
