/*
 * Passes requests on to the audio manager once Initialize has run and drops most of them before
 * that. The on/off state is not stored here: the manager's mute flags hold it, and the controller
 * inverts them in both directions. Repeated sounds are the one thing it runs itself, as coroutines
 * on the scheduler whose handles it keeps, so that its destructor can stop those still waiting.
 */
#include "app/audio/audio_controller.hpp"

#include <algorithm>

namespace app::audio {

AudioController::AudioController(std::shared_ptr<ISettingsRepository> settingsRepository,
                                 std::shared_ptr<IAudioManager> audioManager,
                                 std::shared_ptr<platform::async::Scheduler> scheduler)
    : settingsRepository_(std::move(settingsRepository)), audioManager_(std::move(audioManager)),
      scheduler_(std::move(scheduler))
{
}

AudioController::~AudioController()
{
    // The waits refer to this controller.
    for (const auto handle : loops_) {
        // Handles of finished routines stay in the list until the next PlayLoopedSound, so some
        // may no longer be running here.
        if (scheduler_->IsRunning(handle)) {
            scheduler_->Stop(handle);
        }
    }
}

void AudioController::Initialize()
{
    if (isInitialized_) {
        return;
    }
    // Set before LoadSettings, because LoadSettings and both setters return early while the flag
    // is false.
    isInitialized_ = true;
    LoadSettings();
}

bool AudioController::IsMusicEnabled() const
{
    return !audioManager_->IsMusicMute();
}

bool AudioController::IsSoundEnabled() const
{
    return !audioManager_->IsSoundMute();
}

void AudioController::LoadSettings()
{
    if (!isInitialized_) {
        return;
    }
    const auto settings = settingsRepository_->GetLocalSettings();
    // Without stored settings the manager's mute flags stay as they are.
    if (!settings) {
        return;
    }
    SetMusicEnabled(settings->IsMusicEnabled);
    SetSoundEnabled(settings->IsSoundEnabled);
}

void AudioController::SetMusicEnabled(bool enabled)
{
    // Changes only the mute flag; the choice is not written back to the settings repository.
    if (isInitialized_) {
        audioManager_->SetMusicMute(!enabled);
    }
}

void AudioController::SetSoundEnabled(bool enabled)
{
    if (isInitialized_) {
        audioManager_->SetSoundMute(!enabled);
    }
}

void AudioController::PlayMusic(const std::string& track, bool continueIfEquals)
{
    if (isInitialized_) {
        audioManager_->PlayMusic(track, continueIfEquals, true);
    }
}

void AudioController::SetMusicPaused(bool isPause)
{
    if (!isInitialized_) {
        return;
    }
    if (isPause) {
        audioManager_->PauseMusic();
    } else {
        audioManager_->UnPauseMusic();
    }
}

void AudioController::FadeMusicVolume(float volume)
{
    if (isInitialized_) {
        audioManager_->FadeMusicVolume(volume);
    }
}

void AudioController::PlaySound(const std::string& sfx)
{
    if (isInitialized_) {
        audioManager_->PlaySound(sfx);
    }
}

void AudioController::PlayStoppableSound(const std::string& sfx)
{
    if (isInitialized_) {
        audioManager_->PlayStoppableSound(sfx);
    }
}

void AudioController::StopSound(const std::string& sfx)
{
    if (isInitialized_) {
        audioManager_->StopSound(sfx);
    }
}

void AudioController::PlayLoopedSound(const std::string& sfx, int loopsCount, float delay, float loopDelay)
{
    if (!isInitialized_) {
        return;
    }
    // Drops the handles of finished routines, so the list does not grow with every looped sound
    // played.
    std::erase_if(loops_, [this](auto handle) { return !scheduler_->IsRunning(handle); });
    loops_.push_back(scheduler_->Start(LoopedSound(sfx, loopsCount, delay, loopDelay)));
}

// The key is taken by value because the coroutine frame outlives the call; a reference could
// dangle after the first wait. With loopsCount 3, delay 0.5 and loopDelay 2, the sound starts at
// 0.5, 2.5 and 4.5 seconds and the routine ends at 6.5, since the last play is also followed by a
// wait. A count of zero or less plays nothing.
platform::async::Routine AudioController::LoopedSound(std::string sfx, int loopsCount, float delay, float loopDelay)
{
    using platform::async::TimeKind;
    if (delay > 0) {
        co_await scheduler_->Delay(delay, TimeKind::Unscaled);
    }
    for (int i = 0; i < loopsCount; ++i) {
        PlaySound(sfx);
        co_await scheduler_->Delay(loopDelay, TimeKind::Unscaled);
    }
}

void AudioController::PlayRandomSound(const std::vector<std::string>& sfx)
{
    if (isInitialized_) {
        audioManager_->PlaySoundRandom(sfx);
    }
}

void AudioController::ResetAudio()
{
    audioManager_->ResetAudio();
}

} // namespace app::audio
