#pragma once
// Base of the music and sound switches: switches the audio controller at once, then the stored setting, which
// announces itself. One-shot: it runs inside the provider's call and is never tracked or completed.
#include <memory>

#include "app/audio/audio_controller_interface.hpp"
#include "app/localization/localization_service.hpp"
#include "app/tasks/base_application_task.hpp"
#include "platform/di/container.hpp"

namespace domain {

class AudioSwitchTask : public app::BaseApplicationTask
{
  public:
    // How the task service makes it: from the container, taking only what it uses.
    explicit AudioSwitchTask(platform::di::Container& c)
        : BaseApplicationTask(c.Resolve<app::BuildEnvironment>(), c.Resolve<app::ITaskService>(),
                              c.Resolve<app::ICommandsProvider>()),
          audio_(c.Resolve<app::audio::IAudioController>()), settings_(c.Resolve<app::ISettingsRepository>())
    {
    }

    app::TaskExecutionType ExecutionType() const override { return app::TaskExecutionType::OneShot; }
    void Execute() override
    {
        BaseApplicationTask::Execute();
        Switch(*audio_, *settings_, isEnabled_);
    }

  protected:
    virtual void Switch(app::audio::IAudioController& audio, app::ISettingsRepository& settings, bool isEnabled) = 0;

    template <typename TTask> std::shared_ptr<TTask> SetupAs(bool isEnabled)
    {
        isEnabled_ = isEnabled;
        return std::static_pointer_cast<TTask>(shared_from_this());
    }

  private:
    std::shared_ptr<app::audio::IAudioController> audio_;
    std::shared_ptr<app::ISettingsRepository> settings_;
    bool isEnabled_ = false;
};

} // namespace domain
