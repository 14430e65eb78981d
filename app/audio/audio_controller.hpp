/*
 * Declares the controller that stands between callers, who know only keys and switches, and the
 * shared audio manager that owns the players. Settings flow in from the repository, requests flow
 * out to the manager, and the scheduler carries the repeated sounds. The routines it starts use
 * its members, so it has to stop them before it goes away.
 */
#pragma once
// The audio front of screens, states and services; inert until Initialize. Looped sounds wait in real time on the
// main-thread scheduler. Main thread only.
#include "app/audio/audio_controller_interface.hpp"
#include "app/audio/audio_manager_interface.hpp"
#include "app/localization/localization_service.hpp"
#include "platform/async/scheduler.hpp"

#include <memory>
#include <vector>

namespace app::audio {

class AudioController final : public IAudioController
{
  public:
    AudioController(std::shared_ptr<ISettingsRepository> settingsRepository,
                    std::shared_ptr<IAudioManager> audioManager, std::shared_ptr<platform::async::Scheduler> scheduler);
    ~AudioController() override;
    // A copy would hold the same routine handles, and destroying either object would stop the
    // other's sounds.
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;

    bool IsMusicEnabled() const override;
    bool IsSoundEnabled() const override;
    void LoadSettings() override;
    void SetMusicEnabled(bool enabled) override;
    void SetSoundEnabled(bool enabled) override;
    void PlayMusic(const std::string& track, bool continueIfEquals) override;
    void SetMusicPaused(bool isPause) override;
    void FadeMusicVolume(float volume) override;
    void PlaySound(const std::string& sfx) override;
    void PlayStoppableSound(const std::string& sfx) override;
    void StopSound(const std::string& sfx) override;
    void PlayLoopedSound(const std::string& sfx, int loopsCount, float delay, float loopDelay) override;
    void PlayRandomSound(const std::vector<std::string>& sfx) override;
    void ResetAudio() override;

  private:
    // The body of one PlayLoopedSound call; it runs through this object's PlaySound.
    platform::async::Routine LoopedSound(std::string sfx, int loopsCount, float delay, float loopDelay);

    std::shared_ptr<ISettingsRepository> settingsRepository_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<platform::async::Scheduler> scheduler_;
    // Routines started by PlayLoopedSound, including finished ones not yet pruned.
    std::vector<platform::async::RoutineHandle> loops_;
    // Goes from false to true once and is not set back.
    bool isInitialized_ = false;
};

} // namespace app::audio
