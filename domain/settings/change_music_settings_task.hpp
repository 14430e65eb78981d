/*
 * Applies the flag kept by AudioSwitchTask to music; Setup has to come before Execute, or the flag
 * is still its default, false, and music is switched off.
 */
#pragma once
#include "domain/settings/audio_switch_task.hpp"

namespace domain {

class ChangeMusicSettingsTask final : public AudioSwitchTask
{
  public:
    using AudioSwitchTask::AudioSwitchTask;

    std::shared_ptr<ChangeMusicSettingsTask> Setup(bool isEnabled)
    {
        return SetupAs<ChangeMusicSettingsTask>(isEnabled);
    }

  protected:
    void Switch(app::audio::IAudioController& audio, app::ISettingsRepository& settings, bool isEnabled) override
    {
        audio.SetMusicEnabled(isEnabled);
        settings.UpdateMusic(isEnabled);
    }
};

} // namespace domain
