/*
 * Applies the flag kept by AudioSwitchTask to sound alone; Setup merely stores it and returns the
 * task, and nothing is switched until Execute reaches Switch.
 */
#pragma once
#include "domain/settings/audio_switch_task.hpp"

namespace domain {

class ChangeSoundSettingsTask final : public AudioSwitchTask
{
  public:
    using AudioSwitchTask::AudioSwitchTask;

    std::shared_ptr<ChangeSoundSettingsTask> Setup(bool isEnabled)
    {
        return SetupAs<ChangeSoundSettingsTask>(isEnabled);
    }

  protected:
    void Switch(app::audio::IAudioController& audio, app::ISettingsRepository& settings, bool isEnabled) override
    {
        audio.SetSoundEnabled(isEnabled);
        settings.UpdateSound(isEnabled);
    }
};

} // namespace domain
