#pragma once
// The settings screens' switches for music and sound, as tasks run by the task service.
#include <functional>

namespace app::repositories {

class ISettingsTasksProvider
{
  public:
    virtual ~ISettingsTasksProvider() = default;
    // Each switches the setting through a one-shot task; onComplete may be empty.
    virtual void ChangeMusicSettings(bool isEnabled, std::function<void()> onComplete = {}) = 0;
    virtual void ChangeSoundSettings(bool isEnabled, std::function<void()> onComplete = {}) = 0;
};

} // namespace app::repositories
