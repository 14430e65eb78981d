#pragma once
// The settings screens' switches for music and sound. The tasks are one-shot, so onComplete is never called.
#include "app/repositories/settings_tasks_provider_interface.hpp"
#include "domain/settings/change_music_settings_task.hpp"
#include "domain/settings/change_sound_settings_task.hpp"
#include "domain/tasks/base_tasks_provider.hpp"

namespace domain {

class SettingsTasksProvider final : public BaseTasksProvider, public app::repositories::ISettingsTasksProvider
{
  public:
    using BaseTasksProvider::BaseTasksProvider;

    void ChangeMusicSettings(bool isEnabled, Action onComplete = {}) override
    {
        Create<ChangeMusicSettingsTask>({}, std::move(onComplete))->Setup(isEnabled)->Invoke(0.0f);
    }
    void ChangeSoundSettings(bool isEnabled, Action onComplete = {}) override
    {
        Create<ChangeSoundSettingsTask>({}, std::move(onComplete))->Setup(isEnabled)->Invoke(0.0f);
    }
};

} // namespace domain
